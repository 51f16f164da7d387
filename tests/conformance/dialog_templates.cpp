// Dialogs built from templates: the messages of their creation, the styles the dialog manager
// adds, control ids, fonts, dialog base units (relative to the font's own measures) and the order
// in which the controls are destroyed.
#include "dialog_template.h"
#include "probe.h"

using namespace probe;

namespace {

HWND Make(DialogTemplate& t, const std::string& role)
{
	Expect(role);
	HWND h = ::CreateDialogIndirectParamA(::GetModuleHandleA(NULL), t.Get(), NULL, DialogProc, 42);
	if (h == NULL)
		Line(Format("CreateDialogIndirectParam failed, error %lu", (unsigned long)::GetLastError()));
	if (h != NULL && !Roles().count(h))
		Name(h, role);
	PendingRole().clear();
	return h;
}

void Children(HWND dlg)
{
	std::string order;
	for (HWND h = ::GetWindow(dlg, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
		order += (order.empty() ? "" : " ") + Win(h);
	Fact("children in z-order", order);
}

void Styles(HWND h)
{
	Fact("style of " + Win(h), Hex((DWORD)::GetWindowLongA(h, GWL_STYLE)));
	Fact("exstyle of " + Win(h), Hex((DWORD)::GetWindowLongA(h, GWL_EXSTYLE)));
}

// Dialog units of the font selected in `dc`: the average width of the 52 letters, as the dialog
// manager rounds it, and the character height.
void FontUnits(HDC dc, int& x, int& y)
{
	SIZE sz;
	::GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &sz);
	TEXTMETRICA tm;
	::GetTextMetricsA(dc, &tm);
	x = (sz.cx / 26 + 1) / 2;
	y = tm.tmHeight;
}

// MapDialogRect against the font's own units (the system font's without DS_SETFONT), where the
// client area sits and how large it is.
void BaseUnits(HWND dlg)
{
	RECT r{0, 0, 4, 8};
	::MapDialogRect(dlg, &r);
	HFONT font = (HFONT)::SendMessageA(dlg, WM_GETFONT, 0, 0);
	HDC dc = ::GetDC(dlg);
	HGDIOBJ old = ::SelectObject(dc, font ? (HGDIOBJ)font : ::GetStockObject(SYSTEM_FONT));
	int x, y;
	FontUnits(dc, x, y);
	::SelectObject(dc, old);
	::ReleaseDC(dlg, dc);
	Fact("MapDialogRect(4 x 8) - the font's units", Format("%+ld %+ld", (long)(r.right - x), (long)(r.bottom - y)));
	// The templates put the dialog at (60, 60) in dialog units from the screen's corner.
	RECT place{60, 60, 0, 0};
	::MapDialogRect(dlg, &place);
	POINT origin{0, 0};
	::ClientToScreen(dlg, &origin);
	Fact("client origin - MapDialogRect(template position)",
	     Format("%+ld %+ld", (long)(origin.x - place.left), (long)(origin.y - place.top)));
	RECT client;
	::GetClientRect(dlg, &client);
	RECT size{0, 0, 100, 50};
	::MapDialogRect(dlg, &size);
	Fact("client size - MapDialogRect(template size)",
	     Format("%+ld %+ld", (long)(client.right - size.right), (long)(client.bottom - size.bottom)));
}

// The controls by role from here on, so that their names do not carry their ids.
void NameChildren(HWND dlg)
{
	for (HWND h = ::GetWindow(dlg, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
		Name(h, ClassRole(h) + (ClassRole(h) == "button" && ::GetDlgCtrlID(h) == IDOK ? "OK" : ""));
}

} // namespace

int main()
{
	Start("dialog_templates");
	::InitCommonControls();

	// Without DS_SETFONT: the system font and its base units.
	Case("no-setfont/create");
	DialogTemplate plain(false, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 60, 60, 100, 50, "Plain");
	plain.Static(SS_LEFT, 5, 5, 40, 8, 0xFFFF, "static").Button(BS_PUSHBUTTON | WS_TABSTOP, 5, 20, 40, 14, 0xFFFE, "b");
	HWND d;
	{
		Watch w;
		d = Make(plain, "dialog");
	}
	Fact("WM_GETFONT", Object((HGDIOBJ)::SendMessageA(d, WM_GETFONT, 0, 0)));
	BaseUnits(d);
	{
		RECT r{0, 0, 4, 8};
		::MapDialogRect(d, &r);
		LONG units = ::GetDialogBaseUnits();
		Fact("MapDialogRect(4 x 8) - GetDialogBaseUnits",
		     Format("%+ld %+ld", (long)(r.right - LOWORD(units)), (long)(r.bottom - HIWORD(units))));
	}
	Styles(d);
	Children(d);
	NameChildren(d);

	// Control ids are WORDs in a DLGTEMPLATE.
	Case("no-setfont/ids");
	HWND st = ::GetWindow(d, GW_CHILD);
	Fact("GetDlgCtrlID of id 0xFFFF", (long)::GetDlgCtrlID(st));
	Fact("GetWindowLong(GWL_ID) of id 0xFFFF", (long)::GetWindowLongA(st, GWL_ID));
	Fact("GetDlgItem(65535)", Win(::GetDlgItem(d, 65535)));
	Fact("GetDlgItem(-1)", Win(::GetDlgItem(d, -1)));
	Fact("GetDlgCtrlID of id 0xFFFE", (long)::GetDlgCtrlID(::GetWindow(st, GW_HWNDNEXT)));
	Styles(st);
	Fact("WM_GETFONT of the static", Object((HGDIOBJ)::SendMessageA(st, WM_GETFONT, 0, 0)));
	::DestroyWindow(d);

	// With DS_SETFONT: the dialog's font and its base units.
	Case("setfont/create");
	DialogTemplate withFont(false, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 60, 60, 100, 50, "Font",
	                        "MS Sans Serif", 8);
	withFont.Static(SS_LEFT, 5, 5, 40, 8, 0xFFFF, "static")
		.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 5, 40, 14, IDOK, "OK")
		.Trackbar(WS_TABSTOP, 5, 20, 80, 20, 1001);
	{
		Watch w;
		d = Make(withFont, "dialog");
	}
	HFONT font = (HFONT)::SendMessageA(d, WM_GETFONT, 0, 0);
	NameChildren(d);
	Fact("WM_GETFONT", Object(font));
	Fact("WM_GETFONT of the button is the dialog's",
	     Bool((HFONT)::SendDlgItemMessageA(d, IDOK, WM_GETFONT, 0, 0) == font));
	Fact("WM_GETFONT of the trackbar is the dialog's",
	     Bool((HFONT)::SendDlgItemMessageA(d, 1001, WM_GETFONT, 0, 0) == font));
	LOGFONTA lf{};
	::GetObjectA(font, sizeof lf, &lf);
	HDC screen = ::GetDC(NULL);
	Fact("font height for 8 points",
	     Format("%+ld", (long)(lf.lfHeight + ::MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72))));
	::ReleaseDC(NULL, screen);
	Fact("font weight", (long)lf.lfWeight);
	BaseUnits(d);
	Styles(d);
	Styles(::GetDlgItem(d, IDOK));
	Styles(::GetDlgItem(d, 1001));
	Children(d);
	Fact("GetFocus", Win(::GetFocus()));

	Case("setfont/destroy");
	for (HWND h = ::GetWindow(d, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
		Spy(h);
	{
		Watch w;
		w.Only({WM_DESTROY, WM_NCDESTROY, WM_PARENTNOTIFY});
		::DestroyWindow(d);
	}
	Settle();

	// The extended form keeps 32-bit ids, weight and italic.
	Case("extended/create");
	DialogTemplate ex(true, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, WS_EX_APPWINDOW, 60, 60,
	                  100, 50, "Ex", "MS Sans Serif", 8);
	ex.Static(SS_LEFT, 5, 5, 40, 8, 0xFFFFFFFF, "static")
		.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 5, 40, 14, IDOK, "OK");
	{
		Watch w;
		d = Make(ex, "dialog");
	}
	Fact("GetDlgCtrlID of id -1", (long)::GetDlgCtrlID(::GetWindow(d, GW_CHILD)));
	Styles(d);
	Fact("IsWindowVisible", Bool(::IsWindowVisible(d)));
	Fact("GetFocus", Win(::GetFocus()));
	Settle();
	::DestroyWindow(d);
	Settle();

	// WM_INITDIALOG answering FALSE leaves the focus where it was.
	Case("initdialog/false");
	Expect("dialog", [](HWND, UINT msg, WPARAM, LPARAM, LRESULT& result) {
		if (msg != WM_INITDIALOG)
			return false;
		result = FALSE;
		return true;
	});
	d = ::CreateDialogIndirectParamA(::GetModuleHandleA(NULL), withFont.Get(), NULL, DialogProc, 0);
	Fact("GetFocus", Win(::GetFocus()));
	::DestroyWindow(d);
	return Finish();
}
