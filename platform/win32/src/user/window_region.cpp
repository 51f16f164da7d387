// Window regions: the shape of a window, in window coordinates. Once set, the region belongs to
// the window system, which deletes it when it is replaced and when the window is destroyed.
#include "user/wm_state.h"
#include "w32/gdi_internal.h"

using namespace w32;
using namespace w32::user;

extern "C" {

// Returns nonzero on success; a handle that is not a region is refused and stays the caller's.
// The new shape is a frame change: SetWindowPos with SWP_FRAMECHANGED (and SWP_NOREDRAW unless
// bRedraw) sends the position messages and WM_NCCALCSIZE, also when a window without a region is
// given none.
int WINAPI SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw) {
  Window *w = CheckedW(hWnd);
  if (!w) return 0;
  if (hRgn && !gdi::RegionFromHandle(hRgn)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (hRgn && hRgn == w->windowRgn) return 1;
  HRGN old = w->windowRgn;
  w->windowRgn = hRgn;
  if (old) DeleteObject(old);
  GeometryChanged();
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                   (bRedraw ? 0 : SWP_NOREDRAW));
  return 1;
}

// Copies the window region into the caller's region; ERROR when the window has none.
int WINAPI GetWindowRgn(HWND hWnd, HRGN hRgn) {
  Window *w = W(hWnd);
  if (!w || !w->windowRgn || !hRgn) return ERROR;
  return CombineRgn(hRgn, w->windowRgn, nullptr, RGN_COPY);
}

} // extern "C"
