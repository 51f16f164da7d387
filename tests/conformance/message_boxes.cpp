// Message boxes: the buttons of each type, which one is the default and has the focus
// (MB_DEFBUTTONn), what Enter, Escape and closing answer, and what happens to the owner.
#include "probe.h"

using namespace probe;

namespace {

HWND g_owner;

std::string ButtonList(HWND box)
{
	std::string out;
	for (HWND h = ::GetWindow(box, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
		if (ClassRole(h) == "button")
		{
			bool def = (::GetWindowLongA(h, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
			out += Format("%s%d%s", out.empty() ? "" : " ", ::GetDlgCtrlID(h), def ? "(default)" : "");
		}
	return out;
}

// Shows a box of `type`, looks at it once it waits for input, then does `act` to it.
void Box(const std::string& name, UINT type, const char* caption, std::function<void(HWND box)> act)
{
	Case(name);
	After(50, [act] {
		HWND box = ::GetActiveWindow();
		char text[64] = "";
		::GetWindowTextA(box, text, sizeof text);
		Fact("caption", text);
		Fact("buttons", ButtonList(box));
		LRESULT def = ::SendMessageA(box, DM_GETDEFID, 0, 0);
		Fact("DM_GETDEFID", Format("%d", HIWORD(def) == DC_HASDEFID ? (int)LOWORD(def) : -1));
		Fact("focus", Win(::GetFocus()));
		Fact("owner enabled", Bool(::IsWindowEnabled(g_owner)));
		act(box);
	});
	UINT_PTR fallback = After(500, [] {
		Line("box still open after 0.5 s; closed by the probe");
		HWND box = ::GetActiveWindow();
		HWND first = ::GetWindow(box, GW_CHILD);
		while (first != NULL && ClassRole(first) != "button")
			first = ::GetWindow(first, GW_HWNDNEXT);
		::PostMessageA(box, WM_COMMAND, first ? ::GetDlgCtrlID(first) : IDOK, 0);
	});
	int answer = ::MessageBoxA(g_owner, "text", caption, type);
	Cancel(fallback);
	Fact("MessageBox", (long)answer);
	Fact("owner enabled after", Bool(::IsWindowEnabled(g_owner)));
	Fact("GetActiveWindow after", Win(::GetActiveWindow()));
}

} // namespace

int main()
{
	Start("message_boxes", 30);
	g_owner = Create("owner", WS_POPUP | WS_VISIBLE, 0, 40, 50, 240, 160);
	Settle();

	const struct
	{
		UINT type;
		const char* name;
		int buttons;
	} kTypes[] = {{MB_OK, "MB_OK", 1},
	              {MB_OKCANCEL, "MB_OKCANCEL", 2},
	              {MB_ABORTRETRYIGNORE, "MB_ABORTRETRYIGNORE", 3},
	              {MB_YESNOCANCEL, "MB_YESNOCANCEL", 3},
	              {MB_YESNO, "MB_YESNO", 2},
	              {MB_RETRYCANCEL, "MB_RETRYCANCEL", 2}};
	const UINT kDefaults[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};

	// Enter takes the default button, which MB_DEFBUTTONn picks.
	for (const auto& t : kTypes)
		for (int d = 0; d < t.buttons; ++d)
			Box(Format("enter/%s-DEFBUTTON%d", t.name, d + 1), t.type | kDefaults[d], "caption",
			    [](HWND) { PostKey(::GetFocus(), VK_RETURN); });

	// Escape: Cancel where there is one, OK in an OK-only box, nothing otherwise.
	for (const auto& t : kTypes)
		Box(Format("escape/%s", t.name), t.type, "caption", [](HWND) { PostKey(::GetFocus(), VK_ESCAPE); });

	Box("close/MB_OK", MB_OK, "caption", [](HWND box) { ::PostMessageA(box, WM_CLOSE, 0, 0); });
	Box("close/MB_YESNO", MB_YESNO, "caption", [](HWND box) { ::PostMessageA(box, WM_CLOSE, 0, 0); });
	Box("caption/null", MB_OK, NULL, [](HWND) { PostKey(::GetFocus(), VK_RETURN); });
	Box("icon/MB_ICONEXCLAMATION", MB_OK | MB_ICONEXCLAMATION, "caption",
	    [](HWND) { PostKey(::GetFocus(), VK_RETURN); });
	Box("defbutton/MB_OK-DEFBUTTON2", MB_OK | MB_DEFBUTTON2, "caption", [](HWND) { PostKey(::GetFocus(), VK_RETURN); });

	// The owner's messages while a box comes and goes.
	Case("owner/messages");
	{
		Watch w;
		w.Only({WM_ENABLE, WM_CANCELMODE, WM_ACTIVATE, WM_NCACTIVATE, WM_SETFOCUS, WM_KILLFOCUS});
		After(100, [] { PostKey(::GetFocus(), VK_RETURN); });
		UINT_PTR fallback = After(1000, [] { ::PostMessageA(::GetActiveWindow(), WM_COMMAND, IDOK, 0); });
		::MessageBoxA(g_owner, "text", "caption", MB_OK);
		Cancel(fallback);
	}
	Settle();
	::DestroyWindow(g_owner);
	return Finish();
}
