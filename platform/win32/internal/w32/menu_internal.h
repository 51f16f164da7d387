// The system menu as a pop-up, for the window manager's caption icon and Alt+Space.
#pragma once

#include "win32/types.h"

namespace w32 {

// Opens the window's system menu at a screen point and runs it modally; a chosen entry is posted
// to the window as WM_SYSCOMMAND. Opened from the keyboard, its first entry starts highlighted.
// Implemented with the menus (user module, menu files).
void ShowSystemMenu(HWND hwnd, POINT screen, bool byKeyboard);

} // namespace w32
