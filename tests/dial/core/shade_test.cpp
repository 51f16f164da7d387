// The colour rule, the pixel sets of the shaded circle, the walk that skips to a step, and the
// cache (the pixels as a device context receives them are tested with the control's library).
#include "CircleWalk.h"
#include "ShadeColor.h"
#include "ShadedCircle.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <utility>
#include <vector>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

TEST(ShadeColor, BlackToWhiteTable)
{
	struct Case
	{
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
	for (const Case& c : kCases)
		EXPECT_EQ(ShadeColor(c.direction, kBlack, kWhite), c.expected) << c.direction;
}

TEST(ShadeColor, FirstColourIsPureAtTheUpperLeftForAnyPair)
{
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
TEST(ShadeColor, ChannelsOfAColouredPairInEveryDirection)
{
	struct Case
	{
		double direction;
		COLORREF expected;
	};
	const Case kCases[] = {
		{-3.0, RGB(42, 180, 97)},    {-2.356, RGB(20, 200, 90)},       {-1.9, RGB(31, 190, 93)},
		{-1.2, RGB(85, 143, 110)},   {-0.5, RGB(160, 78, 134)},        {0.3, RGB(227, 20, 155)},
		{0.785, RGB(239, 10, 159)},  {1.3, RGB(226, 21, 155)},         {2.0, RGB(169, 70, 137)},
		{2.8, RGB(83, 144, 110)},    {3.141592654, RGB(53, 171, 100)}, {-3.141592654, RGB(52, 172, 100)},
		{-5.5, RGB(239, 10, 159)},   {4.0, RGB(20, 199, 90)},          {-10.0, RGB(106, 125, 117)},
		{17.644, RGB(84, 144, 110)}, // repeated wraps: (82, 146, 109)
		{-30.0, RGB(218, 28, 153)},  // repeated wraps: (216, 30, 152)
	};
	for (const Case& c : kCases)
	{
		COLORREF cr = ShadeColor(c.direction, RGB(20, 200, 90), RGB(240, 10, 160));
		EXPECT_EQ(cr, c.expected) << c.direction;
		EXPECT_EQ(cr >> 24, 0u);
	}
}

std::map<std::pair<int, int>, COLORREF> FinalPixels(int radius, COLORREF a, COLORREF b)
{
	std::vector<ShadedPixel> pixels;
	ComputeShadedCircle(radius, a, b, pixels);
	std::map<std::pair<int, int>, COLORREF> out;
	for (const ShadedPixel& p : pixels)
		out[{p.dx, p.dy}] = p.cr; // the last write stays
	return out;
}

TEST(ShadedCircle, PixelSetsBySize)
{
	struct Case
	{
		int radius;
		size_t distinct;
	};
	const Case kCases[] = {{0, 1}, {1, 4}, {2, 12}, {3, 16}, {-3, 4}};
	for (const Case& c : kCases)
		EXPECT_EQ(FinalPixels(c.radius, kBlack, kWhite).size(), c.distinct) << c.radius;

	auto r1 = FinalPixels(1, kBlack, kWhite);
	for (auto p : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
		EXPECT_TRUE(r1.count(p)) << p.first << "," << p.second;

	// A negative radius makes one step: the axis points at distance |radius|.
	auto rn = FinalPixels(-3, kBlack, kWhite);
	for (auto p : {std::pair{3, 0}, std::pair{-3, 0}, std::pair{0, 3}, std::pair{0, -3}})
		EXPECT_TRUE(rn.count(p)) << p.first << "," << p.second;
}

// The steps of the walk as the rule makes them, one by one from the first.
std::vector<std::pair<long long, long long>> RuleSteps(int radius)
{
	std::vector<std::pair<long long, long long>> out;
	long long x = radius, y = 0, d = -(long long)radius;
	do
	{
		out.push_back({x, y});
		d += 2 * y + 1;
		++y;
		if (d >= 0)
		{
			--x;
			d -= 2 * x;
		}
	} while (y <= x);
	return out;
}

std::vector<std::pair<long long, long long>> SkippingSteps(int radius, long long first, long long last)
{
	std::vector<std::pair<long long, long long>> out;
	WalkCircleSteps(radius, first, last, [&](long long x, long long y) { out.push_back({x, y}); });
	return out;
}

// Starting at any step gives the rule's steps from there, for every radius up to 300 and every
// start and end, and for negative radii.
TEST(CircleWalk, SkippingToAStepGivesTheRulesSteps)
{
	for (int radius = -3; radius <= 300; ++radius)
	{
		auto all = RuleSteps(radius);
		ASSERT_EQ(SkippingSteps(radius, INT64_MIN, INT64_MAX), all) << radius;
		long long n = (long long)all.size();
		for (long long first = -1; first <= n + 1; ++first)
			for (long long last : {first - 1, first, first + 2, n})
			{
				std::vector<std::pair<long long, long long>> expected;
				for (auto s : all)
					if (s.second >= first && s.second <= last)
						expected.push_back(s);
				ASSERT_EQ(SkippingSteps(radius, first, last), expected) << radius << " " << first << ".." << last;
			}
	}
}

// The rule's steps at the start and the end of very large walks, as running the rule's loop in
// full gives them (some 1.5 billion steps for INT_MAX): x stays at the radius while y * y is below
// the radius, and the last step lies on or next to the diagonal.
TEST(CircleWalk, SkippingWorksAtTheEndsOfInt)
{
	using Steps = std::vector<std::pair<long long, long long>>;
	EXPECT_EQ(SkippingSteps(INT_MAX, 46339, 46342),
	          (Steps{{INT_MAX, 46339}, {INT_MAX, 46340}, {INT_MAX - 1, 46341}, {INT_MAX - 1, 46342}}));
	EXPECT_EQ(SkippingSteps(INT_MAX, 1518500248, INT64_MAX),
	          (Steps{{1518500251, 1518500248}, {1518500250, 1518500249}}));
	EXPECT_EQ(SkippingSteps(2000000, 1414212, INT64_MAX), (Steps{{1414215, 1414212}, {1414214, 1414213}}));
	EXPECT_EQ(SkippingSteps(INT_MIN, 0, 10), (Steps{{INT_MIN, 0}}));
	EXPECT_TRUE(SkippingSteps(INT_MAX, 1518500250, INT64_MAX).empty());
}

// The cache hands back exactly what the rule computes, for every radius and colour pair, also
// after it has been filled past its size and entries have been replaced.
TEST(ShadedCircle, CachedPixelsEqualComputedPixels)
{
	const COLORREF kPairs[][2] = {{kBlack, kWhite},
	                              {RGB(64, 64, 64), RGB(227, 227, 227)},
	                              {RGB(160, 160, 160), RGB(255, 255, 255)},
	                              {kWhite, kBlack}};
	std::vector<ShadedPixel> computed;
	for (int round = 0; round < 2; ++round)
	{
		for (int radius = -2; radius <= 70; ++radius)
		{
			for (const auto& pair : kPairs)
			{
				ComputeShadedCircle(radius, pair[0], pair[1], computed);
				const std::vector<ShadedPixel>* cached = CachedShadedCircle(radius, pair[0], pair[1]);
				ASSERT_NE(cached, nullptr);
				ASSERT_EQ(cached->size(), computed.size()) << radius;
				for (size_t i = 0; i < computed.size(); ++i)
				{
					ASSERT_EQ((*cached)[i].dx, computed[i].dx);
					ASSERT_EQ((*cached)[i].dy, computed[i].dy);
					ASSERT_EQ((*cached)[i].cr, computed[i].cr) << radius << " #" << i;
				}
				// A hit right after the fill.
				ASSERT_EQ(CachedShadedCircle(radius, pair[0], pair[1]), cached);
			}
		}
	}
}

// The cache holds no more than its bound in bytes, whatever is drawn: a circle of more than a
// quarter of it is not kept at all (the caller draws it directly), smaller ones push the oldest out.
TEST(ShadedCircle, CacheIsBoundedInBytes)
{
	for (int radius : {3000, 3500, 3800, 2900, 3100, 3700})
		for (COLORREF cr : {kBlack, kWhite})
		{
			EXPECT_NE(CachedShadedCircle(radius, cr, RGB(1, 2, 3)), nullptr) << radius;
			EXPECT_LE(ShadedCircleCacheBytes(), kShadedCircleCacheBytes);
		}
	for (int radius : {4000, 2000000, INT_MAX, -4000, -2000000, INT_MIN})
	{
		EXPECT_EQ(CachedShadedCircle(radius, kBlack, kWhite), nullptr) << radius;
		EXPECT_LE(ShadedCircleCacheBytes(), kShadedCircleCacheBytes);
	}
	// Small circles still come from the cache afterwards.
	const std::vector<ShadedPixel>* small = CachedShadedCircle(5, kBlack, kWhite);
	ASSERT_NE(small, nullptr);
	EXPECT_EQ(small->size(), 4u * 8u);
	EXPECT_EQ(CachedShadedCircle(5, kBlack, kWhite), small);
}

} // namespace
