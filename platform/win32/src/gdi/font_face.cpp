// FreeType faces: metrics as the real platform derives them from a TrueType font's tables, and
// monochrome (not anti-aliased) glyphs, like the classic dialog fonts. Bold and italic are
// synthesised (emboldened outline, sheared outline) when the chosen file lacks them. Bitmap fonts
// are realised by gdi/raster_face.cpp.
#include "w32/cp1252.h"
#include "gdi/font_face.h"
#include "gdi/raster_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace w32::gdi {

// Opens a font file through one process-wide FreeType library, turns its design units into
// whole-pixel metrics, and rasterises glyphs the first time they are asked for. Open fixes the
// size on the FreeType face and records the styling flags; Get depends on both, so the size must
// not change once glyphs are cached. Bitmap fonts branch off early in each step to the raster
// functions.
FT_Library FreeTypeLibrary() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// SharedFace keys its map on this order, so a field left out of either tuple would let two
// different requests share one face.
bool FaceRequest::operator<(const FaceRequest &o) const {
  return std::tie(file, index, em26_6, cellHeight, raster, scale, synthBold, synthItalic) <
         std::tie(o.file, o.index, o.em26_6, o.cellHeight, o.raster, o.scale, o.synthBold, o.synthItalic);
}

struct FontFace::Impl {
  FT_Face face = nullptr;
  bool raster = false;
  int scale = 1;
  bool synthBold = false, synthItalic = false;
  long em26_6 = 0;
};

FontFace::~FontFace() {
  if (impl_ && impl_->face) FT_Done_Face(impl_->face);
}

std::shared_ptr<FontFace> FontFace::Open(const FaceRequest &req) {
  FT_Library lib = FreeTypeLibrary();
  if (!lib) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, req.file.c_str(), req.index, &face) != 0) return nullptr;
  std::shared_ptr<FontFace> f(new FontFace);
  f->impl_ = std::make_unique<Impl>();
  // From here the FontFace owns the handle, so the early return below still releases it through
  // the destructor.
  f->impl_->face = face;
  f->impl_->raster = req.raster;
  f->impl_->scale = std::max(1, req.scale);
  f->impl_->synthBold = req.synthBold;
  f->impl_->synthItalic = req.synthItalic;
  if (req.raster) {
    if (!PrepareRasterFace(face)) return nullptr;
    f->metrics_ = RasterMetrics(face, f->impl_->scale, req.synthBold, req.synthItalic);
    return f;
  }

  // The real platform's cell is winAscent + winDescent; a positive height asks for that cell.
  double upem = face->units_per_EM ? face->units_per_EM : 2048;
  double asc = face->ascender, desc = -face->descender;
  const TT_OS2 *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType marks an absent OS/2 table with version 0xFFFF. The sum must be positive because it
  // becomes a divisor.
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    asc = os2->usWinAscent;
    desc = os2->usWinDescent;
  }
  long em = req.em26_6;
  // With 2048 units per em, 1854 up and 434 down, a 16-pixel cell gives 16 * 64 * 2048 / 2288 =
  // 917, an em of about 14.3 pixels.
  if (req.cellHeight > 0) em = std::lround(double(req.cellHeight) * 64.0 * upem / (asc + desc));
  em = std::clamp(em, 64L, 64L * 2048);
  f->impl_->em26_6 = em;
  // At 72 dpi a point is a pixel, so em passes through as 1/64 pixels.
  FT_Set_Char_Size(face, 0, em, 72, 72);

  double scale = double(em) / 64.0 / upem;
  FaceMetrics &m = f->metrics_;
  // The 0.01 keeps a tiny excess from adding a row: 12.004 gives 12, not 13.
  m.ascent = int(std::ceil(asc * scale - 0.01));
  m.descent = int(std::ceil(desc * scale - 0.01));
  // Rounding both parts up can overshoot the cell: the 16-pixel example gives 13 + 4, so descent
  // is cut to 3.
  if (req.cellHeight > 0) m.descent = std::max(0, int(req.cellHeight) - m.ascent);
  m.internalLeading = std::max(0, m.ascent + m.descent - int(std::lround(em / 64.0)));
  const TT_HoriHeader *hhea = static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  if (hhea) {
    // Only the line gap that the cell has not already absorbed counts: a gap of 100 units with a
    // cell 60 units taller than hhea's leaves 40.
    double gap = hhea->Line_Gap - ((asc + desc) - (hhea->Ascender - hhea->Descender));
    m.externalLeading = std::max(0, int(std::lround(gap * scale)));
  }
  m.aveCharWidth = os2 && os2->version != 0xFFFF ? int(std::lround(os2->xAvgCharWidth * scale)) : 0;
  m.maxCharWidth = int(std::lround(face->max_advance_width * scale));
  double ulPos = -face->underline_position * scale, ulThick = face->underline_thickness * scale;
  m.underlineThickness = std::max(1, int(std::lround(ulThick)));
  // FreeType's position is the stroke's centre, so half the thickness is taken off to reach its
  // top edge, then held between the baseline and the bottom of the descent.
  m.underlineOffset =
      std::clamp(int(std::lround(ulPos - ulThick / 2)), 1, std::max(1, m.descent - m.underlineThickness + 1));
  m.strikeOffset = os2 && os2->version != 0xFFFF && os2->yStrikeoutPosition > 0
                       ? int(std::lround(os2->yStrikeoutPosition * scale))
                       : std::max(1, m.ascent / 3);
  // Get needs the face sized and impl_ filled in, so this comes last.
  if (m.aveCharWidth <= 0) m.aveCharWidth = f->Get('x').advance;
  return f;
}

