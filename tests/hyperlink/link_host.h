// A host for link tests: it records the beeps and cursors the platform asks for and, whenever a
// modal loop goes idle with a message box active, reads the box's caption, text, buttons and icon
// and presses OK. Beeps and boxes also go into one sequence, in the order they came.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "w32/host_backend.h"

#include <string>
#include <vector>

namespace linktest {

struct SeenBox
{
	std::string caption;
	std::string text;
	std::vector<std::string> buttons;
	HICON icon = nullptr; // the icon static's, if the box has one
};

class LinkHost : public w32::SilentHost
{
public:
	LinkHost() { w32::SetHostBackend(this); }
	~LinkHost() override { w32::SetHostBackend(nullptr); }

	std::vector<UINT> beeps;
	std::vector<SeenBox> boxes;
	std::vector<std::string> events; // "beep", "box", and whatever a test adds
	HCURSOR cursor = nullptr;

	void SetCursor(HCURSOR c) override { cursor = c; }
	void Beep(UINT type) override
	{
		beeps.push_back(type);
		events.push_back("beep");
	}

	void WaitForInput(int timeoutMs) override
	{
		if (timeoutMs == 0)
			return; // a poll: nothing to hand over
		HWND box = w32::ActiveTopLevel();
		char cls[64] = "";
		if (!box || !GetClassNameA(box, cls, sizeof cls) || std::string(cls) != "#32770")
		{
			ADD_FAILURE() << "a modal loop waits for input with no message box to close";
			if (box)
				PostMessageA(box, WM_CLOSE, 0, 0);
			return;
		}
		SeenBox seen;
		char text[2048];
		GetWindowTextA(box, text, sizeof text);
		seen.caption = text;
		for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
		{
			GetClassNameA(child, cls, sizeof cls);
			GetWindowTextA(child, text, sizeof text);
			bool isStatic = lstrcmpiA(cls, "Static") == 0;
			if (isStatic && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
				seen.icon = (HICON)SendMessageA(child, STM_GETICON, 0, 0);
			else if (isStatic && text[0])
				seen.text = text;
			if (lstrcmpiA(cls, "Button") == 0)
				seen.buttons.push_back(text);
		}
		boxes.push_back(seen);
		events.push_back("box");
		PostMessageA(box, WM_COMMAND, IDOK, 0);
	}
};

} // namespace linktest
