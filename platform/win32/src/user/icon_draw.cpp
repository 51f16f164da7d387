// DrawIcon and DrawIconEx: the AND mask goes on with SRCAND and the colour image with
// SRCINVERT, through ordinary bitmaps and BitBlt, so the DC's origin and clip apply as to any
// other drawing.
#include "icon_object.h"

#include <windows.h>

#include "w32/gdi_internal.h"

namespace {

// A 32-bit bitmap of cx x cy holding the icon's mask (white where the screen shows through) or
// its colours, scaled to the size by the nearest pixel.
HBITMAP MakePlane(const w32::icon::Icon &icon, int cx, int cy, bool mask) {
  HBITMAP bmp = CreateBitmap(cx, cy, 1, 32, nullptr);
  w32::SurfaceView view = w32::gdi::BitmapPixels(bmp);
  if (!view.Valid()) {
    if (bmp) DeleteObject(bmp);
    return nullptr;
  }
  for (int y = 0; y < cy; ++y) {
    int sy = int(int64_t(y) * icon.height / cy);
    uint32_t *row = view.Row(y);
    for (int x = 0; x < cx; ++x) {
      size_t p = size_t(sy) * icon.width + size_t(int64_t(x) * icon.width / cx);
      row[x] = mask ? (icon.mask[p] ? 0xFFFFFF : 0) : icon.color[p];
    }
  }
  return bmp;
}

} // namespace

extern "C" BOOL WINAPI DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth,
                                  UINT istepIfAniCur, HBRUSH hbrFlickerFreeDraw, UINT diFlags) {
  const w32::icon::Icon *icon = w32::icon::Get(hIcon);
  if (!icon || !hdc) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  int standard = icon->isIcon ? w32::icon::kIconSize : w32::icon::kCursorSize;
  int cx = cxWidth > 0 ? cxWidth : (diFlags & DI_DEFAULTSIZE) ? standard : icon->width;
  int cy = cyWidth > 0 ? cyWidth : (diFlags & DI_DEFAULTSIZE) ? standard : icon->height;
  if (cx > 4096 || cy > 4096) return FALSE;
  bool drawMask = diFlags & DI_MASK, drawImage = diFlags & DI_IMAGE;
  if (!drawMask && !drawImage) return TRUE;

  if (hbrFlickerFreeDraw) { // the background first, as the off-screen form would show it
    HGDIOBJ oldBrush = SelectObject(hdc, hbrFlickerFreeDraw);
    PatBlt(hdc, xLeft, yTop, cx, cy, PATCOPY);
    SelectObject(hdc, oldBrush);
  }
  HDC mem = CreateCompatibleDC(hdc);
  if (!mem) return FALSE;
  BOOL ok = TRUE;
  // Both planes: mask with SRCAND, then image with SRCINVERT; one plane alone is copied.
  if (drawMask) {
    HBITMAP plane = MakePlane(*icon, cx, cy, true);
    HGDIOBJ old = plane ? SelectObject(mem, plane) : nullptr;
    ok = plane && BitBlt(hdc, xLeft, yTop, cx, cy, mem, 0, 0, drawImage ? SRCAND : SRCCOPY);
    if (plane) {
      SelectObject(mem, old);
      DeleteObject(plane);
    }
  }
  if (ok && drawImage) {
    HBITMAP plane = MakePlane(*icon, cx, cy, false);
    HGDIOBJ old = plane ? SelectObject(mem, plane) : nullptr;
    ok = plane && BitBlt(hdc, xLeft, yTop, cx, cy, mem, 0, 0, drawMask ? SRCINVERT : SRCCOPY);
    if (plane) {
      SelectObject(mem, old);
      DeleteObject(plane);
    }
  }
  DeleteDC(mem);
  return ok;
}

// At the standard icon size, as the real one draws.
extern "C" BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon) {
  return DrawIconEx(hDC, X, Y, hIcon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}
