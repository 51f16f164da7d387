// USER32 drawing on memory bitmaps: FillRect, FrameRect, DrawText and DrawState.
#include "canvas.h"

#include <gtest/gtest.h>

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

TEST(UserState, DisabledTextIsEmbossedInTwoColours) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE), hi = GetSysColor(COLOR_3DHILIGHT), sh = GetSysColor(COLOR_3DSHADOW);
  ASSERT_NE(hi, sh);
  Canvas c(60, 24, face);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(c.dc, RGB(1, 2, 3));
  SIZE sz{};
  GetTextExtentPoint32A(c.dc, "180\xB0", 4, &sz);
  EXPECT_TRUE(DrawStateA(c.dc, nullptr, nullptr, (LPARAM) "180\xB0", 0, 5, 4, sz.cx, sz.cy, DSS_DISABLED | DST_PREFIXTEXT));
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
