// The classic faces drawn from fonts-wine's bitmap fonts: what a program measures and sees drawn
// in them, against the font files as fnt_reader.h reads them. Without those files the faces fall
// back to the outline substitute.
#include "../controls/template_builder.h"
#include "canvas.h"
#include "fnt_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
const std::string kWineFonts = "/usr/share/wine/fonts";

struct Style {
  LONG weight = FW_NORMAL;
  bool italic = false, underline = false, strikeOut = false;
};

HFONT Make(const char *face, LONG height, Style s = {}) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWeight = s.weight;
  lf.lfItalic = s.italic;
  lf.lfUnderline = s.underline;
  lf.lfStrikeOut = s.strikeOut;
  lf.lfCharSet = DEFAULT_CHARSET; // as the dialog templates ask
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

// A font object for one test, deleted at its end.
struct FontFor {
  HFONT h;
  FontFor(const char *face, LONG height, Style s = {}) : h(Make(face, height, s)) {}
  explicit FontFor(HFONT stock) : h(stock), stock_(true) {}
  ~FontFor() {
    if (!stock_) DeleteObject(h);
  }
  FontFor(const FontFor &) = delete;
  FontFor &operator=(const FontFor &) = delete;

private:
  bool stock_ = false;
};

TEXTMETRICA MetricsOf(HFONT font) {
  Canvas c(4, 4);
  HGDIOBJ old = SelectObject(c.dc, font);
  TEXTMETRICA tm{};
  EXPECT_TRUE(GetTextMetricsA(c.dc, &tm));
  SelectObject(c.dc, old);
  return tm;
}

SIZE ExtentOf(HFONT font, const std::string &text) {
  Canvas c(4, 4);
  HGDIOBJ old = SelectObject(c.dc, font);
  SIZE sz{};
  GetTextExtentPoint32A(c.dc, text.data(), int(text.size()), &sz);
  SelectObject(c.dc, old);
  return sz;
}

// The text drawn black on white at (2, 2); the picture of the w x h box there.
std::vector<std::string> Drawn(HFONT font, const std::string &text, int w, int h) {
  Canvas c(w + 8, h + 8);
  HGDIOBJ old = SelectObject(c.dc, font);
  SetBkMode(c.dc, TRANSPARENT);
  SetTextColor(c.dc, kBlack);
  TextOutA(c.dc, 2, 2, text.data(), int(text.size()));
  SelectObject(c.dc, old);
  RECT ink = c.InkBox(kWhite);
  EXPECT_TRUE(ink.left >= ink.right || (ink.left >= 2 && ink.top >= 2 && ink.right <= 2 + w && ink.bottom <= 2 + h))
      << "ink outside the box";
  return c.Picture(RECT{2, 2, 2 + w, 2 + h}, kBlack);
}

// The glyphs of a string side by side, as the file has them.
std::vector<std::string> FileGlyphs(const fnt::Font &f, const std::string &text) {
  std::vector<std::string> rows(size_t(f.pixelHeight));
  for (unsigned char ch : text)
    for (size_t y = 0; y < rows.size(); ++y) rows[y] += f.Glyph(ch)[y];
  return rows;
}

void ExpectTheFilesMetrics(const TEXTMETRICA &tm, const fnt::Font &f) {
  EXPECT_EQ(tm.tmHeight, f.pixelHeight);
  EXPECT_EQ(tm.tmAscent, f.ascent);
  EXPECT_EQ(tm.tmDescent, f.pixelHeight - f.ascent);
  EXPECT_EQ(tm.tmInternalLeading, f.internalLeading);
  EXPECT_EQ(tm.tmExternalLeading, f.externalLeading);
  EXPECT_EQ(tm.tmAveCharWidth, f.avgWidth);
  EXPECT_EQ(tm.tmMaxCharWidth, f.maxWidth);
  EXPECT_EQ(tm.tmWeight, f.weight);
  EXPECT_EQ(tm.tmOverhang, 0);
  EXPECT_EQ(tm.tmFirstChar, f.firstChar);
  EXPECT_EQ(tm.tmLastChar, f.lastChar);
  EXPECT_EQ(tm.tmDefaultChar, f.firstChar + f.defaultChar);
  EXPECT_EQ(tm.tmBreakChar, f.firstChar + f.breakChar);
  EXPECT_EQ(tm.tmPitchAndFamily, f.pitchAndFamily); // neither TMPF_VECTOR nor TMPF_TRUETYPE
  EXPECT_EQ(tm.tmCharSet, f.charset);
  EXPECT_EQ(tm.tmDigitizedAspectX, f.horizRes);
  EXPECT_EQ(tm.tmDigitizedAspectY, f.vertRes);
}

