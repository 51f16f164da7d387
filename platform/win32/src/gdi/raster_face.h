// Windows bitmap (FNT) fonts, as the classic dialog faces are: a .fon file holds one size per face
// index, drawn only at that size or a whole multiple of it.
#pragma once

#include "gdi/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>
#include <vector>

namespace w32::gdi {

FT_Library FreeTypeLibrary(); // the process's one instance (font_face.cpp); nullptr when it failed

struct RasterSize {
  int index = 0;           // the face index in the file
  int cellHeight = 0;      // dfPixHeight
  int internalLeading = 0; // dfInternalLeading: the character height is the cell less this
  int weight = FW_NORMAL;  // dfWeight
  int maxWidth = 0;        // dfMaxWidth
};

// The sizes a .fon file holds; empty when it cannot be read as a bitmap font file.
std::vector<RasterSize> RasterSizesOf(const std::string &file);

struct RasterChoice {
  int index = 0;
  int scale = 1;
  int weight = FW_NORMAL; // the size's own
};
// The size, and the whole factor it is drawn at, for a LOGFONT height (negative: character height,
// positive: cell height, 0: the default). A scaled glyph stays within 4096 pixels on each side,
// whatever a damaged file claims. std::nullopt when there are no sizes.
std::optional<RasterChoice> ChooseRasterSize(const std::vector<RasterSize> &sizes, LONG lfHeight);

// Opens one size of a bitmap font for drawing (its code page's own character codes); false when
// the face is not a bitmap font.
bool PrepareRasterFace(FT_Face face);
FaceMetrics RasterMetrics(FT_Face face, int scale, bool bold, bool italic);
void RasterGlyph(FT_Face face, uint8_t ch, int scale, bool bold, bool italic, Glyph &out);

} // namespace w32::gdi
