// The dialog keys through IsDialogMessage: Tab, the arrows within a group, Enter and Escape, the
// default button, and what the dialog manager asks the controls on the way.
#include "dialog_template.h"
#include "probe.h"

using namespace probe;

namespace {

const int kTrackA = 1001, kTrackB = 1002, kPush = 10;

// The dialog that Press, ButtonKind and Buttons work on. The last case points it at a second
// dialog and must put the first back, or the end of main would not destroy it.
HWND g_dlg;

// Presses a key where the focus is, through the dialog's loop.
void Press(UINT vk)
{
	// The focus is looked up at each call and the queue pumped before returning, so each press
	// starts from where the one before left the focus.
	PostKey(::GetFocus(), vk);
	Pump(g_dlg);
}

std::string ButtonKind(int id)
{
	// The mask drops the window style bits and leaves the button's type. The type is compared as a
	// whole, since BS_PUSHBUTTON is 0 and cannot be tested as a bit.
	LONG style = ::GetWindowLongA(::GetDlgItem(g_dlg, id), GWL_STYLE) & BS_TYPEMASK;
	return style == BS_DEFPUSHBUTTON ? "BS_DEFPUSHBUTTON"
	       : style == BS_PUSHBUTTON  ? "BS_PUSHBUTTON"
	                                 : Format("%ld", (long)style);
}

// Logs the look of the buttons beside the id the dialog holds as its default, because the two are
// kept apart and can disagree. The low word of the answer is an id only when the high word is
// DC_HASDEFID.
void Buttons()
{
	Fact("OK", ButtonKind(IDOK));
	Fact("Push", ButtonKind(kPush));
	LRESULT def = ::SendMessageA(g_dlg, DM_GETDEFID, 0, 0);
	Fact("DM_GETDEFID", Format("id=%d %s", (int)LOWORD(def), HIWORD(def) == DC_HASDEFID ? "DC_HASDEFID" : "-"));
}

} // namespace