struct BitmapFonts : ::testing::Test {
  static void SetUpTestSuite() {
    sserife = fnt::ReadFon(kWineFonts + "/sserife.fon");
    vgasys = fnt::ReadFon(kWineFonts + "/vgasys.fon");
  }
  void SetUp() override {
    // Its 8, 10 and 12 point sizes, 13, 16 and 20 pixels high.
    ASSERT_EQ(sserife.size(), 3u) << kWineFonts << "/sserife.fon: is fonts-wine installed? (scripts/setup)";
    ASSERT_EQ(sserife[0].face, "MS Sans Serif");
    ASSERT_EQ(sserife[0].pixelHeight, 13);
    ASSERT_EQ(sserife[1].pixelHeight, 16);
    ASSERT_EQ(sserife[2].pixelHeight, 20);
    ASSERT_EQ(vgasys.size(), 1u) << kWineFonts << "/vgasys.fon";
    ASSERT_EQ(vgasys[0].face, "System");
  }
  static std::vector<fnt::Font> sserife, vgasys;
};
std::vector<fnt::Font> BitmapFonts::sserife, BitmapFonts::vgasys;

// Each size asked for exactly, by its character height (negative) and by its cell height.
TEST_F(BitmapFonts, MetricsAreTheFilesAtEachSize) {
  for (const fnt::Font &f : sserife)
    for (LONG height : {LONG(-(f.pixelHeight - f.internalLeading)), LONG(f.pixelHeight)}) {
      SCOPED_TRACE(height);
      FontFor font("MS Sans Serif", height);
      ExpectTheFilesMetrics(MetricsOf(font.h), f);
    }
  // The system font is bold of its own: asked for bold it is not emboldened again.
  FontFor system(HFONT(GetStockObject(SYSTEM_FONT)));
  ExpectTheFilesMetrics(MetricsOf(system.h), vgasys[0]);
}

TEST_F(BitmapFonts, EveryCharacterIsDrawnAndMeasuredAsTheFileHasIt) {
  for (const fnt::Font &f : sserife) {
    FontFor font("MS Sans Serif", -(f.pixelHeight - f.internalLeading));
    for (int ch = 0; ch < 256; ++ch) {
      SCOPED_TRACE(testing::Message() << f.pixelHeight << " pixels, character " << ch);
      const std::string text(1, char(ch)); // below the font's first character: its default one
      SIZE sz = ExtentOf(font.h, text);
      ASSERT_EQ(sz.cx, f.Width(ch));
      ASSERT_EQ(sz.cy, f.pixelHeight);
      ASSERT_EQ(Drawn(font.h, text, f.Width(ch) + 2, f.pixelHeight + 2), [&] {
        std::vector<std::string> rows = FileGlyphs(f, text);
        for (std::string &r : rows) r += "..";
        rows.resize(rows.size() + 2, std::string(rows[0].size(), '.'));
        return rows;
      }());
    }
  }
  // A string measures the sum of its characters' widths.
  FontFor eight("MS Sans Serif", -11);
  const fnt::Font &f = sserife[0];
  EXPECT_EQ(ExtentOf(eight.h, "Kolvane 42\xB0").cx, f.Width('K') + f.Width('o') + f.Width('l') + f.Width('v') +
                                                        f.Width('a') + f.Width('n') + f.Width('e') + f.Width(' ') +
                                                        f.Width('4') + f.Width('2') + f.Width(0xB0));
}

