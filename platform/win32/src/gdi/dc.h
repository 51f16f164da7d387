// Device contexts: what they draw into, their selected objects, attributes and clipping.
#pragma once

#include "gdi/objects.h"

#include <cstdint>
#include <vector>

namespace w32::gdi {

// Attributes that SaveDC keeps and RestoreDC puts back.
struct DcState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr; // memory DCs only
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  bool hasUserClip = false;
  Region userClip; // device coordinates (relative to the DC's own origin)
};

struct Dc : Recycled<Dc> {
  bool memory = true;
  HWND hwnd = nullptr;
  SurfaceView surface;      // where pixels go (the selected bitmap, or the window's top-level surface)
  bool mono = false;        // the selected bitmap is black and white
  POINT deviceOrigin{0, 0}; // device (0,0) in surface pixels
  Region baseClip;          // surface pixels: the window's visible part, or the whole bitmap
  DcState st;
  std::vector<DcState> saved;

  // Effective clip in surface pixels, recomputed whenever its inputs change.
  Region clip;
  RECT clipBox{0, 0, 0, 0};
  bool clipIsRect = false;

  // The single-pixel fast path: a rectangular clip in logical coordinates and the address of the
  // logical origin, so that a pixel costs two compares and a store. Refreshed with the clip.
  struct PixelFast {
    bool ok = false; // a colour surface and a rectangular clip whose logical left and top fit an int
    uint32_t left = 0, top = 0, width = 0, height = 0;
    int64_t stride = 0;
    // Where logical (0, 0) would lie, as a plain number: it may be outside the surface, so it is
    // only turned into a pointer after the clip test.
    uintptr_t origin = 0;
    uint32_t *At(int x, int y) const {
      return reinterpret_cast<uint32_t *>(origin + uintptr_t(int64_t(y) * stride + x) * sizeof(uint32_t));
    }
  } fast;

  // Logical -> surface offset (MM_TEXT: a pure translation).
  int64_t OffX() const { return int64_t(deviceOrigin.x) - st.windowOrg.x + st.viewportOrg.x; }
  int64_t OffY() const { return int64_t(deviceOrigin.y) - st.windowOrg.y + st.viewportOrg.y; }
  void UpdateClip(); // also refreshes the fast path
  void UpdateFast(); // after the origins change; also refreshes the last DC's copy
  // The pixel a colour becomes on this DC's surface (inline: single-pixel calls pay for every call).
  uint32_t Pixel(COLORREF c) const { return mono ? MonoPixel(c) : PixelFromColor(c & 0x00FFFFFF); }
  static uint32_t MonoPixel(COLORREF c);

private:
  PixelFast ComputeFast() const;
};

inline int RegionKind(const Region &r) {
  return r.Empty() ? NULLREGION : r.SingleRect() ? SIMPLEREGION : COMPLEXREGION;
}

HandleTable<Dc> &Dcs();

// The last DC looked up answers without a table walk; the check is inline because SetPixelV and
// friends look their DC up once per pixel. It carries a copy of that DC's fast path, so a pixel
// reads one cache line and follows no pointer.
struct LastDc {
  HDC handle = nullptr;
  Dc *dc = nullptr;
  Dc::PixelFast fast;
};
extern LastDc g_lastDc;
Dc *LookUpDc(HDC h);
inline Dc *GetDc(HDC h) { return h && h == g_lastDc.handle ? g_lastDc.dc : LookUpDc(h); }

// Selects the surface of a memory DC's bitmap (after SelectObject or a restore).
void AttachBitmapSurface(Dc &dc, HBITMAP bmp);

} // namespace w32::gdi
