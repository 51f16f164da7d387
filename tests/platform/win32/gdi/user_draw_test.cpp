// USER32 drawing on memory bitmaps: FillRect, FrameRect, DrawText and DrawState.
#include "canvas.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

TEST(UserRects, FillAndFrameWithBrushesAndColourIndices) {
  Canvas c(6, 5);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT r{1, 1, 5, 4};
  EXPECT_TRUE(FrameRect(c.dc, &r, red));
  EXPECT_EQ(c.Picture(RECT{0, 0, 6, 5}, RGB(255, 0, 0)),
            (std::vector<std::string>{"......", ".####.", ".#..#.", ".####.", "......"}));
  RECT inner{2, 2, 4, 3};
  EXPECT_TRUE(FillRect(c.dc, &inner, (HBRUSH)(COLOR_BTNFACE + 1)));
  EXPECT_EQ(c.At(2, 2), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(c.At(3, 2), GetSysColor(COLOR_BTNFACE));
  DeleteObject(red);
}

// FillRect hands the rectangle's width and height to PatBlt as they are, so a rectangle given
// right to left or bottom up covers from right + 1 to left and from bottom + 1 to top.
TEST(UserRects, InvertedRectangleFillsAsPatBltWithANegativeSize) {
  struct Case {
    RECT r;
    std::vector<std::string> picture;
  };
  const Case cases[] = {
      {{4, 4, 1, 1}, {"......", "......", "..###.", "..###.", "..###."}},
      {{1, 3, 5, 1}, {"......", "......", ".####.", ".####.", "......"}},
      {{3, 0, 2, 2}, {"...#..", "...#..", "......", "......", "......"}},
      {{3, 3, 3, 1}, {"......", "......", "......", "......", "......"}},
  };
  for (const Case &k : cases) {
    Canvas c(6, 5);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    EXPECT_TRUE(FillRect(c.dc, &k.r, red));
    EXPECT_EQ(c.Picture(RECT{0, 0, 6, 5}, RGB(255, 0, 0)), k.picture) << RectText(k.r);
    DeleteObject(red);
  }
}

TEST(UserRects, SysColorBrushesBehaveAsStockObjects) {
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
  EXPECT_TRUE(DeleteObject(face));
  LOGBRUSH lb{};
  ASSERT_EQ(GetObjectA(face, sizeof lb, &lb), int(sizeof lb));
  EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(GetSysColorBrush(-1), nullptr);
  EXPECT_EQ(GetSysColorBrush(1000), nullptr);
}

TEST(UserText, AlignmentAndCalcRect) {
  Canvas c(100, 30);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(c.dc, TRANSPARENT);
  SIZE sz{};
  GetTextExtentPoint32A(c.dc, "Tuner", 5, &sz);
  RECT calc{10, 5, 10, 5};
  EXPECT_EQ(DrawTextA(c.dc, "Tuner", -1, &calc, DT_CALCRECT | DT_SINGLELINE), sz.cy);
  EXPECT_EQ(RectText(calc), RectText(RECT{10, 5, 10 + sz.cx, 5 + sz.cy}));
  EXPECT_EQ(c.InkBox(kWhite).right, 0); // measuring draws nothing

  struct Case {
    UINT fmt;
    LONG left;
  };
  for (Case k : {Case{DT_LEFT, 0}, Case{DT_CENTER, (100 - sz.cx) / 2}, Case{DT_RIGHT, 100 - sz.cx}}) {
    c.Fill(kWhite);
    RECT r{0, 0, 100, 30};
    DrawTextA(c.dc, "Tuner", 5, &r, k.fmt | DT_SINGLELINE | DT_VCENTER);
    RECT ink = c.InkBox(kWhite);
    EXPECT_GE(ink.left, k.left) << k.fmt;
    EXPECT_LE(ink.right, k.left + sz.cx) << k.fmt;
    EXPECT_GE(ink.top, (30 - sz.cy) / 2) << k.fmt;
    EXPECT_LE(ink.bottom, (30 - sz.cy) / 2 + sz.cy) << k.fmt;
  }
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
}

TEST(UserText, WordBreakWrapsAtSpaces) {
  Canvas c(4, 4);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE word{};
  GetTextExtentPoint32A(c.dc, "alpha beta", 10, &word);
  RECT r{0, 0, word.cx, 0};
  int h1 = DrawTextA(c.dc, "alpha beta alpha beta", -1, &r, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(h1, 2 * word.cy);
  EXPECT_LE(r.right, word.cx);
  RECT lines{0, 0, 1000, 0};
  EXPECT_EQ(DrawTextA(c.dc, "one\r\ntwo\nthree", -1, &lines, DT_CALCRECT), 3 * word.cy);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
}

TEST(UserText, PrefixUnderlinesTheNextCharacterUnlessNoPrefix) {
  Canvas a(60, 20), b(60, 20), d(60, 20);
  for (Canvas *c : {&a, &b, &d}) {
    SelectObject(c->dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(c->dc, TRANSPARENT);
  }
  RECT r{0, 0, 60, 20};
  DrawTextA(a.dc, "&Abc", -1, &r, DT_SINGLELINE);
  DrawTextA(b.dc, "Abc", -1, &r, DT_SINGLELINE);
  DrawTextA(d.dc, "&Abc", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_NE(a.Pixels(), b.Pixels());
  EXPECT_GT(a.InkBox(kWhite).bottom, b.InkBox(kWhite).bottom); // the underline hangs below
  EXPECT_EQ(a.InkBox(kWhite).left, b.InkBox(kWhite).left);     // no ampersand shown
  EXPECT_GT(d.InkBox(kWhite).right, b.InkBox(kWhite).right);   // the ampersand is shown
  Canvas e(60, 20);
  SelectObject(e.dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(e.dc, TRANSPARENT);
  DrawTextA(e.dc, "&&Abc", -1, &r, DT_SINGLELINE);
  EXPECT_EQ(e.Pixels(), d.Pixels());
  for (Canvas *c : {&a, &b, &d, &e}) SelectObject(c->dc, GetStockObject(SYSTEM_FONT));
}

// DrawText's rules in the dialog font, drawn in black on white. Expected widths and places are
// worked out from the font's own measures (GetTextExtentPoint32, GetTextMetrics) by each rule.
struct TextRules : ::testing::Test {
  Canvas c{80, 40};
  TEXTMETRICA tm{};
  void SetUp() override {
    SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(c.dc, TRANSPARENT);
    GetTextMetricsA(c.dc, &tm);
  }
  void TearDown() override { SelectObject(c.dc, GetStockObject(SYSTEM_FONT)); }
  LONG W(const char *s) const {
    SIZE sz{};
    GetTextExtentPoint32A(c.dc, s, int(std::strlen(s)), &sz);
    return sz.cx;
  }
  RECT Calc(const char *s, UINT fmt, RECT r) const {
    DrawTextA(c.dc, s, -1, &r, fmt | DT_CALCRECT);
    return r;
  }
  // The ink of the first line after drawing s alone on the canvas.
  std::vector<std::string> FirstLine(const char *s, UINT fmt, RECT r) {
    c.Fill(kWhite);
    DrawTextA(c.dc, s, -1, &r, fmt);
    return c.Picture(RECT{0, 0, 80, tm.tmHeight}, kBlack);
  }
};

// With DT_SINGLELINE, DT_VCENTER and DT_BOTTOM answer the offset of the text's bottom from the
// rectangle's top, and DT_CALCRECT puts the rectangle's bottom there. Centred, an odd pixel to
// spare goes above the text (the default font is 13 high: 27 to spare, 14 above).
TEST_F(TextRules, VerticalPlacementAnswersWhereTheTextEnds) {
  const int h = tm.tmHeight;
  struct Case {
    UINT fmt;
    int answer;
  };
  const Case cases[] = {
      {DT_SINGLELINE | DT_TOP, h},
      {DT_SINGLELINE | DT_VCENTER, 40 - (40 - h) / 2},
      {DT_SINGLELINE | DT_BOTTOM, 40},
      {DT_VCENTER, h},
      {DT_BOTTOM, h}, // without DT_SINGLELINE they place nothing
  };
  for (const Case &k : cases) {
    RECT r{0, 0, 80, 40};
    EXPECT_EQ(DrawTextA(c.dc, "Hi", -1, &r, k.fmt), k.answer) << std::hex << k.fmt;
    EXPECT_EQ(DrawTextA(c.dc, "Hi", -1, &r, k.fmt | DT_CALCRECT), k.answer) << std::hex << k.fmt;
    EXPECT_EQ(RectText(r), RectText(RECT{0, 0, W("Hi"), k.answer})) << std::hex << k.fmt;
  }
}

TEST_F(TextRules, ACountOfZeroDrawsNothingAndAnswersZero) {
  RECT r{5, 5, 50, 30};
  EXPECT_EQ(DrawTextA(c.dc, "Hello", 0, &r, DT_SINGLELINE), 0);
  EXPECT_EQ(c.InkBox(kWhite).right, 0);
  EXPECT_EQ(DrawTextA(c.dc, "Hello", 0, &r, DT_SINGLELINE | DT_CALCRECT), 0);
  EXPECT_EQ(RectText(r), RectText(RECT{5, 5, 50, 30}));
  // An empty string counted to its end is one empty line.
  EXPECT_EQ(DrawTextA(c.dc, "", -1, &r, DT_SINGLELINE | DT_CALCRECT), tm.tmHeight);
}

// DT_EXPANDTABS: a tab goes on to the next multiple of 8 x tmAveCharWidth from the rectangle's left.
TEST_F(TextRules, ExpandedTabsStopEveryEightAverageCharacterWidths) {
  const LONG stop = 8 * tm.tmAveCharWidth;
  ASSERT_LT(W("abcdefghijkl"), 2 * stop);
  struct Case {
    const char *text;
    UINT fmt;
    LONG width;
  };
  const Case cases[] = {
      {"a\tb", DT_EXPANDTABS, stop + W("b")},
      {"a\t\tb", DT_EXPANDTABS, 2 * stop + W("b")},
      {"a\t", DT_EXPANDTABS, stop},
      {"abcdefghijkl\tb", DT_EXPANDTABS, (W("abcdefghijkl") > stop ? 2 : 1) * stop + W("b")},
      {"a\tb", 0, W("a\tb")}, // without the flag a tab is a character of the font
  };
  for (const Case &k : cases) {
    RECT r = Calc(k.text, k.fmt | DT_SINGLELINE, RECT{10, 0, 1000, 0});
    EXPECT_EQ(r.right - r.left, k.width) << k.text;
  }
  RECT at{5, 0, 80, 40};
  DrawTextA(c.dc, "a\tb", -1, &at, DT_SINGLELINE | DT_EXPANDTABS);
  const std::vector<COLORREF> tabbed = c.Pixels();
  c.Fill(kWhite);
  TextOutA(c.dc, 5, 0, "a", 1);
  TextOutA(c.dc, 5 + stop, 0, "b", 1);
  EXPECT_EQ(tabbed, c.Pixels());
  // A prefixed character after a tab is underlined where it is drawn.
  c.Fill(kWhite);
  DrawTextA(c.dc, "a\t&b", -1, &at, DT_SINGLELINE | DT_EXPANDTABS);
  RECT underline{80, 40, 0, 0};
  const std::vector<COLORREF> underlined = c.Pixels();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x)
      if (underlined[size_t(y) * 80 + size_t(x)] != tabbed[size_t(y) * 80 + size_t(x)]) {
        underline.left = std::min<LONG>(underline.left, x);
        underline.right = std::max<LONG>(underline.right, x + 1);
      }
  EXPECT_EQ(underline.left, 5 + stop);
  EXPECT_EQ(underline.right, 5 + stop + W("b"));
}

// DT_WORDBREAK takes the characters that fit. Broken inside a word, a line goes back to its last
// space, which counts into DT_CALCRECT's width but is not drawn; broken at a space, it keeps the
// spaces that fit. A word wider than the rectangle stays whole.
TEST_F(TextRules, ABrokenLineCountsItsBreakingSpaceButIsPlacedWithoutIt) {
  const int h = tm.tmHeight;
  struct Case {
    const char *text;
    LONG rect, width;
    int lines;
  };
  const Case cases[] = {
      {"aaa bb", W("aaa b"), W("aaa "), 2},    {"aaa  bb", W("aaa  b"), W("aaa  "), 2},
      {"aaa   bb", W("aaa  "), W("aaa  "), 2}, {"aaa bb", W("aaa"), W("aaa"), 2},
      {"aaaaaa bb", W("aaa"), W("aaaaaa"), 2}, {"aaa bb", W("aaa bb"), W("aaa bb"), 1},
  };
  for (const Case &k : cases) {
    RECT r = Calc(k.text, DT_WORDBREAK, RECT{0, 0, k.rect, 0});
    EXPECT_EQ(r.right, k.width) << k.text << " in " << k.rect;
    EXPECT_EQ(r.bottom, k.lines * h) << k.text << " in " << k.rect;
  }
  struct Placed {
    const char *text;
    LONG rect;
    const char *as;
  };
  const Placed placed[] = {
      {"aaa bb", W("aaa b"), "aaa"}, {"aaa  bb", W("aaa  b"), "aaa "}, {"aaa   bb", W("aaa  "), "aaa  "}};
  for (const Placed &k : placed)
    for (UINT align : {DT_RIGHT, DT_CENTER}) {
      RECT r{0, 0, k.rect, 2 * h};
      EXPECT_EQ(FirstLine(k.text, align | DT_WORDBREAK, r), FirstLine(k.as, align | DT_SINGLELINE, r))
          << k.text << " " << align;
    }
}

TEST_F(TextRules, ALoneAmpersandAtTheEndIsDrawnAndMeasured) {
  EXPECT_EQ(Calc("ab&", DT_SINGLELINE, RECT{0, 0, 80, 0}).right, W("ab&"));
  EXPECT_EQ(Calc("ab&&", DT_SINGLELINE, RECT{0, 0, 80, 0}).right, W("ab&"));
  RECT r{0, 0, 80, 40};
  EXPECT_EQ(FirstLine("ab&", DT_SINGLELINE, r), FirstLine("ab&", DT_SINGLELINE | DT_NOPREFIX, r));
}

TEST(UserState, DisabledTextIsEmbossedInTwoColours) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE), hi = GetSysColor(COLOR_3DHILIGHT), sh = GetSysColor(COLOR_3DSHADOW);
  ASSERT_NE(hi, sh);
  Canvas c(60, 24, face);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(c.dc, RGB(1, 2, 3));
  SIZE sz{};
  GetTextExtentPoint32A(c.dc, "180\xB0", 4, &sz);
  EXPECT_TRUE(
      DrawStateA(c.dc, nullptr, nullptr, (LPARAM) "180\xB0", 0, 5, 4, sz.cx, sz.cy, DSS_DISABLED | DST_PREFIXTEXT));
  int highlight = 0, shadow = 0, shadowAboveLeftOfHighlight = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 60; ++x) {
      COLORREF px = c.At(x, y);
      ASSERT_TRUE(px == face || px == hi || px == sh) << x << "," << y;
      highlight += px == hi;
      shadow += px == sh;
      if (px == hi && c.At(x - 1, y - 1) == sh) ++shadowAboveLeftOfHighlight;
    }
  EXPECT_GT(highlight, 0);
  EXPECT_GT(shadow, 0);
  EXPECT_GT(shadowAboveLeftOfHighlight, 0);
  // Shadow ink sits inside the given box, highlight one pixel further.
  EXPECT_EQ(GetTextColor(c.dc), RGB(1, 2, 3));
  EXPECT_EQ(GetBkMode(c.dc), OPAQUE);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
}

TEST(UserState, PrefixTextHidesTheAmpersandPlainTextShowsIt) {
  Canvas pre(60, 20), plain(60, 20), ref(60, 20);
  for (Canvas *c : {&pre, &plain, &ref}) SelectObject(c->dc, GetStockObject(DEFAULT_GUI_FONT));
  DrawStateA(pre.dc, nullptr, nullptr, (LPARAM) "A&b", 0, 0, 0, 0, 0, DST_PREFIXTEXT);
  DrawStateA(plain.dc, nullptr, nullptr, (LPARAM) "A&b", 0, 0, 0, 0, 0, DST_TEXT);
  RECT r{0, 0, 60, 20};
  SetBkMode(ref.dc, TRANSPARENT);
  DrawTextA(ref.dc, "A&b", -1, &r, DT_SINGLELINE);
  EXPECT_EQ(pre.Pixels(), ref.Pixels());
  EXPECT_GT(plain.InkBox(kWhite).right, pre.InkBox(kWhite).right);
  for (Canvas *c : {&pre, &plain, &ref}) SelectObject(c->dc, GetStockObject(SYSTEM_FONT));
  (void)kBlack;
}

TEST(UserState, DisabledIconIsEmbossedInTwoColours) {
  HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
  ASSERT_NE(icon, nullptr);
  const COLORREF face = GetSysColor(COLOR_BTNFACE), hi = GetSysColor(COLOR_3DHILIGHT), sh = GetSysColor(COLOR_3DSHADOW);
  Canvas normal(40, 40, face), disabled(40, 40, face);
  EXPECT_TRUE(DrawStateA(normal.dc, nullptr, nullptr, (LPARAM)icon, 0, 2, 2, 32, 32, DST_ICON));
  EXPECT_TRUE(DrawStateA(disabled.dc, nullptr, nullptr, (LPARAM)icon, 0, 2, 2, 32, 32, DST_ICON | DSS_DISABLED));
  EXPECT_NE(normal.Pixels(), disabled.Pixels());
  int shadow = 0;
  for (COLORREF px : disabled.Pixels()) {
    ASSERT_TRUE(px == face || px == hi || px == sh);
    shadow += px == sh;
  }
  EXPECT_GT(shadow, 0);
}

} // namespace
