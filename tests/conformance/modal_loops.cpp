// Modal loops over a dialog like the demo's main dialog (two trackbars and OK): where the focus
// is when a modal box ends, and which trackbar the next arrow key reaches. The box is run as the
// framework runs it (owner disabled, a modeless dialog and a loop of its own) and by the
// platform's DialogBox and MessageBox. Every loop ends by itself: keys are posted into it, and a
// timer ends it if they do not.
#include "dialog_template.h"
#include "probe.h"

using namespace probe;

namespace {

const int kAngle = 1002, kTuner = 1001;

DialogTemplate MainTemplate()
{
	DialogTemplate t(true, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 10, 10, 177, 105, "Main",
	                 "MS Sans Serif", 8);
	t.Trackbar(TBS_BOTH | TBS_NOTICKS | WS_TABSTOP, 19, 18, 52, 44, kAngle);
	t.Trackbar(TBS_BOTH | TBS_NOTICKS | WS_TABSTOP, 91, 7, 79, 73, kTuner);
	t.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, 61, 84, 50, 14, IDOK, "OK");
	return t;
}

DialogTemplate AboutTemplate()
{
	DialogTemplate t(false, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 150, 10, 235, 55, "About",
	                 "MS Sans Serif", 8);
	t.Static(SS_NOPREFIX, 39, 10, 119, 8, (WORD)-1, "Version");
	t.Button(BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 178, 7, 50, 14, IDOK, "OK");
	t.Static(SS_LEFT, 39, 40, 119, 8, 1003, "link");
	return t;
}

bool g_ended = false;

enum class Ending
{
	Flag,      // the framework's loop ends by its own flag
	Both,      // the framework's flag, and EndDialog on the modeless dialog as a framework calls it
	EndDialog, // the platform's loop
};

// A dialog that ends its loop on OK and Cancel.
Handler EndsOnCommand(Ending ending)
{
	return [ending](HWND hWnd, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
		if (msg != WM_COMMAND || (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL))
			return false;
		if (ending != Ending::EndDialog)
			g_ended = true;
		if (ending != Ending::Flag)
			::EndDialog(hWnd, LOWORD(wParam));
		result = TRUE;
		return true;
	};
}

// A framework's loop for a modeless dialog: until it ends, or after two seconds with a line.
void RunLoop(HWND dialog)
{
	g_ended = false;
	UINT_PTR fallback = After(2000, [] {
		Line("loop still running after 2 s; ended by the probe");
		g_ended = true;
	});
	MSG msg;
	while (!g_ended && ::GetMessageA(&msg, NULL, 0, 0))
	{
		if (::IsDialogMessageA(dialog, &msg))
			continue;
		::TranslateMessage(&msg);
		::DispatchMessageA(&msg);
	}
	Cancel(fallback);
}

int Pos(HWND dialog, int id)
{
	return (int)::SendDlgItemMessageA(dialog, id, TBM_GETPOS, 0, 0);
}

void Positions(HWND dialog)
{
	Fact("angle position", Pos(dialog, kAngle));
	Fact("tuner position", Pos(dialog, kTuner));
}

// The focus and activation messages around a modal box, to the main dialog and its trackbars.
void WatchFocus(Watch& w)
{
	w.Only({WM_ACTIVATE, WM_NCACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE, WM_CANCELMODE, WM_SHOWWINDOW,
	        WM_INITDIALOG, WM_COMMAND, WM_DESTROY});
}

