// The system menu of a captioned popup and of a modal-frame dialog: its items, their states and
// the default item, an entry appended to it, reverting it, and the system commands DefWindowProc
// carries out.
#include "dialog_template.h"
#include "probe.h"

using namespace probe;

#ifndef MFS_DEFAULT
#define MFS_DEFAULT 0x00001000L
#endif

namespace {

// Turns the bits of a GetMenuState answer into names. The answer for a missing item is 0xFFFFFFFF,
// which carries each of these bits, so a line naming all seven flags points to an absent item
// rather than an odd one.
std::string ItemState(UINT state)
{
	static const Flag kNames[] = {{MF_GRAYED, "GRAYED"}, {MF_DISABLED, "DISABLED"},   {MF_CHECKED, "CHECKED"},
	                              {MF_POPUP, "POPUP"},   {MF_SEPARATOR, "SEPARATOR"}, {MFS_DEFAULT, "DEFAULT"},
	                              {MF_HILITE, "HILITE"}};
	return Flags(state, kNames);
}

// Walks the menu by position, so separators and repeated ids each get their own line. An invalid
// menu has a count of -1: the count is still recorded and the loop doesn't run.
void Items(HMENU menu)
{
	int n = ::GetMenuItemCount(menu);
	Fact("GetMenuItemCount", (long)n);
	for (int i = 0; i < n; ++i)
	{
		UINT id = ::GetMenuItemID(menu, i);
		UINT state = ::GetMenuState(menu, i, MF_BYPOSITION);
		// A separator is recognised by its state and not by its id, so its id is left out of the
		// line.
		Fact(Format("item %d", i),
		     (state & MF_SEPARATOR ? std::string("separator") : Command(id)) + " " + ItemState(state));
	}
}

// The texts are the desktop's language; only whether each has one, and its mnemonic, is compared.
void Texts(HMENU menu)
{
	int n = ::GetMenuItemCount(menu);
	for (int i = 0; i < n; ++i)
	{
		char text[64] = "";
		// A text longer than the buffer is cut to 63 characters and a terminator, and the search
		// below sees only that part.
		int len = ::GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
		// Separators have no text. They are skipped without renumbering, so the number in a line
		// is still the item's position in Items.
		if (len == 0)
			continue;
		std::string t = text;
		size_t amp = t.find('&');
		size_t tab = t.find('\t');
		Fact(Format("item %d text", i), Format("%s, %s", amp != std::string::npos ? "mnemonic" : "no mnemonic",
		                                       tab != std::string::npos ? "accelerator" : "no accelerator"));
	}
}

} // namespace