// The size is the largest, of those the file has and their whole multiples, that does not exceed
// the request; the smallest when all are larger. Character heights are 11, 13 and 16, cells 13,
// 16 and 20. Of equal multiples the one scaled fewer times wins (143 is 13 x 11 and 11 x 13).
TEST_F(BitmapFonts, SizesAreTheLargestWholeMultipleThatFits) {
  struct Case {
    LONG height;
    int size, scale;
  };
  const Case cases[] = {
      {-8, 0, 1},      {-11, 0, 1},       {-12, 0, 1},
      {-13, 1, 1},     {-15, 1, 1},       {-16, 2, 1},
      {-21, 2, 1},     {-22, 0, 2},       {-26, 1, 2},
      {-32, 2, 2},     {-33, 0, 3},       {0, 0, 1},
      {12, 0, 1},      {13, 0, 1},        {15, 0, 1},
      {16, 1, 1},      {19, 1, 1},        {20, 2, 1},
      {25, 2, 1},      {26, 0, 2},        {32, 1, 2},
      {39, 0, 3},      {40, 2, 2},        {-143, 1, 11},
      {-2048, 2, 128}, {-100000, 2, 128}, {LONG(0x80000000u), 2, 128},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.height);
    const fnt::Font &f = sserife[size_t(k.size)];
    FontFor font("MS Sans Serif", k.height);
    TEXTMETRICA tm = MetricsOf(font.h);
    EXPECT_EQ(tm.tmHeight, f.pixelHeight * k.scale);
    EXPECT_EQ(tm.tmAscent, f.ascent * k.scale);
    EXPECT_EQ(tm.tmInternalLeading, f.internalLeading * k.scale);
    EXPECT_EQ(tm.tmAveCharWidth, f.avgWidth * k.scale);
    EXPECT_EQ(ExtentOf(font.h, "Ag").cx, (f.Width('A') + f.Width('g')) * k.scale);
  }
  // Scaled, each pixel of the file's glyph is a square of the factor's side.
  FontFor doubled("MS Sans Serif", -22);
  std::vector<std::string> twice;
  for (const std::string &row : FileGlyphs(sserife[0], "Ag")) {
    std::string wide;
    for (char px : row) wide += std::string(2, px);
    twice.push_back(wide);
    twice.push_back(wide);
  }
  EXPECT_EQ(Drawn(doubled.h, "Ag", int(twice[0].size()), int(twice.size())), twice);
}

