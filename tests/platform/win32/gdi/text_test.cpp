// Fonts and text: measurement, ink placement, styles and the 8-bit code page.
#include "canvas.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// A negative height asks for a character height, a positive one for a cell height. Fields not set
// here stay zero, which leaves the choice to the font mapper. The caller deletes the font.
HFONT MakeFont(const char *face, LONG height, bool underline = false, bool italic = false, LONG weight = FW_NORMAL) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfUnderline = underline;
  lf.lfItalic = italic;
  // Copies at most LF_FACESIZE - 1 characters. The struct was zeroed, so the last byte stays a
  // terminator even for a name that is cut.
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

// Renders a string in black on white at (x, y) with a font and gives back the canvas pixels.
struct Rendered {
  // Row by row, 160 to a row, so (x, y) is at y * 160 + x.
  std::vector<COLORREF> pixels;
  // Right and bottom are exclusive, so they compare directly with origin plus extent.
  RECT ink{};
  SIZE extent{};
};
// Text past the 160 by 40 canvas is lost, so strings must fit for the ink box to be complete.
// Transparent mode keeps the cell background out of that box. The old font is selected back before
// returning, which lets the caller delete its own.
Rendered Render(HFONT font, const char *text, int x = 4, int y = 4) {
  Canvas c(160, 40);
  HGDIOBJ old = SelectObject(c.dc, font);
  SetBkMode(c.dc, TRANSPARENT);
  SetTextColor(c.dc, kBlack);
  Rendered r;
  GetTextExtentPoint32A(c.dc, text, int(std::strlen(text)), &r.extent);
  TextOutA(c.dc, x, y, text, int(std::strlen(text)));
  SelectObject(c.dc, old);
  r.pixels = c.Pixels();
  r.ink = c.InkBox(kWhite);
  return r;
}

TEST(Text, InkStaysInsideTheReportedExtent) {
  for (HGDIOBJ font : {GetStockObject(DEFAULT_GUI_FONT), GetStockObject(SYSTEM_FONT), GetStockObject(ANSI_VAR_FONT)}) {
    Rendered r = Render((HFONT)font, "Hello, World 123");
    ASSERT_GT(r.extent.cx, 0);
    ASSERT_GT(r.ink.right, r.ink.left) << "no ink";
    // The text starts at (4, 4), not in the corner, so ink straying left or above would still land
    // on the canvas and be caught.
    EXPECT_GE(r.ink.left, 4);
    EXPECT_GE(r.ink.top, 4);
    EXPECT_LE(r.ink.right, 4 + r.extent.cx);
    EXPECT_LE(r.ink.bottom, 4 + r.extent.cy);
  }
}

TEST(Text, MetricsFollowTheRequestedHeight) {
  Canvas c(4, 4);
  TEXTMETRICA tm{};
  // Negative: character height; the cell adds the internal leading.
  HFONT em = MakeFont("MS Sans Serif", -11);
  SelectObject(c.dc, em);
  ASSERT_TRUE(GetTextMetricsA(c.dc, &tm));
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  // The cell less its internal leading is the 11 asked for. The range 12 to 14 below therefore
  // allows a leading of 1 to 3 pixels.
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
  EXPECT_GE(tm.tmHeight, 12);
  EXPECT_LE(tm.tmHeight, 14);
  EXPECT_GT(tm.tmAveCharWidth, 0);
  // Positive: cell height.
  HFONT cell = MakeFont("MS Sans Serif", 20);
  SelectObject(c.dc, cell);
  GetTextMetricsA(c.dc, &tm);
  EXPECT_EQ(tm.tmHeight, 20);
  SIZE sz{};
  GetTextExtentPoint32A(c.dc, "x", 1, &sz);
  EXPECT_EQ(sz.cy, 20);
  // A font should not be deleted while a DC has it selected, so a stock font takes its place
  // first.
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(em);
  DeleteObject(cell);
}

TEST(Text, WiderStringsMeasureWider) {
  Canvas c(4, 4);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE one{}, two{}, none{};
  GetTextExtentPoint32A(c.dc, "W", 1, &one);
  GetTextExtentPoint32A(c.dc, "WW", 2, &two);
  EXPECT_TRUE(GetTextExtentPoint32A(c.dc, "", 0, &none));
  // The same character twice is exactly twice as wide: no kerning or rounding comes in between.
  EXPECT_EQ(two.cx, 2 * one.cx);
  EXPECT_EQ(none.cx, 0);
  // A negative count is an error here, not a request to measure up to the terminator, and so is a
  // null string with a count.
  EXPECT_FALSE(GetTextExtentPoint32A(c.dc, "W", -1, &one));
  EXPECT_FALSE(GetTextExtentPoint32A(c.dc, nullptr, 3, &one));
  EXPECT_FALSE(TextOutA(c.dc, 0, 0, "W", -1));
}

// Nothing to measure has no height either, so a window fitted to an empty text is 0 high.
TEST(Text, AnEmptyStringMeasuresZeroByZero) {
  Canvas c(4, 4);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA tm{};
  GetTextMetricsA(c.dc, &tm);
  // Starting from -1 shows that the call really writes both zeros.
  SIZE sz{-1, -1};
  EXPECT_TRUE(GetTextExtentPoint32A(c.dc, "", 0, &sz));
  EXPECT_EQ(sz.cx, 0);
  EXPECT_EQ(sz.cy, 0);
  sz = SIZE{-1, -1};
  EXPECT_TRUE(GetTextExtentPoint32A(c.dc, "Link", 0, &sz)); // none of a longer string
  EXPECT_EQ(sz.cy, 0);
  // A blank has no ink but is still a character, so it gets the full line height.
  EXPECT_TRUE(GetTextExtentPoint32A(c.dc, " ", 1, &sz));
  EXPECT_EQ(sz.cy, tm.tmHeight);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
}

