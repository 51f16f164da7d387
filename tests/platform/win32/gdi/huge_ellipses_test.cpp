// Ellipses and elliptic regions far larger than what shows them: the pixels a small bitmap shows
// and the region's answers are those of the ellipse rule, row for row. The rows of the circle of
// 65 531 pixels (A = B = 65 530) were worked out from the rule by hand at its top (a row climbs on
// the largest X with F(X, Y - 2) + F(X, Y) <= 0) and by a separate transcription of the walk
// around the turn of its outline and on its steep side.
#include "canvas.h"
#include "gdi/ellipse_rule.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kPen = RGB(200, 0, 0), kBrush = RGB(0, 0, 200);
constexpr int kCircle = 65531; // Ellipse's box; CreateEllipticRgn's is a pixel larger

// One row of the outlined circle: the outline covers [x0, i0) and [i1, x1), the brush [i0, i1).
struct CircleRow {
  int y, x0, x1, i0, i1;
};
const CircleRow kCircleRows[] = {
    {0, 32584, 32947, 32947, 32947},                                         // the top row, all outline
    {1, 32452, 33079, 32584, 32947},                                         // climbs on X = 626 under the top's 362
    {2, 32361, 33170, 32452, 33079},     {9000, 10209, 55322, 10210, 55321}, // around the turn from steep to shallow
    {9600, 9593, 55938, 9594, 55937},    {10000, 9200, 56331, 9201, 56330},  {22765, 1563, 63968, 1564, 63967}, // steep
    {32765, 0, 65531, 1, 65530},         // the middle row
    {65530, 32584, 32947, 32947, 32947}, // the bottom row mirrors the top
};

