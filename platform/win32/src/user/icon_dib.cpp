// Icon and cursor images as resources hold them: a BITMAPINFOHEADER whose height counts both
// masks, the palette, the colour bits and the AND mask, rows from the bottom up.
#include "icon_object.h"

namespace w32::icon {
namespace {
// Decodes one resource image into the layout of the Icon struct. ParseDib first works out where
// the palette, colour bits and AND mask start and checks that they fit in the given size, and only
// then copies pixel by pixel, turning the bottom-up rows top-down. The little-endian readers build
// values from single bytes, so the data may lie at any address.
uint32_t Rd16(const unsigned char *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Rd32(const unsigned char *p) { return Rd16(p) | Rd16(p + 2) << 16; }
} // namespace

// Writes to out only after the checks have passed, so a rejected image leaves it as it was.
// Hotspot, kind and module are left to the caller.
bool ParseDib(const unsigned char *data, size_t size, Icon &out) {
  if (!data || size < 40) return false;
  uint32_t headerSize = Rd32(data);
  int32_t width = int32_t(Rd32(data + 4)), fullHeight = int32_t(Rd32(data + 8));
  uint32_t planes = Rd16(data + 12), bpp = Rd16(data + 14), compression = Rd32(data + 16), used = Rd32(data + 32);
  if (headerSize < 40 || headerSize > size || planes != 1 || compression != 0) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  if (width <= 0 || width > 256 || fullHeight <= 0 || fullHeight > 512 || fullHeight % 2) return false;
  int height = fullHeight / 2;
  // A zero count means the full palette, so 4 bits per pixel gives 16 entries; with 24 or 32 bits
  // the entries are merely skipped.
  size_t colors = bpp <= 8 ? (used ? used : size_t(1) << bpp) : used;
  if (bpp <= 8 && colors > (size_t(1) << bpp)) return false;
  size_t xorStride = ((size_t(width) * bpp + 31) / 32) * 4, andStride = ((size_t(width) + 31) / 32) * 4;
  size_t paletteAt = headerSize, xorAt = paletteAt + colors * 4, andAt = xorAt + xorStride * height;
  bool hasAnd = andAt + andStride * height <= size;
  if (xorAt + xorStride * height > size || (!hasAnd && bpp != 32)) return false;

  out.width = width;
  out.height = height;
  out.color.assign(size_t(width) * height, 0);
  out.mask.assign(size_t(width) * height, 0);
  out.alpha.clear();
  bool anyAlpha = false;
  std::vector<uint8_t> alpha(size_t(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    const unsigned char *row = data + xorAt + xorStride * size_t(height - 1 - y);
    const unsigned char *mrow = data + andAt + andStride * size_t(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      uint32_t rgb = 0;
      if (bpp <= 8) {
        size_t bit = size_t(x) * bpp;
        // The leftmost pixel sits in the high bits: at 4 bits per pixel, x = 1 gives bit 4 and
        // shift 0, the low half of byte 0.
        uint32_t idx = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        if (idx < colors) {
          const unsigned char *q = data + paletteAt + idx * 4;
          rgb = uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
        }
      } else {
        const unsigned char *q = row + size_t(x) * (bpp / 8);
        rgb = uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
        if (bpp == 32) {
          alpha[size_t(y) * width + x] = q[3];
          anyAlpha = anyAlpha || q[3];
        }
      }
      size_t p = size_t(y) * width + x;
      out.color[p] = rgb;
      if (hasAnd) out.mask[p] = (mrow[x / 8] >> (7 - x % 8)) & 1;
    }
  }
  // Alpha that is zero throughout counts as absent, or the whole image would vanish.
  if (anyAlpha) {
    out.alpha = std::move(alpha);
    if (!hasAnd)
      for (size_t p = 0; p < out.mask.size(); ++p) out.mask[p] = out.alpha[p] == 0;
  }
  return true;
}

} // namespace w32::icon
