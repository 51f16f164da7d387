// Window regions: the shape of a window, in window coordinates. Once set, the region belongs to
// the window system, which deletes it when it is replaced and when the window is destroyed.
#include "user/wm_state.h"
#include "w32/gdi_internal.h"

using namespace w32;
using namespace w32::user;

extern "C" {

// Returns nonzero on success; a handle that is not a region is refused and stays the caller's.
int WINAPI SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw) {
  Window *w = CheckedW(hWnd);
  if (!w) return 0;
  if (hRgn && !gdi::RegionFromHandle(hRgn)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (hRgn == w->windowRgn) return 1;
  HRGN old = w->windowRgn;
  w->windowRgn = hRgn;
  if (old) DeleteObject(old);
  GeometryChanged();
  if (bRedraw && IsShown(w)) {
    if (w->parent) InvalidateBeneath(hWnd, w->rect);
    InvalidateWindowArea(hWnd, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    if (!w->parent) MarkDirty(w, RECT{0, 0, w->surface.width, w->surface.height});
  }
  return 1;
}

// Copies the window region into the caller's region; ERROR when the window has none.
int WINAPI GetWindowRgn(HWND hWnd, HRGN hRgn) {
  Window *w = W(hWnd);
  if (!w || !w->windowRgn || !hRgn) return ERROR;
  return CombineRgn(hRgn, w->windowRgn, nullptr, RGN_COPY);
}

} // extern "C"
