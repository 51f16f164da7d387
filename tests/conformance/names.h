// Names that stay the same between runs and between platforms: windows by role, GDI objects by
// kind, messages and their parameters decoded from a table of the messages the system uses.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <string>

// Documented message and notification numbers the stand-in's headers do not name.
#ifndef WM_CANCELMODE
#define WM_CANCELMODE 0x001F
#endif
#ifndef WM_CHILDACTIVATE
#define WM_CHILDACTIVATE 0x0022
#endif
#ifndef WM_NOTIFYFORMAT
#define WM_NOTIFYFORMAT 0x0055
#endif
#ifndef WM_SYNCPAINT
#define WM_SYNCPAINT 0x0088
#endif
#ifndef NM_CUSTOMDRAW
// Notification codes are negative, while NMHDR::code is unsigned. The cast makes the two
// comparable: -12 becomes 0xFFFFFFF4.
#define NM_CUSTOMDRAW ((UINT)-12)
#endif
#ifndef NM_RELEASEDCAPTURE
#define NM_RELEASEDCAPTURE ((UINT)-16)
#endif

namespace probe {

// The attribute lets the compiler check the arguments against the format string: the format is
// parameter 1 and the values start at parameter 2.
inline std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
inline std::string Format(const char* fmt, ...)
{
	// Longer text is cut, not overrun: vsnprintf writes at most 511 characters and the terminator.
	// The return copies the buffer into a string.
	char buf[512];
	va_list ap;
	va_start(ap, fmt);
	vsnprintf(buf, sizeof buf, fmt, ap);
	va_end(ap);
	return buf;
}

// ---- windows -----------------------------------------------------------------------------------

// Roles given by the probe; the entry goes with the window's WM_NCDESTROY, since the stand-in
// hands a freed handle to the next window at once.
inline std::map<HWND, std::string>& Roles()
{
	// A static inside an inline function is one object for the whole program, however many sources
	// include this header, and it is built on first use.
	static std::map<HWND, std::string> roles;
	return roles;
}
// The role the next window of a probe class takes with its first message (which comes before
// CreateWindowEx returns its handle).
inline std::string& PendingRole()
{
	static std::string role;
	return role;
}

// Naming a handle again replaces its role. NULL is skipped, so a failed window creation leaves no
// entry behind.
inline void Name(HWND hWnd, const std::string& role)
{
	if (hWnd != NULL)
		Roles()[hWnd] = role;
}

inline void Forget(HWND hWnd)
{
	Roles().erase(hWnd);
}

// Short names of the classes that appear; other classes keep their own name.
inline std::string ClassRole(HWND hWnd)
{
	// Zero-filled, so the role is an empty string if the class name cannot be read.
	char cls[64] = "";
	::GetClassNameA(hWnd, cls, sizeof cls);
	std::string c = cls;
	// Window class names ignore case, so "Button" and "BUTTON" must both give "button", which
	// callers compare against. The cast to unsigned char matters because tolower is undefined for
	// negative values.
	for (char& ch : c)
		ch = (char)tolower((unsigned char)ch);
	if (c == "msctls_trackbar32")
		return "trackbar";
	if (c == "#32770")
		return "dialog";
	if (c == "tooltips_class32")
		return "tooltip";
	return c;
}

// A window as the log names it: its role, else its class and control id ("trackbar#1001"), else
// its class; "0" for none, "gone" for a handle that no longer names a window.
inline std::string Win(HWND hWnd)
{
	if (hWnd == NULL)
		return "0";
	// Given roles come before the IsWindow test, so a window keeps its role in the log for as long
	// as its entry exists, even while it is being destroyed.
	auto it = Roles().find(hWnd);
	if (it != Roles().end())
		return it->second;
	if (hWnd == ::GetDesktopWindow())
		return "desktop";
	if (!::IsWindow(hWnd))
		return "gone";
	std::string role = ClassRole(hWnd);
	// GetDlgCtrlID is meaningful for child windows only, so a popup or a dialog shows its bare
	// class.
	if (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD)
		role += Format("#%d", ::GetDlgCtrlID(hWnd));
	return role;
}

// The z-order places of SetWindowPos.
inline std::string InsertAfter(HWND h)
{
	// These four are special values, not real windows, and must be tested before Win. HWND_TOP is
	// the null handle, which Win would show as "0".
	if (h == HWND_TOP)
		return "HWND_TOP";
	if (h == HWND_BOTTOM)
		return "HWND_BOTTOM";
	if (h == HWND_TOPMOST)
		return "HWND_TOPMOST";
	if (h == HWND_NOTOPMOST)
		return "HWND_NOTOPMOST";
	return Win(h);
}

// ---- GDI objects -------------------------------------------------------------------------------

inline std::map<HGDIOBJ, std::string>& ObjectNames()
{
	static std::map<HGDIOBJ, std::string> names;
	return names;
}
inline void NameObject(HGDIOBJ h, const std::string& name)
{
	ObjectNames()[h] = name;
}

// Looks for a name given by NameObject first, then for a stock object, then falls back to the
// object's type, so the most specific description wins.
inline std::string Object(HGDIOBJ h)
{
	if (h == NULL)
		return "0";
	auto it = ObjectNames().find(h);
	if (it != ObjectNames().end())
		return it->second;
	static const struct
	{
		int index;
		const char* name;
	} kStock[] = {
		{WHITE_BRUSH, "WHITE_BRUSH"}, {BLACK_BRUSH, "BLACK_BRUSH"},
		{NULL_BRUSH, "NULL_BRUSH"},   {WHITE_PEN, "WHITE_PEN"},
		{BLACK_PEN, "BLACK_PEN"},     {NULL_PEN, "NULL_PEN"},
		{SYSTEM_FONT, "SYSTEM_FONT"}, {DEFAULT_GUI_FONT, "DEFAULT_GUI_FONT"},
	};
	// Stock objects are recognised by comparing handles, since GetObjectType would report only
	// "brush" or "pen" for them.
	for (const auto& s : kStock)
		if (::GetStockObject(s.index) == h)
			return s.name;
	switch (::GetObjectType(h))
	{
	case OBJ_PEN:
		return "pen";
	case OBJ_BRUSH:
		return "brush";
	case OBJ_FONT:
		return "font";
	case OBJ_BITMAP:
		return "bitmap";
	case OBJ_REGION:
		return "region";
	case OBJ_DC:
		return "dc";
	case OBJ_MEMDC:
		return "memdc";
	default:
		return "object";
	}
}

// ---- flags and codes ---------------------------------------------------------------------------

struct Flag
{
	// May hold several bits; Flags then uses the name only if all of them are set.
	DWORD bits;
	const char* name;
};

// Names the bits of `v` joined by '|'; bits without a name come last in hex.
template <size_t N> std::string Flags(DWORD v, const Flag (&names)[N])
{
	// Each match clears its bits from v, so a bit is named once and the table's order is the
	// output's order. An entry combining several bits must stand before entries for its parts, or
	// they use them up first.
	std::string out;
	// The test against zero keeps out an entry without bits, which would otherwise match every
	// value.
	for (const Flag& f : names)
		if (f.bits != 0 && (v & f.bits) == f.bits)
		{
			out += out.empty() ? "" : "|";
			out += f.name;
			v &= ~f.bits;
		}
	// Whatever is left had no name in the table; showing it in hex keeps an unknown bit from
	// vanishing from the log.
	if (v != 0)
		out += (out.empty() ? "" : "|") + Format("0x%lX", (unsigned long)v);
	return out.empty() ? "0" : out;
}

// The names drop the SWP_ prefix. For example 0x1897 loses 0x1800 to the mask, and the remaining
// 0x97 gives "NOSIZE|NOMOVE|NOZORDER|NOACTIVATE|HIDEWINDOW".
inline std::string WindowPosFlags(UINT flags)
{
	static const Flag kNames[] = {
		{SWP_NOSIZE, "NOSIZE"},
		{SWP_NOMOVE, "NOMOVE"},
		{SWP_NOZORDER, "NOZORDER"},
		{SWP_NOREDRAW, "NOREDRAW"},
		{SWP_NOACTIVATE, "NOACTIVATE"},
		{SWP_FRAMECHANGED, "FRAMECHANGED"},
		{SWP_SHOWWINDOW, "SHOWWINDOW"},
		{SWP_HIDEWINDOW, "HIDEWINDOW"},
		{SWP_NOCOPYBITS, "NOCOPYBITS"},
		{SWP_NOOWNERZORDER, "NOOWNERZORDER"},
		{SWP_NOSENDCHANGING, "NOSENDCHANGING"},
	};
	// 0x0800 (client size unchanged), 0x1000 (client moved not) and 0x8000 (state changed) are the
	// window manager's own undocumented bits; nothing the system does reads them.
	return Flags(flags & ~0x9800u, kNames);
}

// Takes a signed code because HTERROR and HTTRANSPARENT are negative. Callers must sign-extend the
// 16-bit word first: 0xFFFF has to arrive as -1 to be found as HTTRANSPARENT.
inline std::string HitTest(int ht)
{
	static const std::map<int, const char*> kNames = {
		{HTERROR, "HTERROR"},
		{HTTRANSPARENT, "HTTRANSPARENT"},
		{HTNOWHERE, "HTNOWHERE"},
		{HTCLIENT, "HTCLIENT"},
		{HTCAPTION, "HTCAPTION"},
		{HTSYSMENU, "HTSYSMENU"},
		{HTBORDER, "HTBORDER"},
		{HTCLOSE, "HTCLOSE"},
		{HTLEFT, "HTLEFT"},
		{HTRIGHT, "HTRIGHT"},
		{HTTOP, "HTTOP"},
		{HTBOTTOM, "HTBOTTOM"},
		{HTTOPLEFT, "HTTOPLEFT"},
		{HTTOPRIGHT, "HTTOPRIGHT"},
		{HTBOTTOMLEFT, "HTBOTTOMLEFT"},
		{HTBOTTOMRIGHT, "HTBOTTOMRIGHT"},
		{HTMINBUTTON, "HTMINBUTTON"},
		{HTMAXBUTTON, "HTMAXBUTTON"},
	};
	auto it = kNames.find(ht);
	return it != kNames.end() ? it->second : Format("HT%d", ht);
}

inline std::string VirtualKey(UINT vk)
{
	static const std::map<UINT, const char*> kNames = {
		{VK_TAB, "VK_TAB"},     {VK_RETURN, "VK_RETURN"},   {VK_ESCAPE, "VK_ESCAPE"}, {VK_SPACE, "VK_SPACE"},
		{VK_PRIOR, "VK_PRIOR"}, {VK_NEXT, "VK_NEXT"},       {VK_END, "VK_END"},       {VK_HOME, "VK_HOME"},
		{VK_LEFT, "VK_LEFT"},   {VK_UP, "VK_UP"},           {VK_RIGHT, "VK_RIGHT"},   {VK_DOWN, "VK_DOWN"},
		{VK_SHIFT, "VK_SHIFT"}, {VK_CONTROL, "VK_CONTROL"}, {VK_MENU, "VK_MENU"},     {VK_F1, "VK_F1"},
		{VK_F4, "VK_F4"},
	};
	auto it = kNames.find(vk);
	if (it != kNames.end())
		return it->second;
	// The key codes of digits and letters equal their ASCII capitals. Lower-case ASCII values
	// belong to other keys, so 0x61 is shown as "VK_0x61" and not as a letter.
	if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
		return Format("'%c'", (char)vk);
	return Format("VK_0x%02X", vk);
}

inline std::string ScrollCode(int code)
{
	// Indexed by the code itself, so the order must follow the numeric values of the TB_ codes,
	// from TB_LINEUP at 0 to TB_ENDTRACK at 8. A new entry also needs the bound below raised.
	static const char* const kNames[] = {"TB_LINEUP",     "TB_LINEDOWN", "TB_PAGEUP", "TB_PAGEDOWN", "TB_THUMBPOSITION",
	                                     "TB_THUMBTRACK", "TB_TOP",      "TB_BOTTOM", "TB_ENDTRACK"};
	return code >= 0 && code <= 8 ? kNames[code] : Format("code%d", code);
}

inline std::string NotifyCode(UINT code)
{
	if (code == NM_CUSTOMDRAW)
		return "NM_CUSTOMDRAW";
	if (code == NM_RELEASEDCAPTURE)
		return "NM_RELEASEDCAPTURE";
	// Printed as signed, so an unnamed code reads as the small negative number the headers define,
	// -2 instead of 4294967294.
	return Format("%d", (int)code);
}

// Expects the low four bits already cleared, as Decode does; with them set, a known command would
// miss the table and be shown in hex.
inline std::string Command(UINT sc)
{
	static const std::map<UINT, const char*> kNames = {
		{SC_SIZE, "SC_SIZE"},         {SC_MOVE, "SC_MOVE"},           {SC_MINIMIZE, "SC_MINIMIZE"},
		{SC_MAXIMIZE, "SC_MAXIMIZE"}, {SC_CLOSE, "SC_CLOSE"},         {SC_RESTORE, "SC_RESTORE"},
		{SC_KEYMENU, "SC_KEYMENU"},   {SC_MOUSEMENU, "SC_MOUSEMENU"}, {SC_NEXTWINDOW, "SC_NEXTWINDOW"},
		{SC_TASKLIST, "SC_TASKLIST"},
	};
	auto it = kNames.find(sc);
	return it != kNames.end() ? it->second : Format("0x%04X", sc);
}

inline std::string RectText(const RECT& r)
{
	// The casts fit the arguments to %ld whatever type the headers in use give LONG.
	return Format("(%ld,%ld)-(%ld,%ld)", (long)r.left, (long)r.top, (long)r.right, (long)r.bottom);
}

// ---- messages ----------------------------------------------------------------------------------

// How a message's parameters are shown. Pointers and handles never appear as numbers.
enum class Params
{
	None,      // the message alone
	Numbers,   // wParam and lParam as numbers
	WParam,    // wParam as a number
	FocusWnd,  // wParam a window (WM_SETFOCUS, WM_KILLFOCUS)
	LParamWnd, // lParam a window (WM_CAPTURECHANGED)
	Create,    // CREATESTRUCT
	CalcSize,  // NCCALCSIZE_PARAMS or RECT
	WindowPos, // WINDOWPOS
	Size,
	// lParam as a packed point; WM_NCHITTEST uses this kind too.
	Move,
	Show,
	Activate,
	Mouse,
	Wheel,
	Key,
	Char,
	SetCursor,
	MouseActivate,
	Command,
	Scroll,
	Notify,
	ParentNotify,
	SetFont,
	InitDialog,
	SysCommand,
	// wParam a virtual key or 0, lParam a MSG or NULL
	GetDlgCode,
	EnterIdle,
	CtlColor,
};

// One row of the table in FindMessage. The kind in params must suit the message, since Decode
// trusts it when it casts lParam to a pointer.
struct MessageInfo
{
	UINT id;
	const char* name;
	Params params;
	bool quiet; // painting and hit-testing traffic, logged only when a watch asks for it
};

// The messages the system, its framework and the platform calls it makes send or receive. A
// message missing here is not logged at all (input-method and accessibility traffic, say).
inline const MessageInfo* FindMessage(UINT id)
{
	// Static, so the pointer handed out stays valid for the whole run. The search is linear and
	// the first row with the id wins.
	static const MessageInfo kMessages[] = {
		{WM_CREATE, "WM_CREATE", Params::Create, false},
		{WM_DESTROY, "WM_DESTROY", Params::None, false},
		{WM_MOVE, "WM_MOVE", Params::Move, false},
		{WM_SIZE, "WM_SIZE", Params::Size, false},
		{WM_ACTIVATE, "WM_ACTIVATE", Params::Activate, false},
		{WM_SETFOCUS, "WM_SETFOCUS", Params::FocusWnd, false},
		{WM_KILLFOCUS, "WM_KILLFOCUS", Params::FocusWnd, false},
		{WM_ENABLE, "WM_ENABLE", Params::WParam, false},
		{WM_SETTEXT, "WM_SETTEXT", Params::None, true},
		{WM_GETTEXT, "WM_GETTEXT", Params::None, true},
		{WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH", Params::None, true},
		{WM_PAINT, "WM_PAINT", Params::None, true},
		{WM_CLOSE, "WM_CLOSE", Params::None, false},
		{WM_ERASEBKGND, "WM_ERASEBKGND", Params::None, true},
		{WM_SHOWWINDOW, "WM_SHOWWINDOW", Params::Show, false},
		{WM_ACTIVATEAPP, "WM_ACTIVATEAPP", Params::WParam, false},
		{WM_CANCELMODE, "WM_CANCELMODE", Params::None, false},
		{WM_SETCURSOR, "WM_SETCURSOR", Params::SetCursor, true},
		{WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE", Params::MouseActivate, false},
		{WM_CHILDACTIVATE, "WM_CHILDACTIVATE", Params::None, false},
		{WM_GETMINMAXINFO, "WM_GETMINMAXINFO", Params::None, false},
		{WM_NEXTDLGCTL, "WM_NEXTDLGCTL", Params::Numbers, false},
		{WM_SETFONT, "WM_SETFONT", Params::SetFont, false},
		{WM_GETFONT, "WM_GETFONT", Params::None, false},
		{WM_QUERYDRAGICON, "WM_QUERYDRAGICON", Params::None, false},
		{WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING", Params::WindowPos, false},
		{WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED", Params::WindowPos, false},
		{WM_NOTIFY, "WM_NOTIFY", Params::Notify, false},
		{WM_NOTIFYFORMAT, "WM_NOTIFYFORMAT", Params::None, false},
		{WM_GETICON, "WM_GETICON", Params::None, true},
		{WM_SETICON, "WM_SETICON", Params::WParam, false},
		{WM_NCCREATE, "WM_NCCREATE", Params::Create, false},
		{WM_NCDESTROY, "WM_NCDESTROY", Params::None, false},
		{WM_NCCALCSIZE, "WM_NCCALCSIZE", Params::CalcSize, false},
		{WM_NCHITTEST, "WM_NCHITTEST", Params::Move, true},
		{WM_NCPAINT, "WM_NCPAINT", Params::None, true},
		{WM_NCACTIVATE, "WM_NCACTIVATE", Params::WParam, false},
		{WM_GETDLGCODE, "WM_GETDLGCODE", Params::GetDlgCode, false},
		{WM_SYNCPAINT, "WM_SYNCPAINT", Params::None, true},
		{WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE", Params::Numbers, true},
		{WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN", Params::Numbers, false},
		{WM_NCLBUTTONUP, "WM_NCLBUTTONUP", Params::Numbers, false},
		{WM_KEYDOWN, "WM_KEYDOWN", Params::Key, false},
		{WM_KEYUP, "WM_KEYUP", Params::Key, false},
		{WM_CHAR, "WM_CHAR", Params::Char, false},
		{WM_SYSKEYDOWN, "WM_SYSKEYDOWN", Params::Key, false},
		{WM_SYSKEYUP, "WM_SYSKEYUP", Params::Key, false},
		{WM_SYSCHAR, "WM_SYSCHAR", Params::Char, false},
		{WM_INITDIALOG, "WM_INITDIALOG", Params::InitDialog, false},
		{WM_COMMAND, "WM_COMMAND", Params::Command, false},
		{WM_SYSCOMMAND, "WM_SYSCOMMAND", Params::SysCommand, false},
		{WM_TIMER, "WM_TIMER", Params::WParam, true},
		{WM_HSCROLL, "WM_HSCROLL", Params::Scroll, false},
		{WM_VSCROLL, "WM_VSCROLL", Params::Scroll, false},
		{WM_INITMENU, "WM_INITMENU", Params::None, false},
		{WM_INITMENUPOPUP, "WM_INITMENUPOPUP", Params::None, false},
		{WM_MENUSELECT, "WM_MENUSELECT", Params::None, true},
		{WM_ENTERIDLE, "WM_ENTERIDLE", Params::EnterIdle, true},
		{WM_CTLCOLORMSGBOX, "WM_CTLCOLORMSGBOX", Params::CtlColor, true},
		{WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT", Params::CtlColor, true},
		{WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX", Params::CtlColor, true},
		{WM_CTLCOLORBTN, "WM_CTLCOLORBTN", Params::CtlColor, true},
		{WM_CTLCOLORDLG, "WM_CTLCOLORDLG", Params::CtlColor, true},
		{WM_CTLCOLORSCROLLBAR, "WM_CTLCOLORSCROLLBAR", Params::CtlColor, true},
		{WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC", Params::CtlColor, true},
		{WM_MOUSEMOVE, "WM_MOUSEMOVE", Params::Mouse, false},
		{WM_LBUTTONDOWN, "WM_LBUTTONDOWN", Params::Mouse, false},
		{WM_LBUTTONUP, "WM_LBUTTONUP", Params::Mouse, false},
		{WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK", Params::Mouse, false},
		{WM_RBUTTONDOWN, "WM_RBUTTONDOWN", Params::Mouse, false},
		{WM_RBUTTONUP, "WM_RBUTTONUP", Params::Mouse, false},
		{WM_MOUSEWHEEL, "WM_MOUSEWHEEL", Params::Wheel, false},
		{WM_PARENTNOTIFY, "WM_PARENTNOTIFY", Params::ParentNotify, false},
		{WM_ENTERMENULOOP, "WM_ENTERMENULOOP", Params::None, false},
		{WM_EXITMENULOOP, "WM_EXITMENULOOP", Params::None, false},
		{WM_CAPTURECHANGED, "WM_CAPTURECHANGED", Params::LParamWnd, false},
	};
	for (const MessageInfo& m : kMessages)
		if (m.id == id)
			return &m;
	// Null is an ordinary answer for a message outside the table, so callers must test for it.
	return nullptr;
}

inline std::string MessageName(UINT id)
{
	const MessageInfo* m = FindMessage(id);
	if (m != nullptr)
		return m->name;
	// Ids from WM_USER up to WM_APP are private to a window class, so they are shown as an offset:
	// TBM_GETPOS, equal to WM_USER, reads "WM_USER+0". Ids from WM_APP to 0xBFFF are treated
	// alike, and anything else is shown in hex.
	if (id >= WM_USER && id < WM_APP)
		return Format("WM_USER+%u", id - WM_USER);
	if (id >= WM_APP && id < 0xC000)
		return Format("WM_APP+%u", id - WM_APP);
	return Format("msg0x%04X", id);
}

inline std::string Point(LPARAM lParam)
{
	// Each half goes through short to keep its sign, because a point can lie left of or above the
	// origin: a low word of 0xFFF6 is -10, not 65526.
	return Format("(%d,%d)", (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
}

// The parameters of a message, decoded by its kind; empty for Params::None.
inline std::string Decode(Params kind, UINT msg, WPARAM wParam, LPARAM lParam)
{
	// The kind must belong to the message, and the message must still be in progress: several
	// cases read structures through lParam that are only valid while it is handled. There is no
	// default case, which lets a compiler warn about an enumerator left out.
	switch (kind)
	{
	case Params::None:
		return "";
	case Params::Numbers:
		return Format("wParam=%ld lParam=%ld", (long)wParam, (long)lParam);
	case Params::WParam:
		return Format("wParam=%ld", (long)wParam);
	case Params::FocusWnd:
		return "wParam=" + Win((HWND)wParam);
	case Params::LParamWnd:
		return "lParam=" + Win((HWND)lParam);
	case Params::Create: {
		const CREATESTRUCTA* cs = (const CREATESTRUCTA*)lParam;
		// The cast to DWORD comes first because style is a signed LONG. With WS_POPUP set it is
		// negative, and widening it directly to a 64-bit unsigned long would put eight extra F
		// digits in front.
		return Format("x=%d y=%d cx=%d cy=%d style=0x%08lX exstyle=0x%08lX", cs->x, cs->y, cs->cx, cs->cy,
		              (unsigned long)(DWORD)cs->style, (unsigned long)(DWORD)cs->dwExStyle);
	}
	case Params::CalcSize: {
		// wParam decides what lParam points to: three rectangles when it is nonzero, a single RECT
		// when it is zero. The labels fit the rectangles as they arrive, before a handler
		// overwrites them with its answer.
		if (wParam)
		{
			const NCCALCSIZE_PARAMS* p = (const NCCALCSIZE_PARAMS*)lParam;
			return "wParam=1 new=" + RectText(p->rgrc[0]) + " old=" + RectText(p->rgrc[1]) +
			       " oldclient=" + RectText(p->rgrc[2]);
		}
		return "wParam=0 rect=" + RectText(*(const RECT*)lParam);
	}
	case Params::WindowPos: {
		const WINDOWPOS* wp = (const WINDOWPOS*)lParam;
		std::string s =
			Format("x=%d y=%d cx=%d cy=%d flags=", wp->x, wp->y, wp->cx, wp->cy) + WindowPosFlags(wp->flags);
		// With SWP_NOZORDER set, hwndInsertAfter is ignored by the window manager, so its value
		// would be noise in the log.
		if (!(wp->flags & SWP_NOZORDER))
			s += " after=" + InsertAfter(wp->hwndInsertAfter);
		return s;
	}
	case Params::Size:
		// Width and height are unsigned words, so unlike the coordinates in Point they are not
		// sign-extended.
		return Format("type=%ld cx=%d cy=%d", (long)wParam, (int)LOWORD(lParam), (int)HIWORD(lParam));
	case Params::Move:
		return Point(lParam);
	case Params::Show:
		return Format("show=%ld status=%ld", (long)wParam, (long)lParam);
	case Params::Activate: {
		static const char* const kStates[] = {"WA_INACTIVE", "WA_ACTIVE", "WA_CLICKACTIVE"};
		UINT state = LOWORD(wParam);
		// The low word holds the state and the high word tells whether the window is minimized.
		// The range test guards the three-entry array, and the std::string makes the joining with
		// + possible.
		return std::string(state <= 2 ? kStates[state] : "WA_?") + Format(" minimized=%d", (int)HIWORD(wParam)) +
		       " other=" + Win((HWND)lParam);
	}
	case Params::Mouse:
		return Format("keys=0x%lX at=", (unsigned long)wParam) + Point(lParam);
	case Params::Wheel:
		// The wheel distance is the signed high word: 0xFF88 becomes -120, one notch towards the
		// user. The point is in screen coordinates, whereas the one of the Mouse kind is relative
		// to the client area.
		return Format("delta=%d keys=0x%X at=", (int)(short)HIWORD(wParam), (unsigned)LOWORD(wParam)) + Point(lParam);
	case Params::Key:
		return VirtualKey((UINT)wParam) + Format(" lParam=0x%08lX", (unsigned long)lParam);
	case Params::Char:
		return Format("char=%lu", (unsigned long)wParam);
	case Params::SetCursor:
		// lParam packs the hit-test code in its low word and the triggering mouse message in its
		// high word, so the latter goes through MessageName.
		return "wParam=" + Win((HWND)wParam) + " hit=" + HitTest((short)LOWORD(lParam)) +
		       " mouse=" + MessageName(HIWORD(lParam));
	case Params::MouseActivate:
		return "top=" + Win((HWND)wParam) + " hit=" + HitTest((short)LOWORD(lParam)) +
		       " mouse=" + MessageName(HIWORD(lParam));
	case Params::Command:
		// lParam is the control's window, or 0 if no control sent the command. A posted IDOK with
		// a zero lParam reads "id=1 code=0 from=0".
		return Format("id=%d code=%d from=", (int)LOWORD(wParam), (int)HIWORD(wParam)) + Win((HWND)lParam);
	case Params::Scroll:
		return ScrollCode(LOWORD(wParam)) + Format(" pos=%d from=", (int)(short)HIWORD(wParam)) + Win((HWND)lParam);
	case Params::Notify: {
		const NMHDR* nm = (const NMHDR*)lParam;
		return "code=" + NotifyCode(nm->code) + Format(" id=%d from=", (int)nm->idFrom) + Win(nm->hwndFrom);
	}
	case Params::ParentNotify: {
		UINT event = LOWORD(wParam);
		// For creation and destruction the high word is the child's id and lParam its handle. For
		// the mouse events lParam is a point instead, and reading it as a window would give
		// nonsense.
		if (event == WM_CREATE || event == WM_DESTROY)
			return MessageName(event) + Format(" id=%d child=", (int)HIWORD(wParam)) + Win((HWND)lParam);
		return MessageName(event) + " at=" + Point(lParam);
	}
	case Params::SetFont:
		return "font=" + Object((HGDIOBJ)wParam) + Format(" redraw=%ld", (long)lParam);
	case Params::InitDialog:
		return "focus=" + Win((HWND)wParam) + Format(" lParam=%ld", (long)lParam);
	case Params::SysCommand:
		// The system uses the low four bits of wParam internally, so they are masked off before
		// the lookup: 0xF012 becomes 0xF010, SC_MOVE.
		return Command((UINT)(wParam & 0xFFF0));
	case Params::GetDlgCode: {
		const MSG* m = (const MSG*)lParam;
		std::string s = "vk=" + (wParam ? VirtualKey((UINT)wParam) : std::string("0"));
		// lParam is NULL when the query is not about a particular message, so it must be tested
		// before the MSG is read.
		if (m != NULL)
			s += " for=" + MessageName(m->message);
		return s;
	}
	case Params::EnterIdle:
		return Format("source=%ld from=", (long)wParam) + Win((HWND)lParam);
	case Params::CtlColor:
		// The device context in wParam is left out, since its handle value would differ between
		// runs.
		return "from=" + Win((HWND)lParam);
	}
	(void)msg;
	// Reached only by a value outside the enumeration, since every case above returns.
	return "";
}

} // namespace probe
