// Mouse capture: while a window holds it, every pointer message comes to that window, also from
// outside it, in its client coordinates.
#include "user/wm_state.h"

using namespace w32;
using namespace w32::user;

extern "C" {

// The window that held the capture gets WM_CAPTURECHANGED with the new holder in lParam, also
// when it takes the capture again (then naming itself). A disabled window takes it as any other.
HWND WINAPI SetCapture(HWND hWnd) {
  State &s = S();
  HWND old = s.capture;
  Window *w = W(hWnd);
  if (hWnd && !w) return nullptr;
  s.capture = hWnd;
  if (old && W(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, LPARAM(hWnd));
  return W(old) ? old : nullptr;
}

BOOL WINAPI ReleaseCapture(void) {
  State &s = S();
  HWND old = s.capture;
  s.capture = nullptr;
  if (old && W(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND WINAPI GetCapture(void) { return S().capture; }

} // extern "C"
