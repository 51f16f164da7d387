// A realised font: one FreeType face at one pixel size, its metrics and its cached glyphs.
#pragma once

#include "win32/gdi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace w32::gdi {

// The slant of a synthesised italic, about 12 degrees: columns per row, in 1/65536.
constexpr long kItalicShear = 0x366A;
// The columns a row of a sheared cell of `height` rows moves right: none at the bottom row, the
// overhang at the top.
inline int ShearAt(int height, int row) { return int((int64_t(height - 1 - row) * kItalicShear) >> 16); }

struct Glyph {
  int advance = 0;       // pixels to the next pen position
  int left = 0, top = 0; // bitmap offset from the pen position on the baseline (top: upwards)
  int width = 0, height = 0;
  // A bit per pixel, rows of `pitch` bytes, the leftmost pixel in the highest bit: a glyph of the
  // largest size takes half a megabyte, not four.
  int pitch = 0;
  std::vector<uint8_t> bits;
  // A bitmap font's glyph keeps its file's rows as runs of ink instead: a glyph scaled to
  // thousands of pixels is then as small as the file's, and is drawn only where it is seen.
  // Glyph row y shows file row (cellTop + y) / scale, each run [a, b) of it as the pixels
  // [a * scale + shift, b * scale + shift + overstrike), shift the row's shear less `inkLeft`.
  struct Scaled {
    int scale = 0; // 0: the glyph has bits
    int cellTop = 0, firstRow = 0, inkLeft = 0, overstrike = 0;
    int shearHeight = 0;                                // the sheared cell's height; 0 when upright
    std::vector<std::vector<std::pair<int, int>>> runs; // by file row, from firstRow
    int Shear(int cellY) const { return shearHeight ? ShearAt(shearHeight, cellY) : 0; }
  } scaled;

  bool Ink(int x, int y) const { return (bits[size_t(y) * size_t(pitch) + size_t(x >> 3)] >> (7 - (x & 7))) & 1; }
  // The first x in [x, end) of row y whose ink is not `ink`; end when there is none. Whole bytes
  // alike are stepped over at once.
  int RunEnd(int x, int end, int y, bool ink) const {
    const uint8_t *row = bits.data() + size_t(y) * size_t(pitch);
    const uint8_t same = ink ? 0xFF : 0x00;
    while (x < end) {
      if ((x & 7) == 0 && x + 8 <= end && row[x >> 3] == same) {
        x += 8;
        continue;
      }
      if (Ink(x, y) != ink) return x;
      ++x;
    }
    return end;
  }
  // Calls fn(from, to) for the runs of ink of row y within columns [x0, x1).
  template <class Fn> void ForEachRun(int y, int x0, int x1, Fn &&fn) const {
    if (scaled.scale) {
      const int cellY = scaled.cellTop + y, shift = scaled.Shear(cellY) - scaled.inkLeft;
      for (const auto &[a, b] : scaled.runs[size_t(cellY / scaled.scale - scaled.firstRow)]) {
        int from = std::max(x0, a * scaled.scale + shift),
            to = std::min(x1, b * scaled.scale + shift + scaled.overstrike);
        if (from < to) fn(from, to);
      }
      return;
    }
    for (int x = RunEnd(x0, x1, y, false); x < x1;) {
      int end = RunEnd(x, x1, y, true);
      fn(x, end);
      x = RunEnd(end, x1, y, false);
    }
  }
};

// What GetTextMetrics reports, beyond the cell: the defaults are those of a TrueType face.
struct FaceMetrics {
  int ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
  int aveCharWidth = 0, maxCharWidth = 0;
  int underlineOffset = 1, underlineThickness = 1; // below the baseline
  int strikeOffset = 3;                            // above the baseline
  int weight = 0;                                  // 0: the weight asked for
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
  long em26_6 = 0;     // em size in 1/64 pixel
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
  size_t GlyphBytes() const;    // what the glyphs rasterised so far hold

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
