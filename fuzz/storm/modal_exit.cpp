/*
 * Each function only posts input or a message and returns, so its effect comes once the caller's
 * message loop runs.
 */
#include "modal_exit.h"

#include "w32/host_backend.h"

namespace storm {

bool ReleaseHeldButton() {
  const int kButtonKeys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  for (int button = 0; button < 3; ++button) {
    // The high bit means held; the index is also the button number posted, so VK_RBUTTON goes out
    // as 1.
    if (!(::GetKeyState(kButtonKeys[button]) & 0x8000)) continue;
    w32::InputEvent up;
    up.kind = w32::InputEvent::ButtonUp;
    up.button = button;
    ::GetCursorPos(&up.screen);
    w32::PostInputEvent(up);
    return true;
  }
  return false;
}

void PressEscape() {
  for (w32::InputEvent::Kind kind : {w32::InputEvent::KeyDown, w32::InputEvent::KeyUp}) {
    w32::InputEvent key;
    key.kind = kind;
    key.vk = VK_ESCAPE;
    w32::PostInputEvent(key);
  }
}

void AskToClose(HWND hwnd) { ::PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); }

} // namespace storm