int main()
{
	Start("system_menu");

	Case("popup/items");
	// This window has to live until the last case: the menu, its opening and the system commands
	// are all tried on it.
	HWND top = Create("top", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 40, 50, 240, 160);
	Settle();
	// FALSE gives the window's own copy of the menu, which may be changed without touching other
	// windows.
	HMENU sys = ::GetSystemMenu(top, FALSE);
	Fact("GetSystemMenu", Bool(sys != NULL));
	Items(sys);
	Texts(sys);
	Fact("GetMenuState(SC_CLOSE) default", Bool((::GetMenuState(sys, SC_CLOSE, MF_BYCOMMAND) & MFS_DEFAULT) != 0));
	Fact("GetMenuState(SC_CLOSE)", ItemState(::GetMenuState(sys, SC_CLOSE, MF_BYCOMMAND)));
	// Printed in hex because ItemState would turn the "not found" answer of 0xFFFFFFFF into a list
	// of every flag.
	Fact("GetMenuState of an absent command", Hex(::GetMenuState(sys, 0x1234, MF_BYCOMMAND)));
	Fact("GetSystemMenu again is the same menu", Bool(::GetSystemMenu(top, FALSE) == sys));

	Case("popup/append");
	Fact("AppendMenu(separator)", Bool(::AppendMenuA(sys, MF_SEPARATOR, 0, NULL)));
	// The system uses the low four bits of WM_SYSCOMMAND's wParam itself, so an own command must
	// be a multiple of 16 and stay below 0xF000, where the SC_ values begin. 16 is the smallest
	// that qualifies.
	Fact("AppendMenu(16)", Bool(::AppendMenuA(sys, MF_STRING, 16, "&About...")));
	Items(sys);
	char text[32] = "";
	// The buffer goes to Format by address, so it is filled before Format reads it, whatever order
	// the arguments are evaluated in.
	Fact("GetMenuString(16)", Format("%d %s", ::GetMenuStringA(sys, 16, text, sizeof text, MF_BYCOMMAND), text));
	// EnableMenuItem answers with the state before the change, 0 for an enabled item; the new
	// state is read on the next line.
	Fact("EnableMenuItem(16, GRAYED)", Hex(::EnableMenuItem(sys, 16, MF_BYCOMMAND | MF_GRAYED)));
	Fact("GetMenuState(16)", ItemState(::GetMenuState(sys, 16, MF_BYCOMMAND)));

	Case("popup/revert");
	// TRUE throws the window's copy away and returns NULL when it does so. From here sys is a
	// stale handle, fit only for IsMenu, until it is fetched again below.
	Fact("GetSystemMenu(TRUE)", Bool(::GetSystemMenu(top, TRUE) != NULL));
	Fact("IsMenu of the old copy", Bool(::IsMenu(sys)));
	sys = ::GetSystemMenu(top, FALSE);
	Fact("GetMenuItemCount of a new copy", (long)::GetMenuItemCount(sys));

	Case("popup/no-sysmenu");
	HWND bare = Create("bare", WS_POPUP | WS_CAPTION, 0, 300, 50, 100, 80);
	Fact("GetSystemMenu", Bool(::GetSystemMenu(bare, FALSE) != NULL));
	::DestroyWindow(bare);

	Case("dialog/items");
	DialogTemplate t(false, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 10, 10, 100, 50,
	                 "Dialog", "MS Sans Serif", 8);
	t.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 5, 40, 14, IDOK, "OK");
	Expect("dialog");
	HWND dlg = ::CreateDialogIndirectParamA(::GetModuleHandleA(NULL), t.Get(), NULL, DialogProc, 0);
	Settle(dlg);
	HMENU dsys = ::GetSystemMenu(dlg, FALSE);
	Items(dsys);
	Texts(dsys);

	// The states are set as the menu opens: read while it is open, then Escape closes it (a second
	// one ends the menu mode the first may leave).
	Case("popup/opened");
	// Set up before the menu is opened, because the SendMessageA below runs the menu's own message
	// loop and returns only once the menu has closed. Set up after it, the Escape keys would come
	// too late.
	After(100, [top] {
		Items(::GetSystemMenu(top, FALSE));
		PostKey(top, VK_ESCAPE);
		PostKey(top, VK_ESCAPE);
	});
	::SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
	Fact("GetMenuState(SC_RESTORE) after closing",
	     ItemState(::GetMenuState(::GetSystemMenu(top, FALSE), SC_RESTORE, MF_BYCOMMAND)));

	Case("menu/separator");
	HMENU plain = ::CreatePopupMenu();
	::AppendMenuA(plain, MF_STRING, 1, "&One");
	::AppendMenuA(plain, MF_SEPARATOR, 0, NULL);
	Fact("separator of a plain menu", ItemState(::GetMenuState(plain, 1, MF_BYPOSITION)));
	::DestroyMenu(plain);

	Case("syscommand/close");
	{
		Watch w;
		w.Only({WM_SYSCOMMAND, WM_CLOSE, WM_COMMAND, WM_DESTROY});
		::SendMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
	}
	Fact("IsWindow(top)", Bool(::IsWindow(top)));

	Case("syscommand/close-dialog");
	{
		Watch w;
		w.Only({WM_SYSCOMMAND, WM_CLOSE, WM_COMMAND, WM_DESTROY});
		::SendMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
		// Kept inside the block so that w still exists when the posted message arrives.
		Settle(dlg); // the dialog's Cancel comes posted
	}

	Case("syscommand/own-entry");
	{
		Watch w;
		// The revert has already removed the entry from the menu. The command is sent straight to
		// the window, so this doesn't depend on the item being there.
		w.Only({WM_SYSCOMMAND, WM_CLOSE, WM_COMMAND, WM_DESTROY});
		::SendMessageA(top, WM_SYSCOMMAND, 16, 0);
	}

	Case("syscommand/close-window");
	{
		Watch w;
		w.Only({WM_CLOSE, WM_DESTROY, WM_NCDESTROY});
		::SendMessageA(top, WM_CLOSE, 0, 0);
	}
	Fact("IsWindow(top)", Bool(::IsWindow(top)));
	::DestroyWindow(dlg);
	return Finish();
}
