// FillRgn through a clip: exactly the region's pixels that the clip shows are filled, whatever
// the DC's origin, however many of the region's bands lie above or below the clip, down to a clip
// of a single row.
#include "canvas.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSize = 48;
constexpr COLORREF kWhite = RGB(255, 255, 255), kFill = RGB(10, 20, 30);

struct FillCase {
  POINT windowOrg;
  RECT clip; // logical
};

TEST(RegionFill, FillsTheRegionsPixelsTheClipShowsAndNoOthers) {
  // Taller than the canvas, one band per row (no two rows alike), most of them outside any clip.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  for (int y = -100; y < 150; ++y) {
    HRGN row = CreateRectRgn(y % 7 - 3, y, 40 - (y + 100) % 5, y + 1);
    CombineRgn(region, region, row, RGN_OR);
    DeleteObject(row);
  }
  HBRUSH brush = CreateSolidBrush(kFill);
  const FillCase kCases[] = {
      {{0, 0}, {0, 0, kSize, kSize}}, {{0, 0}, {5, 7, 30, 8}},    {{0, 0}, {0, 20, kSize, 21}},
      {{-3, 11}, {4, 12, 40, 40}},    {{7, -9}, {-5, -5, 20, 9}}, {{0, 30}, {0, 30, kSize, 31}},
  };
  for (const FillCase &c : kCases) {
    Canvas canvas(kSize, kSize);
    SetWindowOrgEx(canvas.dc, c.windowOrg.x, c.windowOrg.y, nullptr);
    IntersectClipRect(canvas.dc, c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    ASSERT_TRUE(FillRgn(canvas.dc, region, brush));
    int filled = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        POINT logical{x + c.windowOrg.x, y + c.windowOrg.y};
        bool shown = PtInRect(&c.clip, logical) && PtInRegion(region, logical.x, logical.y);
        ASSERT_EQ(canvas.At(x, y), shown ? kFill : kWhite)
            << "pixel " << x << ", " << y << " with the origin at " << c.windowOrg.x << ", " << c.windowOrg.y;
        filled += shown;
      }
    EXPECT_GT(filled, 0);
  }
  DeleteObject(brush);
  DeleteObject(region);
}

} // namespace
