// The window menus (system menus) kept per window.
#pragma once

#include <windows.h>

namespace w32::menu {

// Greys the standard entries that do not apply to the window as it is now; done as it opens.
void UpdateSystemMenuStates(HWND hwnd, HMENU menu);

// Runs a pop-up menu modally at a screen point; the chosen command id, 0 for none. Opened from the
// keyboard (`selectFirst`), its first item starts highlighted.
UINT RunPopup(HMENU menu, UINT flags, int x, int y, HWND owner, bool selectFirst, bool &byMouse);

} // namespace w32::menu
