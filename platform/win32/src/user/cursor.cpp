// The pointer: its position and the cursor shown.
#include "user/wm_state.h"

using namespace w32;
using namespace w32::user;

extern "C" {

// Returns the previous cursor; the host shows the new one.
HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  HCURSOR old = S().cursor;
  if (cursor != old) {
    S().cursor = cursor;
    Host().SetCursor(cursor);
  }
  return old;
}

HCURSOR WINAPI GetCursor(void) { return S().cursor; }

// The last position the host reported, in screen coordinates.
BOOL WINAPI GetCursorPos(LPPOINT p) {
  if (!p) return FALSE;
  *p = S().cursorPos;
  return TRUE;
}

// Bit 15 set while the key is down; bit 0 toggles with each press.
SHORT WINAPI GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  BYTE k = S().keys[vk];
  return SHORT(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

SHORT WINAPI GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  return SHORT((S().keys[vk] & 0x80) ? 0x8000 : 0);
}

BOOL WINAPI MessageBeep(UINT type) {
  Host().Beep(type);
  return TRUE;
}

} // extern "C"