TEST(Text, UnderlineItalicAndBoldChangeTheRendering) {
  HFONT plain = MakeFont("MS Sans Serif", -13), under = MakeFont("MS Sans Serif", -13, true),
        italic = MakeFont("MS Sans Serif", -13, false, true),
        bold = MakeFont("MS Sans Serif", -13, false, false, FW_BOLD);
  Rendered p = Render(plain, "Link text"), u = Render(under, "Link text"), i = Render(italic, "Link text"),
           b = Render(bold, "Link text");
  // Each font differs from the plain one in a single attribute, so a difference in pixels comes
  // from that style.
  EXPECT_NE(p.pixels, u.pixels);
  EXPECT_NE(p.pixels, i.pixels);
  EXPECT_NE(p.pixels, b.pixels);
  // The underline is one unbroken run under the whole text, below the plain ink's baseline.
  EXPECT_GT(u.ink.bottom, p.ink.bottom - 1);
  // Finds the longest black run in any row. The count restarts at each row and at each pixel that
  // is not black, so a gap in the underline between two characters would make it shorter than the
  // text's width.
  int longest = 0;
  for (int y = 0; y < 40; ++y) {
    int run = 0;
    for (int x = 0; x < 160; ++x) {
      run = u.pixels[size_t(y) * 160 + size_t(x)] == kBlack ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  EXPECT_EQ(longest, u.extent.cx);
  for (HFONT f : {plain, under, italic, bold}) DeleteObject(f);
}

TEST(Text, DegreeSignRendersAsAGlyphNotAMissingGlyphBox) {
  HFONT font = MakeFont("MS Sans Serif", -16);
  Rendered degree = Render(font, "\xB0");
  Rendered missing = Render(font, "\x81"); // unassigned in the code page
  Rendered zero = Render(font, "0");
  // Without this, a character that drew nothing would also differ from the missing glyph and pass.
  ASSERT_GT(degree.ink.right, degree.ink.left);
  EXPECT_NE(degree.pixels, missing.pixels);
  // A small ring high up in the cell: it ends well above the digits' baseline.
  EXPECT_LT(degree.ink.bottom, zero.ink.bottom - 4);
  EXPECT_EQ(degree.ink.top, zero.ink.top);
  // Umlaut and the euro sign (0x80) as well.
  Rendered u = Render(font, "\xFC"), euro = Render(font, "\x80");
  // The accented letter must not fall back to its bare base letter.
  EXPECT_NE(u.pixels, Render(font, "u").pixels);
  EXPECT_NE(euro.pixels, missing.pixels);
  DeleteObject(font);
}

TEST(Text, OpaqueModeFillsTheCellWithTheBackgroundColour) {
  Canvas c(60, 30);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  // Neither colour is white, so InkBox counts the filled background as ink and its box is the
  // whole cell: from (3, 2), as wide and high as the measured extent.
  SetBkColor(c.dc, RGB(0, 0, 255));
  SetTextColor(c.dc, RGB(255, 255, 0));
  SIZE sz{};
  GetTextExtentPoint32A(c.dc, "Ab", 2, &sz);
  // The mode is not set here: opaque is what a new DC starts with.
  EXPECT_EQ(GetBkMode(c.dc), OPAQUE);
  TextOutA(c.dc, 3, 2, "Ab", 2);
  EXPECT_EQ(RectText(c.InkBox(kWhite)), RectText(RECT{3, 2, 3 + sz.cx, 2 + sz.cy}));
  int yellow = 0;
  // Yellow pixels show that the glyphs are drawn over the fill and not covered by it.
  for (COLORREF px : c.Pixels()) yellow += px == RGB(255, 255, 0);
  EXPECT_GT(yellow, 0);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
}

TEST(Text, TextIsClippedAndFontsMapEvenWhenUnknown) {
  HFONT odd = MakeFont("No Such Face At All", -12);
  Canvas c(40, 20);
  SelectObject(c.dc, odd);
  SetBkMode(c.dc, TRANSPARENT);
  // Eight wide letters from x = 2 would run well past column 10, so the clip really has something
  // to cut.
  IntersectClipRect(c.dc, 0, 0, 10, 20);
  TextOutA(c.dc, 2, 2, "MMMMMMMM", 8);
  RECT ink = c.InkBox(kWhite);
  // Ink proves that the unknown face was mapped to a font that can draw.
  EXPECT_GT(ink.right, ink.left);
  EXPECT_LE(ink.right, 10);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(odd);
}

TEST(Text, ComicSansMapsToALookAlike) {
  HFONT comic = MakeFont("Comic Sans MS", -14), sans = MakeFont("MS Sans Serif", -14);
  // If the face fell back to the same font as MS Sans Serif, the two pictures would be equal.
  EXPECT_NE(Render(comic, "Kolvane").pixels, Render(sans, "Kolvane").pixels);
  DeleteObject(comic);
  DeleteObject(sans);
}

} // namespace