// Bold is the glyph overstruck one pixel to the right, each character one pixel wider; italic
// shears the rows, the top one 2 pixels right of the bottom one in 13 pixels (12 rows of a slant of
// about 12 degrees); underline and strikeout are lines across the text's extent, the underline on
// the row below the baseline (row 11) and the strikeout half the ascent above it (row 6).
TEST_F(BitmapFonts, BoldItalicUnderlineAndStrikeoutAreSynthesised) {
  const fnt::Font &f = sserife[0];
  const std::string text = "Hg";
  const int w = f.Width('H') + f.Width('g'), h = f.pixelHeight;
  const std::vector<std::string> plain = FileGlyphs(f, text);

  FontFor bold("MS Sans Serif", -11, {FW_BOLD});
  TEXTMETRICA tm = MetricsOf(bold.h);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_EQ(tm.tmOverhang, 1);
  EXPECT_EQ(tm.tmAveCharWidth, f.avgWidth + 1);
  EXPECT_EQ(tm.tmMaxCharWidth, f.maxWidth + 1);
  EXPECT_EQ(ExtentOf(bold.h, text).cx, w + 2);
  std::vector<std::string> overstruck(size_t(h), std::string(size_t(w + 2), '.'));
  for (int y = 0; y < h; ++y)
    for (int x = 0, pen = 0; x < int(text.size()); pen += f.Width(text[size_t(x)]) + 1, ++x)
      for (int i = 0; i < f.Width(text[size_t(x)]); ++i)
        if (f.Glyph(text[size_t(x)])[size_t(y)][size_t(i)] == '#')
          overstruck[size_t(y)][size_t(pen + i)] = overstruck[size_t(y)][size_t(pen + i + 1)] = '#';
  EXPECT_EQ(Drawn(bold.h, text, w + 2, h), overstruck);

  FontFor italic("MS Sans Serif", -11, {FW_NORMAL, true});
  tm = MetricsOf(italic.h);
  EXPECT_EQ(tm.tmItalic, 1);
  EXPECT_EQ(tm.tmOverhang, 2);
  EXPECT_EQ(ExtentOf(italic.h, text).cx, w);
  const int shift[13] = {2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
  std::vector<std::string> sheared(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    // Each glyph's row moves on its own; a later glyph's ink wins where they overlap.
    std::string row(size_t(w + 2), '.');
    for (int x = 0, pen = 0; x < int(text.size()); pen += f.Width(text[size_t(x)]), ++x)
      for (int i = 0; i < f.Width(text[size_t(x)]); ++i)
        if (f.Glyph(text[size_t(x)])[size_t(y)][size_t(i)] == '#') row[size_t(pen + i + shift[y])] = '#';
    sheared[size_t(y)] = row;
  }
  EXPECT_EQ(Drawn(italic.h, text, w + 2, h), sheared);

  for (bool under : {true, false}) {
    SCOPED_TRACE(under ? "underline" : "strikeout");
    FontFor lined("MS Sans Serif", -11, {FW_NORMAL, false, under, !under});
    EXPECT_EQ(ExtentOf(lined.h, text).cx, w);
    std::vector<std::string> expected = plain;
    expected[under ? 11 : 6] = std::string(size_t(w), '#');
    EXPECT_EQ(Drawn(lined.h, text, w, h), expected);
  }
}

// Scaled twice, bold italic is each pixel of the file a 2 x 2 square, overstruck one pixel to the
// right, each character 2 x its width + 1 wide; the 26 rows are sheared at the same slant, the top
// one 5 pixels right of the bottom one, so rows of one file row may lie apart (rows 6 and 7).
TEST_F(BitmapFonts, ScaledBoldItalicIsTheSquaresOverstruckAndSheared) {
  const fnt::Font &f = sserife[0];
  const std::string text = "Hg";
  const int shift[26] = {5, 5, 4, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
  const int w = (f.Width('H') + f.Width('g')) * 2 + 2 + 5, h = f.pixelHeight * 2;
  FontFor font("MS Sans Serif", -22, {FW_BOLD, true});
  EXPECT_EQ(MetricsOf(font.h).tmOverhang, 1 + 5);
  EXPECT_EQ(ExtentOf(font.h, text).cx, w - 5);
  std::vector<std::string> expected(size_t(h), std::string(size_t(w), '.'));
  for (int y = 0; y < h; ++y)
    for (int c = 0, pen = 0; c < int(text.size()); pen += f.Width(text[size_t(c)]) * 2 + 1, ++c)
      for (int i = 0; i < f.Width(text[size_t(c)]); ++i)
        if (f.Glyph(text[size_t(c)])[size_t(y / 2)][size_t(i)] == '#')
          for (int dx = 0; dx < 3; ++dx) expected[size_t(y)][size_t(pen + 2 * i + dx + shift[y])] = '#';
  EXPECT_EQ(Drawn(font.h, text, w, h), expected);
}

// At 2048 pixels the 20-pixel size is drawn 128 times (a cell of 2560 rows): seen through small
// bitmaps placed on the edges of the file's runs of ink, where one file row meets the next and
// within a row, the pixels are the file's squares, each row sheared by
// ((2560 - 1 - row) * 0x366A) >> 16 columns and overstruck one pixel to the right.
TEST_F(BitmapFonts, AHugeGlyphSeenInPartIsTheFilesSquaresThere) {
  const fnt::Font &f = sserife[2];
  const int scale = 128, h = f.pixelHeight * scale;
  const std::vector<std::string> &glyph = f.Glyph('H');
  for (bool styled : {false, true}) {
    auto shiftAt = [&](int cellY) { return styled ? int((int64_t(h - 1 - cellY) * 0x366A) >> 16) : 0; };
    const int overstrike = styled ? 1 : 0;
    auto inkAt = [&](int cellX, int cellY) {
      const std::string &row = glyph[size_t(cellY / scale)];
      for (int i = 0; i < int(row.size()); ++i)
        if (row[size_t(i)] == '#' && cellX >= i * scale + shiftAt(cellY) &&
            cellX < (i + 1) * scale + shiftAt(cellY) + overstrike)
          return true;
      return false;
    };
    FontFor font("MS Sans Serif", -2048, styled ? Style{FW_BOLD, true} : Style{});
    ASSERT_EQ(MetricsOf(font.h).tmHeight, h);
    int inked = 0;
    for (int r = 1; r < f.pixelHeight; ++r)
      for (int i = 0; i <= int(glyph[size_t(r)].size()); ++i) {
        // An edge of a run of ink: the window straddles it and the boundary with the row above.
        const bool here = i < int(glyph[size_t(r)].size()) && glyph[size_t(r)][size_t(i)] == '#';
        const bool before = i > 0 && glyph[size_t(r)][size_t(i - 1)] == '#';
        if (here == before) continue;
        const int wy = r * scale - 4, wx = i * scale + shiftAt(wy) - 16 + (before ? overstrike : 0);
        Canvas c(32, 8);
        HGDIOBJ old = SelectObject(c.dc, font.h);
        SetBkMode(c.dc, TRANSPARENT);
        SetTextColor(c.dc, kBlack);
        SetWindowOrgEx(c.dc, wx, wy, nullptr);
        ASSERT_TRUE(TextOutA(c.dc, 0, 0, "H", 1));
        SelectObject(c.dc, old);
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(c.At(x, y), inkAt(wx + x, wy + y) ? kBlack : kWhite)
                << "cell " << wx + x << ", " << wy + y << (styled ? " bold italic" : "");
            inked += c.At(x, y) == kBlack;
          }
      }
    EXPECT_GT(inked, 0);
  }
}

// "MS Shell Dlg" (and the stock DEFAULT_GUI_FONT in it) is "MS Sans Serif", whatever the case of
// the name; "System" is the system font's own face.
TEST_F(BitmapFonts, TheClassicNamesDrawTheirBitmapFaces) {
  const std::string text = "Kolvane 42\xB0";
  std::vector<std::string> drawn = FileGlyphs(sserife[0], text);
  for (std::string &row : drawn) row.resize(80, '.');
  for (const char *face : {"MS Shell Dlg", "ms sans serif", "MS SANS SERIF"}) {
    SCOPED_TRACE(face);
    FontFor font(face, -11);
    ExpectTheFilesMetrics(MetricsOf(font.h), sserife[0]);
    EXPECT_EQ(Drawn(font.h, text, 80, 13), drawn);
  }
  FontFor gui(HFONT(GetStockObject(DEFAULT_GUI_FONT)));
  ExpectTheFilesMetrics(MetricsOf(gui.h), sserife[0]);
  EXPECT_EQ(Drawn(gui.h, text, 80, 13), drawn);
  FontFor system("System", 16, {FW_BOLD});
  ExpectTheFilesMetrics(MetricsOf(system.h), vgasys[0]);
}

// The dialog base units: the 52 letters' extent over 26, halved with rounding, by the font's
// height; the dialog font's, and the system font's for GetDialogBaseUnits.
TEST_F(BitmapFonts, DialogBaseUnitsComeFromTheFonts) {
  auto units = [](const fnt::Font &f) {
    int letters = 0;
    for (char c = 'A'; c <= 'Z'; ++c) letters += f.Width(c) + f.Width(c - 'A' + 'a');
    return std::make_pair((letters / 26 + 1) / 2, f.pixelHeight);
  };
  ASSERT_EQ(units(sserife[0]), std::make_pair(6, 13)); // the classic dialog's 6 x 13
  test::DialogDef def;
  test::TemplateBytes t(def);
  HWND d = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, nullptr, 0);
  ASSERT_TRUE(d);
  RECT r{0, 0, 4, 8};
  ASSERT_TRUE(MapDialogRect(d, &r));
  EXPECT_EQ(std::make_pair(int(r.right), int(r.bottom)), units(sserife[0]));
  DestroyWindow(d);
  LONG base = GetDialogBaseUnits();
  EXPECT_EQ(std::make_pair(int(LOWORD(base)), int(HIWORD(base))), units(vgasys[0]));
}

