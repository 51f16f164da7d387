// Windows bitmap fonts, read through FreeType's FNT driver, and what the real platform does with
// them as its documentation gives it:
// - size: "for all height comparisons, the font mapper looks for the largest font that does not
//   exceed the requested size". A bitmap font is scaled only by whole multiples of a size it has,
//   so those multiples count as sizes too (a size it has wins over an equal multiple); when every
//   size is larger than asked, the smallest is taken.
// - bold is synthesised by "expanding the spacing of each character and overstriking by an offset
//   value": one pixel, so every advance grows by one and the overhang is 1. Italic is synthesised by
//   shearing, and its overhang is "the amount the top of the font is sheared past the bottom".
// - underline and strikeout are drawn as lines. The documentation gives them no place; they lie
//   where the Windows build draws them under Wine: the underline on the first row below the
//   baseline, one pixel (a whole factor) thick, the strikeout at half the ascent above it.
#include "gdi/raster_face.h"

#include FT_WINFONTS_H

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace w32::gdi {

namespace {

// A damaged file may claim any number of faces; the classic fonts hold a handful of sizes.
constexpr long kMostSizes = 64;
// The largest side of a scaled glyph's cell, in pixels.
constexpr int64_t kMostScaledSide = 4096;

bool ValidHeader(const FT_WinFNT_HeaderRec &h) {
  return h.pixel_height > 0 && h.ascent <= h.pixel_height && h.internal_leading < h.pixel_height;
}

bool HeaderOf(FT_Face face, FT_WinFNT_HeaderRec &h) { return FT_Get_WinFNT_Header(face, &h) == 0 && ValidHeader(h); }

// Whether the file's glyph has ink at column x of a row.
bool SourceInk(const FT_Bitmap &bm, int row, int x) {
  const unsigned char *p = bm.buffer + ptrdiff_t(row) * bm.pitch;
  return bm.pixel_mode == FT_PIXEL_MODE_MONO ? (p[x >> 3] >> (7 - (x & 7))) & 1 : p[x] >= 128;
}

} // namespace

std::vector<RasterSize> RasterSizesOf(const std::string &file) {
  std::vector<RasterSize> sizes;
  FT_Library lib = FreeTypeLibrary();
  if (!lib) return sizes;
  long count = 1;
  for (long i = 0; i < std::min(count, kMostSizes); ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), i, &face) != 0) {
      if (i == 0) return sizes;
      continue;
    }
    if (i == 0) count = face->num_faces;
    FT_WinFNT_HeaderRec h{};
    if (HeaderOf(face, h))
      sizes.push_back(
          RasterSize{int(i), h.pixel_height, h.internal_leading, h.weight ? h.weight : FW_NORMAL, h.max_width});
    FT_Done_Face(face);
  }
  return sizes;
}

std::optional<RasterChoice> ChooseRasterSize(const std::vector<RasterSize> &sizes, LONG lfHeight) {
  // The default height is the outline faces' default character height.
  int64_t asked = lfHeight == 0 ? -12 : lfHeight;
  const bool cell = asked > 0;
  const int64_t want = std::min<int64_t>(cell ? asked : -asked, 2048);
  auto heightOf = [&](const RasterSize &s) { return cell ? s.cellHeight : s.cellHeight - s.internalLeading; };

  std::optional<RasterChoice> best, smallest;
  int64_t bestHeight = 0, smallestHeight = 0;
  for (const RasterSize &s : sizes) {
    const int64_t h = heightOf(s);
    if (h <= 0) continue;
    if (!smallest || h < smallestHeight) smallest = RasterChoice{s.index, 1, s.weight}, smallestHeight = h;
    if (h > want) continue;
    const int64_t most = std::max<int64_t>(1, kMostScaledSide / std::max(s.cellHeight, s.maxWidth));
    const int64_t scale = std::min(want / h, most), got = h * scale; // the largest multiple that fits
    if (!best || got > bestHeight || (got == bestHeight && scale < best->scale))
      best = RasterChoice{s.index, int(scale), s.weight}, bestHeight = got;
  }
  return best ? best : smallest;
}

// Bitmap fonts keep the character codes of their own code page (the FNT driver's only character
// map), which is the program's for the ANSI fonts.
bool PrepareRasterFace(FT_Face face) {
  FT_WinFNT_HeaderRec h{};
  if (!HeaderOf(face, h) || face->num_fixed_sizes < 1 || face->num_charmaps < 1) return false;
  if (FT_Set_Charmap(face, face->charmaps[0]) != 0 || FT_Select_Size(face, 0) != 0) return false;
  return true;
}