// The main dialog shown, the focus moved to the tuner with Tab.
HWND OpenMain(DialogTemplate& t)
{
	Expect("main", EndsOnCommand(Ending::Flag));
	HWND main = ::CreateDialogIndirectParamA(::GetModuleHandleA(NULL), t.Get(), NULL, DialogProc, 0);
	::SendDlgItemMessageA(main, kAngle, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
	::SendDlgItemMessageA(main, kTuner, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
	Spy(::GetDlgItem(main, kAngle));
	Spy(::GetDlgItem(main, kTuner));
	::ShowWindow(main, SW_SHOWNORMAL);
	Settle(main);
	Fact("GetFocus at start", Win(::GetFocus()));
	PostKey(::GetFocus(), VK_TAB);
	Settle(main);
	Fact("GetFocus after Tab", Win(::GetFocus()));
	return main;
}

// After the box: the focus, then Right pressed where the focus is.
void PressRight(HWND main)
{
	Settle(main);
	Fact("GetFocus after the box", Win(::GetFocus()));
	Fact("GetActiveWindow after the box", Win(::GetActiveWindow()));
	PostKey(::GetFocus(), VK_RIGHT);
	Settle(main);
	Positions(main);
}

// The about box run as a framework runs a modal dialog: owner disabled, a modeless dialog and a
// loop of its own, the box hidden without activating anything, the owner enabled and activated,
// the box destroyed. Then Right where the focus is.
void FrameworkAbout(DialogTemplate& mainTemplate, DialogTemplate& aboutTemplate, Ending ending)
{
	HWND main = OpenMain(mainTemplate);
	{
		Watch w;
		WatchFocus(w);
		::EnableWindow(main, FALSE);
		Fact("GetFocus after disabling the owner", Win(::GetFocus()));
		Expect("about", EndsOnCommand(ending));
		HWND about = ::CreateDialogIndirectParamA(::GetModuleHandleA(NULL), aboutTemplate.Get(), main, DialogProc, 0);
		::ShowWindow(about, SW_SHOWNORMAL);
		Fact("GetFocus in the box", Win(::GetFocus()));
		Fact("GetActiveWindow in the box", Win(::GetActiveWindow()));
		PostKey(::GetFocus(), VK_ESCAPE);
		RunLoop(about);
		::SetWindowPos(about, NULL, 0, 0, 0, 0,
		               SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
		::EnableWindow(main, TRUE);
		HWND active = ::GetActiveWindow();
		Fact("GetActiveWindow after hiding the box", Win(active));
		if (active == NULL || active == about)
			::SetActiveWindow(main);
		::DestroyWindow(about);
	}
	PressRight(main);
	::DestroyWindow(main);
	Settle();
}

} // namespace

int main()
{
	Start("modal_loops");
	::InitCommonControls();
	DialogTemplate mainTemplate = MainTemplate();
	DialogTemplate aboutTemplate = AboutTemplate();

	// The about box as the framework runs it, closed with Escape.
	Case("framework/tab-about-escape-right");
	FrameworkAbout(mainTemplate, aboutTemplate, Ending::Flag);

	// The same box through the platform's own modal loop.
	Case("dialogbox/tab-about-escape-right");
	HWND main = OpenMain(mainTemplate);
	{
		Watch w;
		WatchFocus(w);
		After(100, [] { PostKey(::GetFocus(), VK_ESCAPE); });
		UINT_PTR fallback = After(2000, [] {
			HWND box = ::GetActiveWindow();
			Line("box still open after 2 s; ended by the probe");
			::EndDialog(box, 99);
		});
		Expect("about", EndsOnCommand(Ending::EndDialog));
		Fact("DialogBoxIndirectParam",
		     (long)::DialogBoxIndirectParamA(::GetModuleHandleA(NULL), aboutTemplate.Get(), main, DialogProc, 0));
		Cancel(fallback);
	}
	PressRight(main);
	::DestroyWindow(main);
	Settle();

	// A message box over the dialog, as the link's error box comes, closed with Enter.
	Case("messagebox/tab-box-enter-right");
	main = OpenMain(mainTemplate);
	{
		Watch w;
		WatchFocus(w);
		After(100, [] { PostKey(::GetFocus(), VK_RETURN); });
		UINT_PTR fallback = After(2000, [] {
			Line("box still open after 2 s; ended by the probe");
			::PostMessageA(::GetActiveWindow(), WM_COMMAND, IDOK, 0);
		});
		Fact("MessageBox", ::MessageBoxA(main, "text", "caption", MB_OK | MB_ICONEXCLAMATION));
		Cancel(fallback);
	}
	PressRight(main);
	::DestroyWindow(main);
	Settle();

	// The dialog deactivated by another window and activated again keeps its focused control.
	Case("reactivate/other-window");
	main = OpenMain(mainTemplate);
	HWND other = Create("other", WS_POPUP, 0, 600, 50, 100, 60);
	{
		Watch w;
		WatchFocus(w);
		::ShowWindow(other, SW_SHOW);
		Fact("GetFocus with the other window active", Win(::GetFocus()));
		::SetActiveWindow(main);
	}
	Fact("GetFocus after activating the dialog again", Win(::GetFocus()));
	::DestroyWindow(other);
	::DestroyWindow(main);
	Settle();

	// As the framework's dialog ends itself: its loop's flag, then EndDialog on the modeless box
	// while the owner is still disabled.
	Case("framework-enddialog/tab-about-escape-right");
	FrameworkAbout(mainTemplate, aboutTemplate, Ending::Both);
	return Finish();
}