// The colours of a strip of 16 pixels of row y from x, drawn on a bitmap that shows only them.
std::vector<COLORREF> Strip(int x, int y, bool pen) {
  Canvas c(16, 1);
  SetWindowOrgEx(c.dc, x, y, nullptr);
  HPEN p = CreatePen(PS_SOLID, 1, kPen);
  HBRUSH b = CreateSolidBrush(kBrush);
  HGDIOBJ oldPen = SelectObject(c.dc, pen ? HGDIOBJ(p) : GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = SelectObject(c.dc, b);
  EXPECT_TRUE(Ellipse(c.dc, 0, 0, kCircle, kCircle));
  SelectObject(c.dc, oldPen);
  SelectObject(c.dc, oldBrush);
  DeleteObject(p);
  DeleteObject(b);
  std::vector<COLORREF> px;
  for (int i = 0; i < 16; ++i) px.push_back(c.At(i, 0));
  return px;
}

COLORREF Expected(const CircleRow &r, int x, bool pen) {
  if (x < r.x0 || x >= r.x1) return kWhite;
  if (!pen) return kBrush;
  return x >= r.i0 && x < r.i1 ? kBrush : kPen;
}

TEST(HugeEllipses, ASmallBitmapShowsTheRowsOfTheRule) {
  for (bool pen : {true, false})
    for (const CircleRow &r : kCircleRows)
      for (int edge : {r.x0, r.i0, r.i1, r.x1}) {
        std::vector<COLORREF> px = Strip(edge - 8, r.y, pen);
        for (int i = 0; i < 16; ++i)
          ASSERT_EQ(px[i], Expected(r, edge - 8 + i, pen))
              << "row " << r.y << ", x " << edge - 8 + i << (pen ? " outlined" : " filled");
      }
}

TEST(HugeEllipticRegions, AnswerAsTheRuleHasIt) {
  HRGN huge = CreateEllipticRgn(0, 0, kCircle + 1, kCircle + 1);
  ASSERT_NE(huge, nullptr);
  RECT box;
  EXPECT_EQ(GetRgnBox(huge, &box), COMPLEXREGION);
  EXPECT_EQ(RectText(box), RectText(RECT{0, 0, kCircle, kCircle}));
  for (const CircleRow &r : kCircleRows) {
    EXPECT_FALSE(PtInRegion(huge, r.x0 - 1, r.y)) << r.y;
    EXPECT_TRUE(PtInRegion(huge, r.x0, r.y)) << r.y;
    EXPECT_TRUE(PtInRegion(huge, r.x1 - 1, r.y)) << r.y;
    EXPECT_FALSE(PtInRegion(huge, r.x1, r.y)) << r.y;
  }
  // Cut to a rectangle over its two top rows: the rows' spans, nothing else.
  HRGN cut = CreateRectRgn(0, 0, 0, 0);
  HRGN window = CreateRectRgn(32000, -5, 34000, 2);
  EXPECT_EQ(CombineRgn(cut, huge, window, RGN_AND), COMPLEXREGION);
  HRGN expected = CreateRectRgn(32584, 0, 32947, 1), second = CreateRectRgn(32452, 1, 33079, 2);
  CombineRgn(expected, expected, second, RGN_OR);
  EXPECT_TRUE(EqualRgn(cut, expected));
  // Moved, and less a rectangle: the same rows, moved, with the hole.
  EXPECT_EQ(OffsetRgn(huge, -100, 7), COMPLEXREGION);
  GetRgnBox(huge, &box);
  EXPECT_EQ(RectText(box), RectText(RECT{-100, 7, kCircle - 100, kCircle + 7}));
  EXPECT_TRUE(PtInRegion(huge, 32584 - 100, 7));
  EXPECT_FALSE(PtInRegion(huge, 32583 - 100, 7));
  HRGN hole = CreateRectRgn(0, 30000, 100, 30001);
  EXPECT_EQ(CombineRgn(cut, huge, hole, RGN_DIFF), COMPLEXREGION);
  EXPECT_FALSE(PtInRegion(cut, 50, 30000));
  EXPECT_TRUE(PtInRegion(cut, 50, 30001));
  GetRgnBox(cut, &box);
  EXPECT_EQ(RectText(box), RectText(RECT{-100, 7, kCircle - 100, kCircle + 7}));
  for (HRGN r : {huge, cut, window, expected, second, hole}) DeleteObject(r);
}

TEST(HugeEllipticRegions, FillRgnThroughASmallBitmapFillsTheRowsOfTheRule) {
  HRGN huge = CreateEllipticRgn(0, 0, kCircle + 1, kCircle + 1);
  HBRUSH b = CreateSolidBrush(kBrush);
  for (const CircleRow &r : kCircleRows) {
    Canvas c(16, 1);
    SetWindowOrgEx(c.dc, r.x0 - 8, r.y, nullptr);
    ASSERT_TRUE(FillRgn(c.dc, huge, b));
    for (int i = 0; i < 16; ++i)
      ASSERT_EQ(c.At(i, 0), Expected(r, r.x0 - 8 + i, false)) << "row " << r.y << ", x " << i;
  }
  DeleteObject(b);
  DeleteObject(huge);
}

// The rows asked for of a large box are those the whole walk reports there, whatever the box's
// shape (round, flat, tall, odd or even either way, at the largest extent) and the rows asked for
// (its tips, around the turn, its middle, beyond its edges).
TEST(EllipseRows, RowsAskedForAreThoseOfTheWholeWalk) {
  using w32::gdi::EllipseForm;
  using w32::gdi::EllipseRow;
  const RECT kBoxes[] = {{0, 0, 1024, 1024},  {-7, 13, 1031, 1038},  {5, -3, 40005, 40004},  {0, 0, 65536, 65536},
                         {0, 0, 65535, 1030}, {-20, 0, 1500, 65535}, {100, 200, 9100, 3201}, {0, 0, 33001, 32768}};
  for (const RECT &box : kBoxes)
    for (EllipseForm form : {EllipseForm::Outlined, EllipseForm::Filled, EllipseForm::Region}) {
      std::map<LONG, std::tuple<LONG, LONG, LONG, LONG>> whole;
      w32::gdi::WalkEllipse(box, form, [&](const EllipseRow &r) { whole[r.y] = {r.x0, r.x1, r.i0, r.i1}; });
      const LONG h = box.bottom - box.top;
      const LONG starts[] = {box.top - 3,     box.top + h / 8,     box.top + h / 6,
                             box.top + h / 5, box.top + h / 2 - 2, box.bottom - 4};
      for (LONG y0 : starts) {
        std::map<LONG, std::tuple<LONG, LONG, LONG, LONG>> asked;
        w32::gdi::WalkEllipseRows(box, form, y0, y0 + 40, [&](const EllipseRow &r) {
          EXPECT_EQ(asked.count(r.y), 0u) << "row " << r.y << " twice";
          asked[r.y] = {r.x0, r.x1, r.i0, r.i1};
        });
        std::map<LONG, std::tuple<LONG, LONG, LONG, LONG>> expected(whole.lower_bound(y0), whole.lower_bound(y0 + 40));
        ASSERT_EQ(asked, expected) << RectText(box) << " form " << int(form) << " rows from " << y0;
      }
    }
}

} // namespace