// KOLVANE_WINE_FONTS names the folder of the bitmap fonts, for one test.
struct FontFolder {
  explicit FontFolder(const std::string &dir) {
    const char *was = std::getenv("KOLVANE_WINE_FONTS");
    if (was) old_ = was;
    setenv("KOLVANE_WINE_FONTS", dir.c_str(), 1);
  }
  ~FontFolder() {
    if (old_)
      setenv("KOLVANE_WINE_FONTS", old_->c_str(), 1);
    else
      unsetenv("KOLVANE_WINE_FONTS");
  }
  FontFolder(const FontFolder &) = delete;
  FontFolder &operator=(const FontFolder &) = delete;

private:
  std::optional<std::string> old_;
};

// A damaged file whose sizes all claim a character height of 1 pixel would be scaled 2048 times
// for 2048 pixels; a scaled cell stays within 4096 pixels a side: the 8-point size, 13 x 315.
TEST_F(BitmapFonts, ADamagedFileCannotAskForGiantGlyphs) {
  namespace fs = std::filesystem;
  std::ifstream in(kWineFonts + "/sserife.fon", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const fnt::Font &f : sserife) { // dfInternalLeading, 16 bits at 76
    bytes[f.offset + 76] = char(f.pixelHeight - 1);
    bytes[f.offset + 77] = 0;
  }
  const fs::path dir = fs::temp_directory_path() / ("kolvane-damaged-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "sserife.fon", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  {
    FontFolder folder(dir.string());
    FontFor font("MS Sans Serif", -2048);
    TEXTMETRICA tm = MetricsOf(font.h);
    EXPECT_EQ(tm.tmHeight, 13 * 315);
    EXPECT_EQ(tm.tmInternalLeading, 12 * 315);
    EXPECT_EQ(ExtentOf(font.h, "A").cx, sserife[0].Width('A') * 315);
    Canvas c(40, 40);
    SelectObject(c.dc, font.h);
    // The baseline 20 pixels down: the foot of the glyph lands in the canvas.
    EXPECT_TRUE(TextOutA(c.dc, 0, 20 - sserife[0].ascent * 315, "A", 1));
    EXPECT_NE(c.InkBox(kWhite).right, 0);
    SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  }
  fs::remove_all(dir);
}

