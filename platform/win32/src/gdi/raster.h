// Clipped pixel writing shared by every drawing call. Coordinates named "surface" are pixels of
// the DC's surface; "logical" ones go through the DC's origins first.
#pragma once

#include "gdi/dc.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace w32::gdi {

inline bool FitsLong(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
inline LONG ClampLong(int64_t v) { return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : LONG(v); }

// A logical rectangle moved to surface pixels (clamped, never wrapping).
inline RECT ToSurface(const Dc &dc, const RECT &r) {
  int64_t ox = dc.OffX(), oy = dc.OffY();
  return RECT{ClampLong(r.left + ox), ClampLong(r.top + oy), ClampLong(r.right + ox), ClampLong(r.bottom + oy)};
}

inline RECT Intersection(const RECT &a, const RECT &b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
         a.bottom < b.bottom ? a.bottom : b.bottom};
  if (r.right <= r.left || r.bottom <= r.top) return RECT{0, 0, 0, 0};
  return r;
}
inline bool IsEmpty(const RECT &r) { return r.right <= r.left || r.bottom <= r.top; }

// Calls f(rect) for each part of a surface rectangle inside the clip.
template <class F> void ForEachClipped(const Dc &dc, const RECT &r, F &&f) {
  if (dc.clipIsRect) {
    RECT c = Intersection(r, dc.clipBox);
    if (!IsEmpty(c)) f(c);
    return;
  }
  if (IsEmpty(Intersection(r, dc.clipBox))) return;
  for (const RECT &q : dc.clip.Rects()) {
    if (q.top >= r.bottom) break;
    RECT c = Intersection(r, q);
    if (!IsEmpty(c)) f(c);
  }
}

inline bool InClip(const Dc &dc, LONG sx, LONG sy) {
  if (dc.clipIsRect)
    return sx >= dc.clipBox.left && sx < dc.clipBox.right && sy >= dc.clipBox.top && sy < dc.clipBox.bottom;
  return dc.clip.Contains(sx, sy);
}

// wchar_t is a 32-bit unit here, so the C library's wide fill (vectorised to the widest stores the
// processor has) fills a row of pixels in one call.
static_assert(sizeof(wchar_t) == sizeof(uint32_t), "rows are filled as wide characters");
inline void FillPixels(uint32_t *p, size_t n, uint32_t px) {
  std::wmemset(reinterpret_cast<wchar_t *>(p), wchar_t(px), n);
}

void FillRectSurface(Dc &dc, const RECT &r, uint32_t px);

// Pixels [x0, x1) of surface row y, clipped: a span of a shape, without building a rectangle
// (inline: shapes fill a span per row).
inline void FillRowSurface(Dc &dc, LONG y, LONG x0, LONG x1, uint32_t px) {
  if (!dc.clipIsRect) {
    if (x1 > x0) FillRectSurface(dc, RECT{x0, y, x1, y + 1}, px);
    return;
  }
  const RECT &c = dc.clipBox;
  if (y < c.top || y >= c.bottom) return;
  if (x0 < c.left) x0 = c.left;
  if (x1 > c.right) x1 = c.right;
  if (x1 > x0) FillPixels(dc.surface.Row(y) + x0, size_t(x1 - x0), px);
}
inline void FillRectLogical(Dc &dc, const RECT &r, uint32_t px) { FillRectSurface(dc, ToSurface(dc, r), px); }

// The ternary raster operation's result for pattern, source and destination pixels.
uint32_t ApplyRop3(uint8_t rop, uint32_t p, uint32_t s, uint32_t d);
inline uint8_t RopCode(DWORD rop) { return uint8_t((rop >> 16) & 0xFF); }
inline bool RopUsesPattern(uint8_t r) { return (r >> 4) != (r & 0x0F); }
inline bool RopUsesSource(uint8_t r) { return ((r >> 2) & 0x33) != (r & 0x33); }

// The pattern of the DC's brush; false for the null brush.
bool BrushPixel(const Dc &dc, uint32_t &px);

} // namespace w32::gdi
