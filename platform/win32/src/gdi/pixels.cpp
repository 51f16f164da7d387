// Single pixels, pattern fills and bit-block transfers.
#include "gdi/raster.h"

#include <cstring>

using namespace w32;
using namespace w32::gdi;

namespace {

// Normalises a rectangle given by origin and (possibly negative) extents. A negative extent
// reaches back from the origin and keeps it: x 12, width -3 covers columns 10 to 12.
RECT FromExtent(int64_t x, int64_t y, int64_t w, int64_t h) {
  if (w < 0) x += w + 1, w = -w;
  if (h < 0) y += h + 1, h = -h;
  return RECT{ClampLong(x), ClampLong(y), ClampLong(x + w), ClampLong(y + h)};
}

// A source pixel as the destination sees it: black-and-white sources take the destination's text
// colour for black and its background colour for white; colour sources going into black and white
// become white where they match the source's background colour and black elsewhere.
struct Converter {
  enum { None, MonoToColor, ColorToMono } kind = None;
  uint32_t fg = 0, bg = 0, srcBk = 0;
  uint32_t operator()(uint32_t s) const {
    switch (kind) {
    case MonoToColor: return (s & 0xFFFFFF) ? bg : fg;
    case ColorToMono: return (s & 0xFFFFFF) == srcBk ? 0xFFFFFF : 0;
    default: return s;
    }
  }
};

// Any DC, any clip.
[[gnu::noinline]] BOOL SetPixelSlow(HDC hdc, int x, int y, COLORREF color) {
  Dc *dc = GetDc(hdc);
  if (!dc) return FALSE;
  int64_t sx = x + dc->OffX(), sy = y + dc->OffY();
  if (!FitsLong(sx) || !FitsLong(sy) || !InClip(*dc, LONG(sx), LONG(sy))) return FALSE;
  dc->surface.Row(int(sy))[sx] = dc->Pixel(color);
  return TRUE;
}

} // namespace

extern "C" {

// Pixels outside the clip or the bitmap are not written: SetPixel answers CLR_INVALID, SetPixelV FALSE.
// The last DC used, a colour one with a rectangular clip, answers inline; everything else takes
// the full path.
BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color) {
  const Dc::PixelFast &f = g_lastDc.fast;
  if (hdc && hdc == g_lastDc.handle && f.ok) {
    // Unsigned differences: one compare per axis tests both edges.
    if (uint32_t(x) - f.left >= f.width || uint32_t(y) - f.top >= f.height) return FALSE;
    *f.At(x, y) = PixelFromColor(color & 0x00FFFFFF);
    return TRUE;
  }
  return SetPixelSlow(hdc, x, y, color);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  if (!SetPixelV(hdc, x, y, color)) return CLR_INVALID;
  return ColorFromPixel(GetDc(hdc)->Pixel(color));
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  Dc *dc = GetDc(hdc);
  if (!dc) return CLR_INVALID;
  int64_t sx = x + dc->OffX(), sy = y + dc->OffY();
  if (!FitsLong(sx) || !FitsLong(sy) || !InClip(*dc, LONG(sx), LONG(sy))) return CLR_INVALID;
  return ColorFromPixel(dc->surface.Row(int(sy))[sx] & 0xFFFFFF);
}

// Raster operations with the selected brush and the destination (no source).
BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  Dc *dc = GetDc(hdc);
  uint8_t code = RopCode(rop);
  if (!dc || RopUsesSource(code)) return FALSE;
  uint32_t p = 0;
  if (RopUsesPattern(code) && !BrushPixel(*dc, p)) return TRUE; // the null brush paints nothing
  RECT r = ToSurface(*dc, FromExtent(x, y, w, h));
  if (code == 0xF0) {
    FillRectSurface(*dc, r, p);
    return TRUE;
  }
  ForEachClipped(*dc, r, [&](const RECT &c) {
    for (LONG yy = c.top; yy < c.bottom; ++yy) {
      uint32_t *row = dc->surface.Row(yy);
      for (LONG xx = c.left; xx < c.right; ++xx) row[xx] = ApplyRop3(code, p, 0, row[xx]);
    }
  });
  return TRUE;
}

