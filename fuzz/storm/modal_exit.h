// What a person does to leave a modal loop that waits for input: let go of a held button, press
// Escape, close the window.
#pragma once

#include <windows.h>

namespace storm {

// Releases a mouse button that is held down, at the pointer; false when none is.
bool ReleaseHeldButton();
// Presses and releases Escape.
void PressEscape();
// Asks the window to close, as its close box does.
void AskToClose(HWND hwnd);

} // namespace storm
