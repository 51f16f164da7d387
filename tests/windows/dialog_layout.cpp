// kolvane-dialog-layout STATES: the layout of the demo's dialogs on this platform, for the Windows
// step to check that the stand-in and Wine lay them out alike, in the same fonts, before it
// compares their pixels. Creates the program's own templates 102 (the main dialog) and 100 (the
// about box) with this platform's dialog manager and fonts (the resources are built in), and
// prints
//   base-units X Y                      the main dialog's base units (MapDialogRect of 4 x 8)
//   font WHAT H ASCENT AVE MAX WEIGHT PITCH   the metrics of the dialog font and of the angle
//                                       dial's label font (tmPitchAndFamily tells a bitmap face
//                                       from an outline one)
//   client WINDOW W H                   the client area of "main" or "about"
//   window WINDOW W H X Y               its window, and the client area's top-left in it
//   dial ID LEFT TOP W H                each dial, in the main dialog's client coordinates
//   label STATE ID W H                  the text extent of each state's label in that dial's font
// The label fonts are the dials' own: the stock DEFAULT_GUI_FONT for the angle dial, and for the
// tuner the same with the face "Comic Sans MS", character height 14 and italic.
// Exits 2 when the states cannot be read or a dialog cannot be made.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "dialog_states.h"
#include "resource.h"

namespace {

INT_PTR CALLBACK Quiet(HWND, UINT message, WPARAM, LPARAM)
{
	return message == WM_INITDIALOG;
}

LOGFONTA LabelFont(int id)
{
	LOGFONTA lf = {};
	::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
	if (id == IDC_TUNER_DIAL)
	{
		::lstrcpynA(lf.lfFaceName, "Comic Sans MS", LF_FACESIZE);
		lf.lfHeight = -14;
		lf.lfItalic = TRUE;
	}
	return lf;
}

SIZE Extent(HDC dc, int id, const std::string& text)
{
	LOGFONTA lf = LabelFont(id);
	HFONT font = ::CreateFontIndirectA(&lf);
	HGDIOBJ old = ::SelectObject(dc, font);
	SIZE size = {0, 0};
	::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
	::SelectObject(dc, old);
	::DeleteObject(font);
	return size;
}

void PrintFont(HDC dc, const char* what, HFONT font)
{
	HGDIOBJ old = ::SelectObject(dc, font);
	TEXTMETRICA tm = {};
	::GetTextMetricsA(dc, &tm);
	::SelectObject(dc, old);
	std::printf("font %s %ld %ld %ld %ld %ld 0x%02x\n", what, long(tm.tmHeight), long(tm.tmAscent),
	            long(tm.tmAveCharWidth), long(tm.tmMaxCharWidth), long(tm.tmWeight), unsigned(tm.tmPitchAndFamily));
}

void PrintFrame(HWND dlg, const char* which)
{
	RECT client, window;
	::GetClientRect(dlg, &client);
	::GetWindowRect(dlg, &window);
	POINT origin = {0, 0};
	::ClientToScreen(dlg, &origin);
	std::printf("client %s %d %d\n", which, int(client.right), int(client.bottom));
	std::printf("window %s %d %d %d %d\n", which, int(window.right - window.left), int(window.bottom - window.top),
	            int(origin.x - window.left), int(origin.y - window.top));
}

} // namespace

int main(int argc, char** argv)
{
	if (argc != 2)
	{
		std::fprintf(stderr, "usage: kolvane-dialog-layout STATES\n");
		return 2;
	}
	auto states = dialogstates::LoadOrSay(argv[1], "dialog-layout");
	if (!states)
		return 2;
	INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
	::InitCommonControlsEx(&icc);
	HWND dlg = ::CreateDialogParamA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_DEMO_MAIN), NULL, Quiet, 0);
	HWND about = ::CreateDialogParamA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_DEMO_INFO), NULL, Quiet, 0);
	if (!dlg || !about)
	{
		std::fprintf(stderr, "dialog-layout: cannot create dialog %d or %d\n", IDD_DEMO_MAIN, IDD_DEMO_INFO);
		return 2;
	}
	RECT units = {0, 0, 4, 8};
	::MapDialogRect(dlg, &units);
	std::printf("base-units %d %d\n", int(units.right), int(units.bottom));
	HDC dc = ::GetDC(dlg);
	PrintFont(dc, "dialog", reinterpret_cast<HFONT>(::SendMessageA(dlg, WM_GETFONT, 0, 0)));
	PrintFont(dc, "label", static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
	PrintFrame(dlg, "main");
	PrintFrame(about, "about");
	const int ids[2] = {IDC_ANGLE_DIAL, IDC_TUNER_DIAL};
	for (int id : ids)
	{
		RECT r;
		::GetWindowRect(::GetDlgItem(dlg, id), &r);
		::MapWindowPoints(NULL, dlg, reinterpret_cast<POINT*>(&r), 2);
		std::printf("dial %d %d %d %d %d\n", id, int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top));
	}
	for (const dialogstates::State& s : *states)
		if (s.window == dialogstates::Window::Main)
			for (const dialogstates::DialShows& d : s.dials)
			{
				SIZE size = Extent(dc, d.id, d.label);
				std::printf("label %s %d %d %d\n", s.name.c_str(), d.id, int(size.cx), int(size.cy));
			}
	::ReleaseDC(dlg, dc);
	::DestroyWindow(about);
	::DestroyWindow(dlg);
	return 0;
}