// Copies clip by clip, row by row; the part of the rectangle whose source lies outside the source
// bitmap is left alone. Source and destination may be the same surface and may overlap.
BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  Dc *dst = GetDc(hdc);
  uint8_t code = RopCode(rop);
  if (!dst) return FALSE;
  if (!RopUsesSource(code)) return PatBlt(hdc, x, y, cx, cy, rop);
  Dc *src = GetDc(hdcSrc);
  if (!src) return FALSE;
  if (cx < 0 || cy < 0) return FALSE;
  uint32_t p = 0;
  if (RopUsesPattern(code) && !BrushPixel(*dst, p)) p = 0;

  RECT dr = ToSurface(*dst, RECT{x, y, ClampLong(int64_t(x) + cx), ClampLong(int64_t(y) + cy)});
  int64_t sx0 = x1 + src->OffX(), sy0 = y1 + src->OffY(); // source surface point of dr's top-left
  int64_t shiftX = sx0 - dr.left, shiftY = sy0 - dr.top;
  // Limit to where the source exists: a memory DC's bitmap, a window DC's visible part.
  RECT srcBounds = src->memory ? RECT{0, 0, src->surface.width, src->surface.height} : src->baseClip.Box();
  RECT srcInDst{ClampLong(srcBounds.left - shiftX), ClampLong(srcBounds.top - shiftY),
                ClampLong(srcBounds.right - shiftX), ClampLong(srcBounds.bottom - shiftY)};
  dr = Intersection(dr, srcInDst);
  if (IsEmpty(dr) || !src->surface.Valid()) return TRUE;

  Converter conv;
  if (src->mono && !dst->mono) {
    conv.kind = Converter::MonoToColor;
    conv.fg = dst->Pixel(dst->st.textColor);
    conv.bg = dst->Pixel(dst->st.bkColor);
  } else if (!src->mono && dst->mono) {
    conv.kind = Converter::ColorToMono;
    conv.srcBk = src->Pixel(src->st.bkColor);
  }
  bool sameSurface = src->surface.pixels == dst->surface.pixels;
  bool bottomUp = sameSurface && shiftY < 0;

  if (code == 0xCC && conv.kind == Converter::None && !sameSurface) {
    // A plain copy between two surfaces, as double buffering does it: a row at a time.
    const ptrdiff_t dstStride = dst->surface.stride, srcStride = src->surface.stride;
    ForEachClipped(*dst, dr, [&](const RECT &c) {
      const size_t bytes = size_t(c.right - c.left) * sizeof(uint32_t);
      uint32_t *d = dst->surface.Row(c.top) + c.left;
      const uint32_t *s = src->surface.Row(int(c.top + shiftY)) + (c.left + shiftX);
      for (LONG y = c.top; y < c.bottom; ++y, d += dstStride, s += srcStride) std::memmove(d, s, bytes);
    });
    return TRUE;
  }

  ForEachClipped(*dst, dr, [&](const RECT &c) {
    LONG w = c.right - c.left;
    for (LONG k = 0; k < c.bottom - c.top; ++k) {
      LONG yy = bottomUp ? c.bottom - 1 - k : c.top + k;
      uint32_t *d = dst->surface.Row(yy) + c.left;
      const uint32_t *s = src->surface.Row(int(yy + shiftY)) + (c.left + shiftX);
      if (code == 0xCC && conv.kind == Converter::None) { // within one surface: may overlap
        std::memmove(d, s, size_t(w) * sizeof(uint32_t));
        continue;
      }
      if (sameSurface && shiftX < 0) {
        for (LONG i = w - 1; i >= 0; --i) d[i] = ApplyRop3(code, p, conv(s[i]), d[i]);
      } else {
        for (LONG i = 0; i < w; ++i) d[i] = ApplyRop3(code, p, conv(s[i]), d[i]);
      }
    }
  });
  return TRUE;
}

} // extern "C"
