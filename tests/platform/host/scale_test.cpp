// Whole-factor scaling: the density rule, pointer positions back to program pixels, pictures up.
#include "scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The rows sit on both sides of each tested step: 180 / 96 is 1.875 and already gives 2, while
// 179.9 still gives 1, and 276 / 96 is 2.875 and gives 3. Large values stop at 4, and zero,
// negative and NaN densities fall back to 1.
TEST(Scale, DensityAsksForTwoFromAbout192Dpi) {
  struct Case {
    float dpi;
    int factor;
  } cases[] = {{96, 1},  {144, 1}, {179.9f, 1}, {180, 2}, {192, 2}, {275.9f, 2}, {276, 3},
               {288, 3}, {384, 4}, {1000, 4},   {0, 1},   {-96, 1}, {NAN, 1}};
  for (const Case &c : cases) EXPECT_EQ(host::ScaleForDpi(c.dpi), c.factor) << c.dpi << " dpi";
}

TEST(Scale, OnlyTheWholeNumbersOneToFourAreAccepted) {
  for (const char *good : {"1", "2", "3", "4"}) EXPECT_EQ(host::ParseScale(good), good[0] - '0') << good;
  // The whole string must be a single digit, so a sign, a space, a leading zero or a fraction is
  // refused even where the number itself would be in range.
  for (const char *bad : {"", "0", "5", "-1", "+2", " 2", "2 ", "02", "2.0", "x", "10"})
    EXPECT_FALSE(host::ParseScale(bad)) << "'" << bad << "'";
  EXPECT_EQ(host::ScaleError("--scale", "5"), "--scale must be a whole number from 1 to 4, not '5'");
}

// The division rounds down, not towards zero: -3 at factor 2 must give -2, where plain integer
// division in C++ gives -1. Otherwise program pixel 0 would also take in offsets left of the
// window.
TEST(Scale, DesktopOffsetsMapToTheProgramPixelTheyShow) {
  struct Case {
    int offset, factor, expected;
  } cases[] = {
      {0, 1, 0},   {7, 1, 7},   {-7, 1, -7},                // one to one
      {0, 2, 0},   {1, 2, 0},   {2, 2, 1},   {543, 2, 271}, // both pixels of a square
      {-1, 2, -1}, {-2, 2, -1}, {-3, 2, -2},                // left of the window, captured
      {11, 4, 2},  {12, 4, 3},  {-4, 4, -1}, {-5, 4, -2},   {5, 3, 1}, {-1, 3, -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(host::ToProgram(c.offset, c.factor), c.expected) << c.offset << " at " << c.factor;
}

TEST(Scale, PictureGoesUpNearestNeighbourAndTheStrideIsHonoured) {
  // 2 x 2 pixels in rows of 3 (the third is not part of the picture).
  uint32_t src[] = {0xA, 0xB, 0xDEAD, 0xC, 0xD, 0xDEAD};
  std::vector<uint32_t> pixels;
  w32::SurfaceView up = host::ScaleUp({src, 2, 2, 3}, 3, pixels);
  ASSERT_EQ(up.width, 6);
  ASSERT_EQ(up.height, 6);
  const std::vector<uint32_t> top = {0xA, 0xA, 0xA, 0xB, 0xB, 0xB}, bottom = {0xC, 0xC, 0xC, 0xD, 0xD, 0xD};
  // Source row 0 fills rows 0 to 2 and source row 1 fills rows 3 to 5; 0xDEAD would show up if the
  // width were used as the stride.
  for (int y = 0; y < 6; ++y)
    EXPECT_EQ(std::vector<uint32_t>(up.Row(y), up.Row(y) + up.width), y < 3 ? top : bottom) << "row " << y;

  // Even at factor 1 the rows come out packed, so four consecutive pixels are A, B, C, D without
  // the padding.
  w32::SurfaceView same = host::ScaleUp({src, 2, 2, 3}, 1, pixels);
  EXPECT_EQ(std::vector<uint32_t>(same.pixels, same.pixels + 4), (std::vector<uint32_t>{0xA, 0xB, 0xC, 0xD}));
  EXPECT_FALSE(host::ScaleUp({nullptr, 0, 0, 0}, 2, pixels).Valid());
}

} // namespace
