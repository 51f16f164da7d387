// Window and viewport origins (text mapping mode only) and the clipping region.
#include "gdi/raster.h"
#include "w32/gdi_internal.h"

using namespace w32;
using namespace w32::gdi;

namespace {

BOOL SetOrigin(HDC hdc, POINT DcState::*field, int x, int y, LPPOINT prev) {
  Dc *dc = GetDc(hdc);
  if (!dc) return FALSE;
  if (prev) *prev = dc->st.*field;
  dc->st.*field = POINT{x, y};
  dc->UpdateFast();
  return TRUE;
}

BOOL GetOrigin(HDC hdc, POINT DcState::*field, LPPOINT out) {
  Dc *dc = GetDc(hdc);
  if (!dc || !out) return FALSE;
  *out = dc->st.*field;
  return TRUE;
}

} // namespace

extern "C" {

// Logical point p lands on device point p - window origin + viewport origin.
BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetOrigin(hdc, &DcState::windowOrg, x, y, lppt);
}
BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppoint) { return GetOrigin(hdc, &DcState::windowOrg, lppoint); }
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetOrigin(hdc, &DcState::viewportOrg, x, y, lppt);
}
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint) { return GetOrigin(hdc, &DcState::viewportOrg, lppoint); }

// The box of everything drawing may touch, in logical coordinates: for a memory DC the bitmap,
// for a paint DC the update region's box in client coordinates, cut down by any clip region.
int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
  Dc *dc = GetDc(hdc);
  if (!dc || !lprect) return ERROR;
  if (dc->clip.Empty()) {
    *lprect = RECT{0, 0, 0, 0};
    return NULLREGION;
  }
  int64_t ox = dc->OffX(), oy = dc->OffY();
  *lprect = RECT{ClampLong(dc->clipBox.left - ox), ClampLong(dc->clipBox.top - oy), ClampLong(dc->clipBox.right - ox),
                 ClampLong(dc->clipBox.bottom - oy)};
  return RegionKind(dc->clip);
}

// The region is copied, in device coordinates; NULL removes the clip region.
int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
  Dc *dc = GetDc(hdc);
  if (!dc) return ERROR;
  if (!hrgn) {
    dc->st.hasUserClip = false;
    dc->st.userClip = Region();
  } else {
    Region *r = RegionFromHandle(hrgn);
    if (!r) return ERROR;
    dc->st.hasUserClip = true;
    dc->st.userClip = *r;
  }
  dc->UpdateClip();
  return RegionKind(dc->clip);
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  Dc *dc = GetDc(hdc);
  if (!dc) return ERROR;
  int64_t dx = int64_t(dc->st.viewportOrg.x) - dc->st.windowOrg.x,
          dy = int64_t(dc->st.viewportOrg.y) - dc->st.windowOrg.y;
  Region r =
      Region::FromRect(RECT{ClampLong(left + dx), ClampLong(top + dy), ClampLong(right + dx), ClampLong(bottom + dy)});
  if (dc->st.hasUserClip)
    dc->st.userClip = dc->st.userClip.Intersect(r);
  else
    dc->st.userClip = r;
  dc->st.hasUserClip = true;
  dc->UpdateClip();
  return RegionKind(dc->clip);
}

} // extern "C"
