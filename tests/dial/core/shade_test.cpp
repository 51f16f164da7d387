// The colour rule and the pixel sets of the shaded circle (the pixels as a device context receives
// them are tested with the control's library).
#include "ShadeColor.h"
#include "ShadedCircle.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

TEST(ShadeColor, BlackToWhiteTable) {
  struct Case {
    double direction;
    COLORREF expected;
  };
  const Case kCases[] = {
      {0.0, RGB(217, 217, 217)},
      {1.570796327, RGB(218, 218, 218)}, // wraps, so one step off the direction 0
      {3 * 3.141592653589793 / 4, RGB(128, 128, 128)},
      {-3.141592653589793 / 4, RGB(127, 127, 127)},
      {3.141592654, RGB(38, 38, 38)},
      {-3.141592654, RGB(37, 37, 37)},
      {3.141592653589793 / 4, RGB(254, 254, 254)}, // truncated, never quite white
      {-2.356, kBlack},
  };
  for (const Case &c : kCases)
    EXPECT_EQ(ShadeColor(c.direction, kBlack, kWhite), c.expected) << c.direction;
}

TEST(ShadeColor, FirstColourIsPureAtTheUpperLeftForAnyPair) {
  const COLORREF kColours[] = {RGB(1, 2, 3), RGB(255, 0, 128), RGB(12, 200, 99), kWhite};
  for (COLORREF a : kColours)
    for (COLORREF b : kColours)
      EXPECT_EQ(ShadeColor(-2.356, a, b), a);
}

// A pair whose channels run different ways (red and blue up, green down) between the first
// colour RGB(20, 200, 90) and the second RGB(240, 10, 160). Each expected colour is the rule
// worked through by hand: t = -2.356 - direction; t + 6.293 if t < -3.1415, else 6.293 - t if
// t > 3.1415, once only; w = (cos t + 1) / 2; each channel first * w + second * (1 - w),
// truncated. Directions outside [-pi, pi] show that the wrap is made once and not repeated.
TEST(ShadeColor, ChannelsOfAColouredPairInEveryDirection) {
  struct Case {
    double direction;
    COLORREF expected;
  };
  const Case kCases[] = {
      {-3.0, RGB(42, 180, 97)},        {-2.356, RGB(20, 200, 90)},
      {-1.9, RGB(31, 190, 93)},        {-1.2, RGB(85, 143, 110)},
      {-0.5, RGB(160, 78, 134)},       {0.3, RGB(227, 20, 155)},
      {0.785, RGB(239, 10, 159)},      {1.3, RGB(226, 21, 155)},
      {2.0, RGB(169, 70, 137)},        {2.8, RGB(83, 144, 110)},
      {3.141592654, RGB(53, 171, 100)}, {-3.141592654, RGB(52, 172, 100)},
      {-5.5, RGB(239, 10, 159)},       {4.0, RGB(20, 199, 90)},
      {-10.0, RGB(106, 125, 117)},     {17.644, RGB(84, 144, 110)}, // repeated wraps: (82, 146, 109)
      {-30.0, RGB(218, 28, 153)},                                   // repeated wraps: (216, 30, 152)
  };
  for (const Case &c : kCases) {
    COLORREF cr = ShadeColor(c.direction, RGB(20, 200, 90), RGB(240, 10, 160));
    EXPECT_EQ(cr, c.expected) << c.direction;
    EXPECT_EQ(cr >> 24, 0u);
  }
}

std::map<std::pair<int, int>, COLORREF> FinalPixels(int radius, COLORREF a, COLORREF b) {
  std::vector<ShadedPixel> pixels;
  ComputeShadedCircle(radius, a, b, pixels);
  std::map<std::pair<int, int>, COLORREF> out;
  for (const ShadedPixel &p : pixels)
    out[{p.dx, p.dy}] = p.cr; // the last write stays
  return out;
}

TEST(ShadedCircle, PixelSetsBySize) {
  struct Case {
    int radius;
    size_t distinct;
  };
  const Case kCases[] = {{0, 1}, {1, 4}, {2, 12}, {3, 16}, {-3, 4}};
  for (const Case &c : kCases)
    EXPECT_EQ(FinalPixels(c.radius, kBlack, kWhite).size(), c.distinct) << c.radius;

  auto r1 = FinalPixels(1, kBlack, kWhite);
  for (auto p : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
    EXPECT_TRUE(r1.count(p)) << p.first << "," << p.second;

  // A negative radius makes one step: the axis points at distance |radius|.
  auto rn = FinalPixels(-3, kBlack, kWhite);
  for (auto p : {std::pair{3, 0}, std::pair{-3, 0}, std::pair{0, 3}, std::pair{0, -3}})
    EXPECT_TRUE(rn.count(p)) << p.first << "," << p.second;
}

// The cache hands back exactly what the rule computes, for every radius and colour pair, also
// after it has been filled past its size and entries have been replaced.
TEST(ShadedCircle, CachedPixelsEqualComputedPixels) {
  const COLORREF kPairs[][2] = {{kBlack, kWhite}, {RGB(64, 64, 64), RGB(227, 227, 227)},
                                {RGB(160, 160, 160), RGB(255, 255, 255)}, {kWhite, kBlack}};
  std::vector<ShadedPixel> computed;
  for (int round = 0; round < 2; ++round) {
    for (int radius = -2; radius <= 70; ++radius) {
      for (const auto &pair : kPairs) {
        ComputeShadedCircle(radius, pair[0], pair[1], computed);
        const std::vector<ShadedPixel> &cached = CachedShadedCircle(radius, pair[0], pair[1]);
        ASSERT_EQ(cached.size(), computed.size()) << radius;
        for (size_t i = 0; i < computed.size(); ++i) {
          ASSERT_EQ(cached[i].dx, computed[i].dx);
          ASSERT_EQ(cached[i].dy, computed[i].dy);
          ASSERT_EQ(cached[i].cr, computed[i].cr) << radius << " #" << i;
        }
        // A hit right after the fill.
        ASSERT_EQ(&CachedShadedCircle(radius, pair[0], pair[1]), &cached);
      }
    }
  }
}

} // namespace
