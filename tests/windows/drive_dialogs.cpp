// kolvane-drive-dials STATES NAME: run beside KolvaneCtrlDemo.exe under Wine (or on Windows).
// Gives the running demo the input of state NAME (the host script commands that lead to it from
// the state before) as real input through SendInput, at client coordinates of the named controls,
// as the stand-in's host does with the same script; then waits until the program shows the state
// (the dials' positions, the focus and the capture as the states file says), has painted, and is
// idle again, and prints where the main dialog and its dials are on the screen:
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

#include "dial_states.h"

namespace {

struct KeyName
{
	const char* name;
	WORD vk;
	bool extended; // keys of the extended block, as a keyboard reports them
};

const KeyName kKeys[] = {
	{"VK_TAB", VK_TAB, false}, {"VK_RETURN", VK_RETURN, false}, {"VK_ESCAPE", VK_ESCAPE, false},
	{"VK_SPACE", VK_SPACE, false}, {"VK_PRIOR", VK_PRIOR, true}, {"VK_NEXT", VK_NEXT, true},
	{"VK_END", VK_END, true}, {"VK_HOME", VK_HOME, true}, {"VK_LEFT", VK_LEFT, true}, {"VK_UP", VK_UP, true},
	{"VK_RIGHT", VK_RIGHT, true}, {"VK_DOWN", VK_DOWN, true}, {"VK_SHIFT", VK_SHIFT, false},
	{"VK_MENU", VK_MENU, false},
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

// One host script command; false with a reason when it cannot be given.
bool Give(HWND main, const std::string& line, std::string& why)
{
	std::istringstream words(line);
	std::string command;
	words >> command;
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
	HWND target = id == 0 ? main : ::GetDlgItem(main, id);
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

int ControlId(HWND main, HWND hWnd)
{
	return hWnd == NULL ? 0 : ::GetParent(hWnd) == main ? ::GetDlgCtrlID(hWnd) : -1;
}

Seen Look(HWND main)
{
	Seen seen;
	const int ids[2] = {IDC_ANGLE_DIAL, IDC_TUNER_DIAL};
	for (int d = 0; d < 2; ++d)
	{
		DWORD_PTR pos = 0;
		::SendMessageTimeoutA(::GetDlgItem(main, ids[d]), TBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 1000, &pos);
		seen.pos[d] = static_cast<int>(static_cast<LONG_PTR>(pos));
	}
	GUITHREADINFO gui = {};
	gui.cbSize = sizeof gui;
	if (::GetGUIThreadInfo(::GetWindowThreadProcessId(main, NULL), &gui))
		seen.focus = ControlId(main, gui.hwndFocus), seen.capture = ControlId(main, gui.hwndCapture);
	return seen;
}

bool Shows(const Seen& seen, const dialstates::State& s)
{
	return seen.pos[0] == s.dials[0].pos && seen.pos[1] == s.dials[1].pos && seen.focus == s.focus &&
		   seen.capture == s.capture;
}

bool Painted(HWND main)
{
	const int ids[2] = {IDC_ANGLE_DIAL, IDC_TUNER_DIAL};
	for (int id : ids)
		if (::GetUpdateRect(::GetDlgItem(main, id), NULL, FALSE))
			return false;
	return !::GetUpdateRect(main, NULL, FALSE);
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
		std::fprintf(stderr, "usage: kolvane-drive-dials STATES NAME\n");
		return 2;
	}
	auto states = dialstates::LoadOrSay(argv[1], "drive-dials");
	if (!states)
		return 2;
	const dialstates::State* state = nullptr;
	for (const dialstates::State& s : *states)
		if (s.name == argv[2])
			state = &s;
	if (!state)
	{
		std::fprintf(stderr, "drive-dials: no state '%s' in %s\n", argv[2], argv[1]);
		return 2;
	}

	HWND main = NULL;
	for (int i = 0; i < 300 && !(main = ::FindWindowA(NULL, "KolvaneCtrlDemo")); ++i)
		::Sleep(100);
	if (!main)
	{
		std::fprintf(stderr, "drive-dials: no main dialog\n");
		return 1;
	}
	// Keys go to the foreground window's focus, as on the stand-in to the active window's.
	if (::GetForegroundWindow() != main)
		::SetForegroundWindow(main);
	for (const std::string& line : state->input)
	{
		std::string why;
		if (!Give(main, line, why))
		{
			std::fprintf(stderr, "drive-dials: %s: '%s': %s\n", state->name.c_str(), line.c_str(), why.c_str());
			return 1;
		}
	}
	Seen seen;
	bool reached = false;
	for (int i = 0; i < 500 && !(reached = Shows(seen = Look(main), *state) && Painted(main)); ++i)
		::Sleep(20);
	if (!reached)
	{
		std::fprintf(stderr,
			"drive-dials: state '%s' not reached: angle %d (expected %d), tuner %d (expected %d), focus %d "
			"(expected %d), capture %d (expected %d)%s\n",
			state->name.c_str(), seen.pos[0], state->dials[0].pos, seen.pos[1], state->dials[1].pos, seen.focus,
			state->focus, seen.capture, state->capture, Painted(main) ? "" : ", not painted");
		return 1;
	}
	// Once the program takes a sent message it has finished the input before; then Wine copies
	// the painted window to the X server.
	DWORD_PTR ignored;
	::SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
	::Sleep(300);

	PrintRect("client", main, true);
	for (const dialstates::DialShows& d : state->dials)
		PrintRect(("dial " + std::to_string(d.id)).c_str(), ::GetDlgItem(main, d.id), false);
	return 0;
}