size_t FontFace::GlyphBytes() const {
  size_t n = 0;
  for (const std::unique_ptr<Glyph> &g : glyphs_) {
    if (!g) continue;
    n += sizeof(Glyph) + g->bits.capacity();
    for (const auto &row : g->scaled.runs) n += sizeof(row) + row.capacity() * sizeof(row[0]);
  }
  return n;
}

// The slot is filled before loading, so a glyph that fails stays cached as empty and is not tried
// again.
const Glyph &FontFace::Get(uint8_t ch) {
  std::unique_ptr<Glyph> &slot = glyphs_[ch];
  if (slot) return *slot;
  slot = std::make_unique<Glyph>();
  Glyph &g = *slot;
  FT_Face face = impl_->face;
  if (impl_->raster) {
    RasterGlyph(face, ch, impl_->scale, impl_->synthBold, impl_->synthItalic, g);
    return g;
  }
  FT_UInt index = FT_Get_Char_Index(face, Cp1252ToUnicode(ch));
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0) return g;
  FT_GlyphSlot gs = face->glyph;
  long extra = 0;
  if (gs->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (impl_->synthBold) {
      // A 48-pixel em is 3072 / 24 = 128, two pixels of extra width; small sizes still get one.
      extra = std::max(64L, impl_->em26_6 / 24);
      FT_Outline_EmboldenXY(&gs->outline, extra, 0);
    }
    if (impl_->synthItalic) {
      FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
      FT_Outline_Transform(&gs->outline, &shear);
    }
  }
  // Set before rendering, so a failed render still moves the pen; adding 32 rounds to the nearest
  // pixel.
  g.advance = int((gs->advance.x + extra + 32) >> 6);
  if (FT_Render_Glyph(gs, FT_RENDER_MODE_MONO) != 0) return g;
  const FT_Bitmap &bm = gs->bitmap;
  g.left = gs->bitmap_left;
  g.top = gs->bitmap_top;
  g.width = int(bm.width);
  g.height = int(bm.rows);
  g.pitch = (g.width + 7) / 8;
  g.bits.assign(size_t(g.pitch) * size_t(g.height), 0);
  for (int y = 0; y < g.height; ++y) {
    // FreeType may pad its rows, so its pitch steps the source while only the packed bytes are
    // copied.
    const unsigned char *row = bm.buffer + ptrdiff_t(y) * bm.pitch;
    uint8_t *out = g.bits.data() + size_t(y) * size_t(g.pitch);
    if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
      std::memcpy(out, row, size_t(g.pitch));
      continue;
    }
    for (int x = 0; x < g.width; ++x)
      if (row[x] >= 128) out[x >> 3] |= uint8_t(0x80 >> (x & 7));
  }
  return g;
}

} // namespace w32::gdi
