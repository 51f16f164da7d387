// Font faces go with the last font realised on them: fonts made, used and deleted at ever new
// sizes leave no more behind than the few faces kept for fonts made again at once. A glyph keeps
// a bit per pixel.
#include "canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

size_t HeapInUse() {
#ifdef __GLIBC__
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#else
  return 0;
#endif
}

// An outline face: each height is a face of its own (a bitmap face has a few sizes and their
// multiples).
void UseFontOfHeight(HDC dc, LONG height) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  std::strcpy(lf.lfFaceName, "Liberation Sans");
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size;
  GetTextExtentPoint32A(dc, "W", 1, &size); // the glyph is rasterised: about 600 KB at 900 pixels
  TextOutA(dc, 0, 0, "W", 1);
  SelectObject(dc, old);
  DeleteObject(font);
}

TEST(FontFaces, FontsOfEverNewSizesLeaveOnlyAFewFacesBehind) {
  Canvas c(16, 16);
  UseFontOfHeight(c.dc, -12);
  size_t before = HeapInUse();
  for (LONG em = 900; em < 940; ++em) UseFontOfHeight(c.dc, -em);
  // Forty faces kept would hold some 24 MB of glyphs; the few kept longer hold under 3.
  EXPECT_LT(HeapInUse(), before + 8u * 1024 * 1024);
}

// An outline face, and the bitmap dialog face scaled 128 times.
TEST(FontFaces, GlyphsOfTheLargestSizeKeepABitAPixel) {
  for (const char *face : {"Liberation Sans", "MS Sans Serif"}) {
    SCOPED_TRACE(face);
    Canvas c(16, 16);
    LOGFONTA lf{};
    lf.lfHeight = -2048;
    std::strcpy(lf.lfFaceName, face);
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(c.dc, font);
    char text[65] = "";
    for (int i = 0; i < 64; ++i) text[i] = char('0' + i); // '0' to 'o'
    size_t before = HeapInUse();
    SIZE size;
    GetTextExtentPoint32A(c.dc, text, 64, &size); // every glyph rasterised and kept
    // 64 glyphs of about 2048 pixels a side: at most 32 MB as bits, some 100 MB as bytes.
    EXPECT_LT(HeapInUse(), before + 40u * 1024 * 1024);
    SelectObject(c.dc, old);
    DeleteObject(font);
  }
}

} // namespace
