// Clipped text: a clip shows exactly the pixels the same text has without it, and nothing else,
// wherever its edges cut through the glyphs.
#include "canvas.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 60, kHeight = 40;
constexpr char kText[] = "Wg&";

std::vector<COLORREF> Draw(HFONT font, const RECT *clip) {
  Canvas c(kWidth, kHeight);
  HGDIOBJ old = SelectObject(c.dc, font);
  SetBkMode(c.dc, TRANSPARENT);
  SetTextColor(c.dc, RGB(0, 0, 0));
  if (clip) IntersectClipRect(c.dc, clip->left, clip->top, clip->right, clip->bottom);
  TextOutA(c.dc, 3, 2, kText, int(std::strlen(kText)));
  SelectObject(c.dc, old);
  return c.Pixels();
}

// An outline face, and the bitmap dialog face scaled twice (its glyphs cropped to their ink).
TEST(TextClip, AClipShowsExactlyTheUnclippedPixelsInsideIt) {
  for (const char *face : {"Liberation Sans", "MS Sans Serif"}) {
    SCOPED_TRACE(face);
    LOGFONTA lf{};
    lf.lfHeight = -30;
    std::strcpy(lf.lfFaceName, face);
    HFONT font = CreateFontIndirectA(&lf);
    std::vector<COLORREF> whole = Draw(font, nullptr);
    // Single rows and columns through the glyphs, boxes cutting them on every side, and the lot.
    const RECT kClips[] = {{0, 20, kWidth, 21},     {10, 0, 11, kHeight}, {8, 9, 21, 26},
                           {0, 0, kWidth, kHeight}, {25, 5, 40, 35},      {4, 3, 5, 33}};
    for (const RECT &clip : kClips) {
      std::vector<COLORREF> clipped = Draw(font, &clip);
      int inked = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          POINT pt{x, y};
          COLORREF expected = PtInRect(&clip, pt) ? whole[size_t(y) * kWidth + x] : RGB(255, 255, 255);
          ASSERT_EQ(clipped[size_t(y) * kWidth + x], expected)
              << "at " << x << ", " << y << " with the clip " << clip.left << ", " << clip.top << ", " << clip.right
              << ", " << clip.bottom;
          inked += expected != RGB(255, 255, 255);
        }
      EXPECT_GT(inked, 0) << "the clip " << clip.left << ", " << clip.top << " shows no ink to compare";
    }
    DeleteObject(font);
  }
}

} // namespace
