#include "gdi/raster.h"

namespace w32::gdi {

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
