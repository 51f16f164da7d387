// A realised font: one FreeType face at one pixel size, its metrics and its cached glyphs.
#pragma once

#include "win32/gdi.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace w32::gdi {

struct Glyph {
  int advance = 0;        // pixels to the next pen position
  int left = 0, top = 0;  // bitmap offset from the pen position on the baseline (top: upwards)
  int width = 0, height = 0;
  // A bit per pixel, rows of `pitch` bytes, the leftmost pixel in the highest bit: a glyph of the
  // largest size takes half a megabyte, not four.
  int pitch = 0;
  std::vector<uint8_t> bits;
  bool Ink(int x, int y) const { return (bits[size_t(y) * size_t(pitch) + size_t(x >> 3)] >> (7 - (x & 7))) & 1; }
};

// The slant of a synthesised italic, about 12 degrees: columns per row, in 1/65536.
constexpr long kItalicShear = 0x366A;

// What GetTextMetrics reports, beyond the cell: the defaults are those of a TrueType face.
struct FaceMetrics {
  int ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
  int aveCharWidth = 0, maxCharWidth = 0;
  int underlineOffset = 1, underlineThickness = 1; // below the baseline
  int strikeOffset = 3;                            // above the baseline
  int weight = 0;   // 0: the weight asked for
  int overhang = 0; // extra width a synthesised bold or italic string has past its extent
  int charset = -1; // -1: the character set asked for
  BYTE firstChar = 0x1E, lastChar = 0xFF, defaultChar = 0x1F, breakChar = 0x20;
  BYTE pitchAndFamily = TMPF_FIXED_PITCH | TMPF_VECTOR | TMPF_TRUETYPE | FF_SWISS;
  int aspectX = 96, aspectY = 96;
};

// What the font mapper chose for a LOGFONT.
struct FaceRequest {
  std::string file;
  int index = 0;
  long em26_6 = 0; // em size in 1/64 pixel
  long cellHeight = 0; // positive lfHeight: the cell height asked for (0 when the em size is given)
  bool raster = false; // a Windows bitmap (FNT) font: `index` is the size, drawn `scale` times
  int scale = 1;
  bool synthBold = false, synthItalic = false;
  bool operator<(const FaceRequest &o) const;
};

class FontFace {
public:
  // nullptr when the file cannot be opened as a font.
  static std::shared_ptr<FontFace> Open(const FaceRequest &req);
  ~FontFace();

  const FaceMetrics &Metrics() const { return metrics_; }
  const Glyph &Get(uint8_t ch); // rasterised once, then served from the cache

private:
  FontFace() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  FaceMetrics metrics_;
  std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

// The mapper: the classic bitmap faces, substitutes for the other Windows faces, then fontconfig's
// best match. nullptr when no font can be found at all.
std::shared_ptr<FontFace> MapFont(const LOGFONTA &lf);

} // namespace w32::gdi
