#include "gdi/raster.h"

#include <algorithm>
#include <cwchar>

namespace w32::gdi {

namespace {
// wchar_t is a 32-bit unit here, so the C library's wide fill (vectorised to the widest stores the
// processor has) fills a row of pixels in one call.
static_assert(sizeof(wchar_t) == sizeof(uint32_t), "rows are filled as wide characters");
void FillPixels(uint32_t *p, size_t n, uint32_t px) { std::wmemset(reinterpret_cast<wchar_t *>(p), wchar_t(px), n); }
} // namespace

void FillRectSurface(Dc &dc, const RECT &r, uint32_t px) {
  ForEachClipped(dc, r, [&](const RECT &c) {
    size_t w = size_t(c.right - c.left);
    if (ptrdiff_t(w) == dc.surface.stride) {
      // Whole rows of a packed surface are one run.
      FillPixels(dc.surface.Row(c.top), w * size_t(c.bottom - c.top), px);
      return;
    }
    for (LONG y = c.top; y < c.bottom; ++y) FillPixels(dc.surface.Row(y) + c.left, w, px);
  });
}

void FillRowSurface(Dc &dc, LONG y, LONG x0, LONG x1, uint32_t px) {
  if (!dc.clipIsRect) {
    if (x1 > x0) FillRectSurface(dc, RECT{x0, y, x1, y + 1}, px);
    return;
  }
  const RECT &c = dc.clipBox;
  if (y < c.top || y >= c.bottom) return;
  x0 = std::max(x0, c.left);
  x1 = std::min(x1, c.right);
  if (x1 > x0) FillPixels(dc.surface.Row(y) + x0, size_t(x1 - x0), px);
}

uint32_t ApplyRop3(uint8_t rop, uint32_t p, uint32_t s, uint32_t d) {
  switch (rop) {
  case 0x00: return 0;
  case 0xFF: return 0xFFFFFF;
  case 0xCC: return s;
  case 0xF0: return p;
  case 0x88: return s & d;
  case 0xEE: return s | d;
  case 0x66: return s ^ d;
  case 0x55: return ~d & 0xFFFFFF;
  case 0x5A: return p ^ d;
  default: break;
  }
  // Bit i of the code is the result for pattern bit i>>2, source bit (i>>1)&1, destination bit i&1.
  uint32_t res = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((rop >> i) & 1)) continue;
    res |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return res & 0xFFFFFF;
}

bool BrushPixel(const Dc &dc, uint32_t &px) {
  Brush *b = GetBrush(dc.st.brush);
  if (!b || b->style == BS_NULL) return false;
  px = dc.Pixel(b->color);
  return true;
}

} // namespace w32::gdi
