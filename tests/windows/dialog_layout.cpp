// kolvane-dial-layout STATES: the layout of the demo's main dialog on this platform, for the
// Windows step to check that the stand-in and Wine place the dials alike before it compares
// their pixels. Creates the program's own template 102 (its resources are built in) with this
// platform's dialog manager and fonts, and prints
//   base-units X Y                      the dialog's base units (MapDialogRect of 4 x 8)
//   client W H                          its client area
//   window W H X Y                      its window, and the client area's top-left in it
//   dial ID LEFT TOP W H                each dial, in client coordinates
//   label STATE ID W H                  the text extent of each state's label in that dial's font
// The label fonts are the dials' own: the stock DEFAULT_GUI_FONT for the angle dial, and for the
// tuner the same with the face "Comic Sans MS", character height 14 and italic.
// Exits 2 when the states cannot be read or the dialog cannot be made.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "dial_states.h"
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

} // namespace

int main(int argc, char** argv)
{
	if (argc != 2)
	{
		std::fprintf(stderr, "usage: kolvane-dial-layout STATES\n");
		return 2;
	}
	auto states = dialstates::LoadOrSay(argv[1], "dial-layout");
	if (!states)
		return 2;
	INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
	::InitCommonControlsEx(&icc);
	HWND dlg = ::CreateDialogParamA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_DEMO_MAIN), NULL, Quiet, 0);
	if (!dlg)
	{
		std::fprintf(stderr, "dial-layout: cannot create dialog %d\n", IDD_DEMO_MAIN);
		return 2;
	}
	RECT units = {0, 0, 4, 8};
	::MapDialogRect(dlg, &units);
	std::printf("base-units %d %d\n", int(units.right), int(units.bottom));
	RECT client, window;
	::GetClientRect(dlg, &client);
	::GetWindowRect(dlg, &window);
	POINT origin = {0, 0};
	::ClientToScreen(dlg, &origin);
	std::printf("client %d %d\n", int(client.right), int(client.bottom));
	std::printf("window %d %d %d %d\n", int(window.right - window.left), int(window.bottom - window.top),
		int(origin.x - window.left), int(origin.y - window.top));
	const int ids[2] = {IDC_ANGLE_DIAL, IDC_TUNER_DIAL};
	for (int id : ids)
	{
		RECT r;
		::GetWindowRect(::GetDlgItem(dlg, id), &r);
		::MapWindowPoints(NULL, dlg, reinterpret_cast<POINT*>(&r), 2);
		std::printf("dial %d %d %d %d %d\n", id, int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top));
	}
	HDC dc = ::GetDC(dlg);
	for (const dialstates::State& s : *states)
		for (const dialstates::DialShows& d : s.dials)
		{
			SIZE size = Extent(dc, d.id, d.label);
			std::printf("label %s %d %d %d\n", s.name.c_str(), d.id, int(size.cx), int(size.cy));
		}
	::ReleaseDC(dlg, dc);
	::DestroyWindow(dlg);
	return 0;
}