int main()
{
	Start("dialog_keys");
	::InitCommonControls();
	// Tab stops: trackbar A, trackbar B, Push, OK, Cancel; the static has none. The trackbars are
	// one group, the buttons another.
	DialogTemplate t(false, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 0, 10, 10, 200, 100,
	                 "Keys", "MS Sans Serif", 8);
	// The order of these calls is the tab order, and the ids play no part in it: Push with id 10
	// comes before OK with id 1. A group runs up to the next WS_GROUP, so the static belongs to
	// the trackbars' one.
	t.Trackbar(WS_TABSTOP | WS_GROUP, 5, 5, 80, 20, kTrackA)
		.Trackbar(WS_TABSTOP, 5, 30, 80, 20, kTrackB)
		.Static(SS_LEFT, 5, 55, 40, 8, 0xFFFF, "static")
		.Button(BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 100, 5, 40, 14, kPush, "Push")
		.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 25, 40, 14, IDOK, "OK")
		.Button(BS_PUSHBUTTON | WS_TABSTOP, 100, 45, 40, 14, IDCANCEL, "Cancel");
	Expect("dialog", [](HWND, UINT msg, WPARAM, LPARAM, LRESULT& result) {
		// Commands are only logged: the dialog stays.
		if (msg != WM_COMMAND)
			return false;
		result = TRUE;
		return true;
	});
	g_dlg = ::CreateDialogIndirectParamA(::GetModuleHandleA(NULL), t.Get(), NULL, DialogProc, 0);
	Spy(::GetDlgItem(g_dlg, kTrackA));
	Spy(::GetDlgItem(g_dlg, kTrackB));
	Settle(g_dlg);

	Case("start");
	Fact("GetFocus", Win(::GetFocus()));
	Buttons();

	Case("tab/forward");
	// There are five tab stops, so the sixth press shows that the round goes on: from A the order
	// is B, Push, OK, Cancel, A, B.
	for (int i = 1; i <= 6; ++i)
	{
		Press(VK_TAB);
		Fact(Format("GetFocus after Tab %d", i), Win(::GetFocus()));
	}

	Case("tab/next-item");
	HWND a = ::GetDlgItem(g_dlg, kTrackA);
	// These calls only ask and leave the focus alone. Back from A and forward from Cancel are the
	// two ends, where the search has to wrap.
	Fact("GetNextDlgTabItem(A, forward)", Win(::GetNextDlgTabItem(g_dlg, a, FALSE)));
	Fact("GetNextDlgTabItem(A, back)", Win(::GetNextDlgTabItem(g_dlg, a, TRUE)));
	Fact("GetNextDlgTabItem(NULL, forward)", Win(::GetNextDlgTabItem(g_dlg, NULL, FALSE)));
	Fact("GetNextDlgTabItem(Cancel, forward)", Win(::GetNextDlgTabItem(g_dlg, ::GetDlgItem(g_dlg, IDCANCEL), FALSE)));

	Case("tab/messages");
	::SetFocus(a);
	// Emptying the queue before the watch begins keeps the messages of SetFocus out of the log of
	// the Tab key.
	Pump(g_dlg);
	{
		Watch w;
		w.Only({WM_GETDLGCODE, WM_SETFOCUS, WM_KILLFOCUS, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_COMMAND, WM_NEXTDLGCTL});
		Press(VK_TAB);
	}

	// The default button follows the focus among push buttons.
	Case("default/push-focused");
	::SetFocus(::GetDlgItem(g_dlg, kPush));
	Pump(g_dlg);
	Buttons();

	// The same move, now through the dialog manager instead of SetFocus. TRUE in lParam says that
	// wParam is the handle of the control to go to.
	Case("default/nextdlgctl-to-push");
	::SetFocus(a);
	Pump(g_dlg);
	{
		Watch w;
		w.Only({WM_COMMAND, WM_SETFOCUS});
		::SendMessageA(g_dlg, WM_NEXTDLGCTL, (WPARAM)::GetDlgItem(g_dlg, kPush), TRUE);
	}
	Fact("GetFocus", Win(::GetFocus()));
	Buttons();

	// The trackbar cannot be a default button, so this shows which button takes that part once
	// Push loses the focus.
	Case("default/back-to-trackbar");
	::SendMessageA(g_dlg, WM_NEXTDLGCTL, (WPARAM)a, TRUE);
	Pump(g_dlg);
	Buttons();

	// A trackbar claims the arrows in its answer to WM_GETDLGCODE, so they should move its
	// position and not the focus; the two facts after the watch tell which happened.
	Case("arrows/trackbar-takes-them");
	{
		Watch w;
		w.Only({WM_GETDLGCODE, WM_SETFOCUS, WM_HSCROLL, WM_COMMAND});
		Press(VK_RIGHT);
		Press(VK_DOWN);
	}
	Fact("GetFocus", Win(::GetFocus()));
	Fact("position", (long)::SendMessageA(a, TBM_GETPOS, 0, 0));

	Case("arrows/buttons-group");
	::SendMessageA(g_dlg, WM_NEXTDLGCTL, (WPARAM)::GetDlgItem(g_dlg, kPush), TRUE);
	Pump(g_dlg);
	// By the order within the group, Down goes from Push to OK and then to Cancel, and Up goes
	// back to OK.
	Press(VK_DOWN);
	Fact("GetFocus after Down", Win(::GetFocus()));
	Press(VK_DOWN);
	Fact("GetFocus after Down again", Win(::GetFocus()));
	Press(VK_UP);
	Fact("GetFocus after Up", Win(::GetFocus()));
	Buttons();

	Case("enter/on-trackbar");
	::SendMessageA(g_dlg, WM_NEXTDLGCTL, (WPARAM)a, TRUE);
	Pump(g_dlg);
	{
		Watch w;
		// DM_GETDEFID is given with its name because its number lies in the WM_USER range, where
		// the meaning depends on the window: a trackbar takes the same number as TBM_GETPOS.
		w.Only({WM_COMMAND, WM_GETDLGCODE}).Also(DM_GETDEFID, "DM_GETDEFID");
		Press(VK_RETURN);
	}

	Case("enter/on-push");
	::SendMessageA(g_dlg, WM_NEXTDLGCTL, (WPARAM)::GetDlgItem(g_dlg, kPush), TRUE);
	Pump(g_dlg);
	{
		Watch w;
		w.Only({WM_COMMAND}).Also(DM_GETDEFID, "DM_GETDEFID");
		Press(VK_RETURN);
	}

	// Escape stands for IDCANCEL wherever the focus is. The dialog outlives it because the handler
	// given to Expect answers WM_COMMAND without closing anything.
	Case("escape");
	::SendMessageA(g_dlg, WM_NEXTDLGCTL, (WPARAM)a, TRUE);
	Pump(g_dlg);
	{
		Watch w;
		w.Only({WM_COMMAND});
		Press(VK_ESCAPE);
	}

	Case("space/on-push");
	::SendMessageA(g_dlg, WM_NEXTDLGCTL, (WPARAM)::GetDlgItem(g_dlg, kPush), TRUE);
	Pump(g_dlg);
	{
		Watch w;
		w.Only({WM_COMMAND});
		Press(VK_SPACE);
	}

	Case("dm/setdefid");
	// Cancel is made the default while Push keeps the focus, so the styles below show which
	// buttons gain or lose the default look.
	Fact("DM_SETDEFID(Cancel)", (long)::SendMessageA(g_dlg, DM_SETDEFID, IDCANCEL, 0));
	Fact("DM_GETDEFID", Format("%d", (int)LOWORD(::SendMessageA(g_dlg, DM_GETDEFID, 0, 0))));
	Fact("Cancel", ButtonKind(IDCANCEL));
	Fact("OK", ButtonKind(IDOK));
	Fact("Push, which has the focus", ButtonKind(kPush));

	Case("not-a-dialog-message");
	{
		// Filled in by hand and never queued, so the answer depends on these fields alone.
		MSG msg{};
		msg.hwnd = a;
		msg.message = WM_CHAR;
		msg.wParam = 'x';
		Fact("IsDialogMessage(WM_CHAR x)", Bool(::IsDialogMessageA(g_dlg, &msg)));
		HWND other = Create("other", WS_POPUP, 0, 600, 50, 50, 50);
		// This window is neither the dialog nor one of its children, so even a Tab is not the
		// dialog's to handle.
		msg.hwnd = other;
		msg.message = WM_KEYDOWN;
		msg.wParam = VK_TAB;
		Fact("IsDialogMessage for another window", Bool(::IsDialogMessageA(g_dlg, &msg)));
		::DestroyWindow(other);
	}

	// A push button that is the first tab stop takes the focus as its dialog starts, and again when
	// the dialog is activated anew: does the default look go with it?
	Case("default/first-tab-stop-push");
	{
		DialogTemplate first(false, WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 0, 250, 10, 100, 60, "First",
		                     "MS Sans Serif", 8);
		// Push comes first but OK carries the default style, so the first focus and the template's
		// default are different buttons.
		first.Button(BS_PUSHBUTTON | WS_TABSTOP, 5, 5, 40, 14, kPush, "Push")
			.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 25, 40, 14, IDOK, "OK");
		Expect("first");
		HWND keys = g_dlg;
		g_dlg = ::CreateDialogIndirectParamA(::GetModuleHandleA(NULL), first.Get(), NULL, DialogProc, 0);
		Settle(g_dlg);
		Fact("GetFocus", Win(::GetFocus()));
		Buttons();
		// A visible window made here takes the activation away, so that SetActiveWindow below
		// really activates the dialog anew.
		HWND other = Create("other", WS_POPUP | WS_VISIBLE, 0, 600, 50, 50, 50);
		Settle();
		::SetActiveWindow(g_dlg);
		Settle(g_dlg);
		Fact("GetFocus after activating it again", Win(::GetFocus()));
		Buttons();
		::DestroyWindow(other);
		::DestroyWindow(g_dlg);
		g_dlg = keys;
	}

	::DestroyWindow(g_dlg);
	return Finish();
}
