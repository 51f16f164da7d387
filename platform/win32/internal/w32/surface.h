// A view of 32-bit pixels, 0x00RRGGBB per pixel (the order of a 32-bit device-independent bitmap).
// Bitmaps and the top-level window surfaces own their storage; everything else passes views.
#pragma once

#include <cstddef>
#include <cstdint>

namespace w32 {

struct SurfaceView {
  uint32_t *pixels = nullptr;
  int width = 0;
  int height = 0;
  ptrdiff_t stride = 0; // in pixels
  uint32_t *Row(int y) const { return pixels + y * stride; }
  bool Valid() const { return pixels && width > 0 && height > 0; }
};

// COLORREF (0x00BBGGRR) <-> pixel (0x00RRGGBB).
inline uint32_t PixelFromColor(uint32_t cr) { return ((cr & 0xFF) << 16) | (cr & 0xFF00) | ((cr >> 16) & 0xFF); }
inline uint32_t ColorFromPixel(uint32_t px) { return ((px & 0xFF) << 16) | (px & 0xFF00) | ((px >> 16) & 0xFF); }

} // namespace w32