// Without fonts-wine's files, or with damaged ones, the classic faces are drawn with the outline
// substitute, Liberation Sans: at 11 pixels its cell is its OS/2 table's winAscent 1854 and
// winDescent 434 of 2048 units, each rounded up (10 + 3).
TEST(BitmapFontsMissing, TheClassicFacesFallBackToTheOutlineSubstitute) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("kolvane-fonts-" + std::to_string(getpid()));
  fs::create_directories(root / "empty");
  fs::create_directories(root / "garbage");
  fs::create_directories(root / "truncated");
  std::ofstream(root / "garbage" / "sserife.fon") << "MZ this is not a font file at all";
  {
    std::ifstream in(kWineFonts + "/sserife.fon", std::ios::binary);
    std::vector<char> head(3000);
    in.read(head.data(), std::streamsize(head.size()));
    std::ofstream(root / "truncated" / "sserife.fon", std::ios::binary).write(head.data(), in.gcount());
  }
  for (const fs::path &dir : {root / "missing", root / "empty", root / "garbage", root / "truncated"}) {
    SCOPED_TRACE(dir.string());
    FontFolder folder(dir.string());
    FontFor font("MS Sans Serif", -11);
    TEXTMETRICA tm = MetricsOf(font.h);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_TRUETYPE);
    EXPECT_EQ(tm.tmAscent, 10);
    EXPECT_EQ(tm.tmDescent, 3);
    std::vector<std::string> ink = Drawn(font.h, "Hg", 30, 13);
    EXPECT_NE(std::string(ink[5]).find('#'), std::string::npos); // it draws
  }
  fs::remove_all(root);
}

} // namespace
