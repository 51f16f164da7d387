// kolvane-drive-dialogs STATES NAME: run beside KolvaneCtrlDemo.exe under Wine (or on Windows).
// Gives the running demo the input of state NAME (the host script commands that lead to it from
// the state before) as real input through SendInput, at client coordinates of the named controls
// of the active dialog (the about box while it is open, else the main dialog), as the stand-in's
// host does with the same script; a system command is posted to the active dialog, as the host
// posts it. Then waits until the program shows the state (the dials' positions in the main dialog,
// the focus and the capture as the states file says), has painted, and is idle again, and prints
// where the state's dialog (and the main dialog's dials) are on the screen:
//   client LEFT TOP W H
//   dial ID LEFT TOP W H
// Exits 1 when the state is not reached within 10 seconds, 2 on bad arguments.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "about_box.h"
#include "dialog_states.h"

namespace {

struct KeyName
{
	const char* name;
	WORD vk;
	bool extended; // keys of the extended block, as a keyboard reports them
};

const KeyName kKeys[] = {
	{"VK_TAB", VK_TAB, false},     {"VK_RETURN", VK_RETURN, false}, {"VK_ESCAPE", VK_ESCAPE, false},
	{"VK_SPACE", VK_SPACE, false}, {"VK_PRIOR", VK_PRIOR, true},    {"VK_NEXT", VK_NEXT, true},
	{"VK_END", VK_END, true},      {"VK_HOME", VK_HOME, true},      {"VK_LEFT", VK_LEFT, true},
	{"VK_UP", VK_UP, true},        {"VK_RIGHT", VK_RIGHT, true},    {"VK_DOWN", VK_DOWN, true},
	{"VK_SHIFT", VK_SHIFT, false}, {"VK_MENU", VK_MENU, false},
};

bool SendKey(const std::string& name, bool down, bool up)
{
	const KeyName* key = nullptr;
	for (const KeyName& k : kKeys)
		if (name == k.name)
			key = &k;
	if (!key)
		return false;
	INPUT in[2] = {};
	int n = 0;
	for (int pass = 0; pass < 2; ++pass)
	{
		if ((pass == 0 && !down) || (pass == 1 && !up))
			continue;
		in[n].type = INPUT_KEYBOARD;
		in[n].ki.wVk = key->vk;
		in[n].ki.wScan = static_cast<WORD>(::MapVirtualKeyA(key->vk, MAPVK_VK_TO_VSC));
		in[n].ki.dwFlags = (key->extended ? KEYEVENTF_EXTENDEDKEY : 0) | (pass == 1 ? KEYEVENTF_KEYUP : 0);
		++n;
	}
	return ::SendInput(n, in, sizeof(INPUT)) == static_cast<UINT>(n);
}

// Moves the pointer to a screen point, exactly: absolute input is in 1/65536 of the screen.
bool MovePointer(POINT to)
{
	const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
	INPUT in = {};
	in.type = INPUT_MOUSE;
	in.mi.dx = static_cast<LONG>((to.x * 65536LL + w - 1) / w);
	in.mi.dy = static_cast<LONG>((to.y * 65536LL + h - 1) / h);
	in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
	if (::SendInput(1, &in, sizeof in) != 1)
		return false;
	// Wine may report the pointer where it was for a moment.
	POINT at;
	for (int i = 0; i < 50; ++i, ::Sleep(20))
		if (::GetCursorPos(&at) && at.x == to.x && at.y == to.y)
			return true;
	return false;
}

bool Button(DWORD flag)
{
	INPUT in = {};
	in.type = INPUT_MOUSE;
	in.mi.dwFlags = flag;
	return ::SendInput(1, &in, sizeof in) == 1;
}

// The window the host's script commands address: the about box while it is open.
HWND Active(HWND main)
{
	HWND about = aboutbox::Find(main);
	return about ? about : main;
}

// One host script command; false with a reason when it cannot be given.
bool Give(HWND main, const std::string& line, std::string& why)
{
	std::istringstream words(line);
	std::string command;
	words >> command;
	if (command == "syscommand")
	{
		unsigned long code = 0;
		if (!(words >> code))
			return why = "expected 'syscommand N'", false;
		::PostMessageA(Active(main), WM_SYSCOMMAND, code, 0);
		return true;
	}
	if (command == "key" || command == "keydown" || command == "keyup")
	{
		std::string name;
		words >> name;
		if (!SendKey(name, command != "keyup", command != "keydown"))
			return why = "cannot press '" + name + "'", false;
		return true;
	}
	int id = 0;
	POINT pt = {0, 0};
	if (!(words >> id >> pt.x >> pt.y))
		return why = "expected '" + command + " ID X Y'", false;
	HWND window = Active(main);
	HWND target = id == 0 ? window : ::GetDlgItem(window, id);
	if (!target)
		return why = "no control " + std::to_string(id), false;
	::ClientToScreen(target, &pt);
	POINT at;
	// The pointer gets there first, then the button acts, as with the host's scripts.
	if (command == "move" || !::GetCursorPos(&at) || at.x != pt.x || at.y != pt.y)
		if (!MovePointer(pt))
			return why = "the pointer did not reach " + std::to_string(pt.x) + ", " + std::to_string(pt.y), false;
	if ((command == "down" || command == "click") && !Button(MOUSEEVENTF_LEFTDOWN))
		return why = "cannot press the button", false;
	if ((command == "up" || command == "click") && !Button(MOUSEEVENTF_LEFTUP))
		return why = "cannot release the button", false;
	return true;
}

struct Seen
{
	int pos[2] = {0, 0};
	int focus = -1, capture = -1;
};

int ControlId(HWND dialog, HWND hWnd)
{
	return hWnd == NULL ? 0 : ::GetParent(hWnd) == dialog ? ::GetDlgCtrlID(hWnd) : -1;
}

// What the state's dialog shows; the positions only in the main dialog.
Seen Look(HWND main, HWND dialog)
{
	Seen seen;
	if (dialog == main)
	{
		const int ids[2] = {IDC_ANGLE_DIAL, IDC_TUNER_DIAL};
		for (int d = 0; d < 2; ++d)
		{
			DWORD_PTR pos = 0;
			::SendMessageTimeoutA(::GetDlgItem(main, ids[d]), TBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 1000, &pos);
			seen.pos[d] = static_cast<int>(static_cast<LONG_PTR>(pos));
		}
	}
	GUITHREADINFO gui = {};
	gui.cbSize = sizeof gui;
	if (::GetGUIThreadInfo(::GetWindowThreadProcessId(main, NULL), &gui))
		seen.focus = ControlId(dialog, gui.hwndFocus), seen.capture = ControlId(dialog, gui.hwndCapture);
	return seen;
}

bool Shows(const Seen& seen, const dialogstates::State& s)
{
	const bool positions =
		s.window != dialogstates::Window::Main || (seen.pos[0] == s.dials[0].pos && seen.pos[1] == s.dials[1].pos);
	return positions && seen.focus == s.focus && seen.capture == s.capture;
}

bool Painted(HWND dialog)
{
	for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
		if (::GetUpdateRect(child, NULL, FALSE))
			return false;
	return !::GetUpdateRect(dialog, NULL, FALSE);
}

void PrintRect(const char* what, HWND hWnd, bool client)
{
	RECT r;
	if (client)
	{
		::GetClientRect(hWnd, &r);
		::MapWindowPoints(hWnd, NULL, reinterpret_cast<POINT*>(&r), 2);
	}
	else
		::GetWindowRect(hWnd, &r);
	std::printf("%s %d %d %d %d\n", what, int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top));
}

} // namespace

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: kolvane-drive-dialogs STATES NAME\n");
		return 2;
	}
	auto states = dialogstates::LoadOrSay(argv[1], "drive-dialogs");
	if (!states)
		return 2;
	const dialogstates::State* state = nullptr;
	for (const dialogstates::State& s : *states)
		if (s.name == argv[2])
			state = &s;
	if (!state)
	{
		std::fprintf(stderr, "drive-dialogs: no state '%s' in %s\n", argv[2], argv[1]);
		return 2;
	}

	HWND main = NULL;
	for (int i = 0; i < 300 && !(main = ::FindWindowA(NULL, "KolvaneCtrlDemo")); ++i)
		::Sleep(100);
	if (!main)
	{
		std::fprintf(stderr, "drive-dialogs: no main dialog\n");
		return 1;
	}
	// Keys go to the foreground window's focus, as on the stand-in to the active window's.
	if (::GetForegroundWindow() != Active(main))
		::SetForegroundWindow(Active(main));
	for (const std::string& line : state->input)
	{
		std::string why;
		if (!Give(main, line, why))
		{
			std::fprintf(stderr, "drive-dialogs: %s: '%s': %s\n", state->name.c_str(), line.c_str(), why.c_str());
			return 1;
		}
	}
	// The about box appears a moment after the system command that opens it.
	const bool about = state->window == dialogstates::Window::About;
	auto dialog = [&] { return about ? aboutbox::Find(main) : main; };
	Seen seen;
	bool reached = false;
	for (int i = 0; i < 500 && !(reached = dialog() && Shows(seen = Look(main, dialog()), *state) && Painted(dialog()));
	     ++i)
		::Sleep(20);
	if (!reached)
	{
		std::fprintf(
			stderr,
			"drive-dialogs: state '%s' not reached: %s%s, angle %d (expected %d), tuner %d (expected %d), focus %d "
			"(expected %d), capture %d (expected %d)%s\n",
			state->name.c_str(), dialogstates::WindowName(state->window), dialog() ? "" : " missing", seen.pos[0],
			state->dials[0].pos, seen.pos[1], state->dials[1].pos, seen.focus, state->focus, seen.capture,
			state->capture, dialog() && Painted(dialog()) ? "" : ", not painted");
		return 1;
	}
	// Once the program takes a sent message it has finished the input before; then Wine copies
	// the painted window to the X server.
	DWORD_PTR ignored;
	::SendMessageTimeoutA(dialog(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
	::Sleep(300);

	PrintRect("client", dialog(), true);
	if (!about)
		for (const dialogstates::DialShows& d : state->dials)
			PrintRect(("dial " + std::to_string(d.id)).c_str(), ::GetDlgItem(main, d.id), false);
	return 0;
}