FaceMetrics RasterMetrics(FT_Face face, int scale, bool bold, bool italic) {
  FT_WinFNT_HeaderRec h{};
  FT_Get_WinFNT_Header(face, &h);
  const int emboldened = bold ? 1 : 0;
  FaceMetrics m;
  m.ascent = h.ascent * scale;
  m.descent = (h.pixel_height - h.ascent) * scale;
  m.internalLeading = h.internal_leading * scale;
  m.externalLeading = h.external_leading * scale;
  m.aveCharWidth = h.avg_width * scale + emboldened;
  m.maxCharWidth = h.max_width * scale + emboldened;
  m.underlineOffset = 0;
  m.underlineThickness = scale;
  m.strikeOffset = m.ascent / 2;
  m.weight = bold ? FW_BOLD : (h.weight ? h.weight : FW_NORMAL);
  m.overhang = emboldened + (italic ? ShearAt(m.ascent + m.descent, 0) : 0);
  m.charset = h.charset;
  m.firstChar = h.first_char;
  m.lastChar = h.last_char;
  m.defaultChar = BYTE(h.first_char + h.default_char);
  m.breakChar = BYTE(h.first_char + h.break_char);
  m.pitchAndFamily = h.pitch_and_family;
  m.aspectX = h.horizontal_resolution;
  m.aspectY = h.vertical_resolution;
  return m;
}

void RasterGlyph(FT_Face face, uint8_t ch, int scale, bool bold, bool italic, Glyph &g) {
  // A code outside the font's range has index 0, which the driver draws as the default character.
  if (FT_Load_Glyph(face, FT_Get_Char_Index(face, ch), FT_LOAD_DEFAULT) != 0) return;
  const FT_GlyphSlot gs = face->glyph;
  const FT_Bitmap &bm = gs->bitmap;
  const int emboldened = bold ? 1 : 0;
  g.advance = int(gs->advance.x >> 6) * scale + emboldened;
  // A glyph wider or taller than its cell (a damaged file) is not drawn at a scale beyond the cell's.
  if (int64_t(bm.width) * scale > kMostScaledSide || int64_t(bm.rows) * scale > kMostScaledSide) return;
  if (!bm.buffer) return; // a blank glyph
  const int rows = int(bm.rows), cols = int(bm.width), h = rows * scale;
  auto shiftAt = [&](int y) { return italic ? ShearAt(h, y) : 0; };

  // A bitmap font's glyphs fill the whole cell: only the box that has ink is kept, worked out from
  // the file's rows, each scaled row of a file's row sheared at most as far as its top one and at
  // least as far as its bottom one.
  int first = -1, last = -1, left = 0, right = 0;
  for (int r = 0; r < rows; ++r)
    for (int x = 0; x < cols; ++x) {
      if (!SourceInk(bm, r, x)) continue;
      const int l = x * scale + shiftAt((r + 1) * scale - 1), rt = (x + 1) * scale + emboldened + shiftAt(r * scale);
      if (first < 0) first = r, left = l, right = rt;
      last = r, left = std::min(left, l), right = std::max(right, rt);
    }
  if (first < 0) return;
  g.left = gs->bitmap_left * scale + left;
  g.top = gs->bitmap_top * scale - first * scale;
  g.width = right - left;
  g.height = (last + 1 - first) * scale;

  // Each pixel of the file's glyph is a square of the factor's side, the overstrike one pixel to
  // the right, each scaled row sheared on its own: the file's runs of ink are kept as they are.
  Glyph::Scaled &sc = g.scaled;
  sc.scale = scale;
  sc.cellTop = first * scale;
  sc.firstRow = first;
  sc.inkLeft = left;
  sc.overstrike = emboldened;
  sc.shearHeight = italic ? h : 0;
  sc.runs.assign(size_t(last + 1 - first), {});
  for (int r = first; r <= last; ++r)
    for (int x = 0; x < cols;) {
      if (!SourceInk(bm, r, x)) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < cols && SourceInk(bm, r, end)) ++end;
      sc.runs[size_t(r - first)].push_back({x, end});
      x = end;
    }
}

} // namespace w32::gdi
