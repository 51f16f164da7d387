// The position-to-thumb and point-to-position mappings of a 100 x 100 dial, thumb radius 7:
// centre (50, 50), track radius 42, thumb 41 px out in the ring look and 35 in the rotary look.
#include "DialMapping.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

struct ThumbCase
{
	int min, max, zero;
	bool reversed, rotary;
	int pos, angle;
	POINT thumb;
};

const ThumbCase kThumbCases[] = {
	{0, 359, 0, false, false, 0, 0, {50, 9}},          {0, 359, 0, false, false, 45, 45, {78, 21}},
	{0, 359, 0, false, false, 90, 90, {91, 50}},       {0, 359, 0, false, false, 180, 180, {50, 91}},
	{0, 359, 0, false, false, 270, 270, {9, 50}},      {0, 359, 0, false, false, 359, 359, {49, 9}},
	{0, 359, 0, false, true, 90, 90, {85, 50}},        {0, 359, 0, true, false, 0, 360, {49, 9}},
	{0, 359, 0, true, false, 90, 270, {9, 50}},        {-179, 180, 90, true, false, -179, 270, {9, 50}},
	{-179, 180, 90, true, false, 0, 91, {90, 50}},     {-179, 180, 90, true, false, 42, 49, {80, 23}},
	{-179, 180, 90, true, false, 180, 271, {9, 49}},   {875, 1080, 180, false, true, 875, 180, {50, 85}},
	{875, 1080, 180, false, true, 948, 307, {22, 28}},
};

TEST(DialMapping, ThumbCentreOfWorkedExamples)
{
	const POINT centre{50, 50};
	for (const ThumbCase& c : kThumbCases)
	{
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " Z " << c.zero << " pos " << c.pos);
		EXPECT_EQ(DialAngleOfPosition(c.pos, c.min, c.max, c.zero, c.reversed), c.angle);
		POINT pt = DialThumbCenter(c.pos, c.min, c.max, c.zero, c.reversed, centre, c.rotary ? 35 : 41);
		EXPECT_EQ(pt.x, c.thumb.x);
		EXPECT_EQ(pt.y, c.thumb.y);
	}
}

struct PointCase
{
	int min, max, zero;
	bool reversed;
	POINT pt;
	LONGLONG expected;
};

const PointCase kPointCases[] = {
	{0, 359, 0, false, {91, 50}, 90},
	{0, 359, 0, false, {50, 9}, 0},
	{0, 359, 0, false, {50, 91}, 180},
	{0, 359, 0, false, {9, 50}, 270},
	{0, 359, 0, false, {50, 50}, 180},
	{0, 359, 0, false, {78, 21}, 43},
	{0, 359, 0, true, {91, 50}, 270},
	{0, 359, -90, false, {50, 9}, 90},
	{-179, 180, 90, true, {91, 50}, 1},
	{-179, 180, 90, true, {9, 50}, -179},
	{-179, 180, 90, true, {50, 9}, 91},
	{875, 1080, 180, false, {9, 50}, 926},
	{875, 1080, 180, false, {50, 9}, 978},
	// Straight above and below the centre at any distance, in both directions.
	{0, 359, 0, true, {50, 50}, 180},
	{0, 359, 0, true, {50, 1000}, 180},
	{0, 359, 0, false, {50, -1000}, 0},
	{0, 359, 0, true, {50, -1000}, 0},
	// Zero angles a multiple of 360 apart.
	{0, 359, 450, false, {91, 50}, 0},
	{0, 359, -270, false, {91, 50}, 0},
	// A single position takes every point.
	{7, 7, 0, false, {3, 80}, 7},
	{7, 7, 33, true, {91, 50}, 7},
};

TEST(DialMapping, PointToPositionOfWorkedExamples)
{
	const POINT centre{50, 50};
	for (const PointCase& c : kPointCases)
	{
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " Z " << c.zero << " rev " << c.reversed << " pt "
		                                << c.pt.x << "," << c.pt.y);
		LONGLONG pos = INT64_MIN;
		ASSERT_TRUE(DialPositionFromPoint(c.pt, c.min, c.max, c.zero, c.reversed, centre, pos));
		EXPECT_EQ(pos, c.expected);
	}
}

TEST(DialMapping, ZeroAnglesAMultipleOf360ApartDrawAlike)
{
	const POINT centre{50, 50};
	for (int pos = 0; pos < 360; pos += 7)
	{
		for (bool reversed : {false, true})
		{
			POINT a = DialThumbCenter(pos, 0, 359, 90, reversed, centre, 41);
			for (int zero : {450, -270, 810})
			{
				POINT b = DialThumbCenter(pos, 0, 359, zero, reversed, centre, 41);
				EXPECT_EQ(a.x, b.x) << pos << " " << zero;
				EXPECT_EQ(a.y, b.y) << pos << " " << zero;
			}
		}
	}
}

TEST(DialMapping, SinglePositionRangeDrawsAtTheZeroAngle)
{
	EXPECT_EQ(DialAngleOfPosition(5, 5, 5, 90, false), 90);
	EXPECT_EQ(DialAngleOfPosition(5, 5, 5, 90, true), 270);
}

// Wider ranges than a 32-bit (pos - min) * 360 can hold still map across the whole turn, and a
// point still selects a position inside the range.
TEST(DialMapping, FullThirtyTwoBitRangeMapsWithoutOverflow)
{
	EXPECT_EQ(DialAngleOfPosition(INT_MIN, INT_MIN, INT_MAX, 0, false), 0);
	EXPECT_EQ(DialAngleOfPosition(0, INT_MIN, INT_MAX, 0, false), 180);
	EXPECT_EQ(DialAngleOfPosition(INT_MAX, INT_MIN, INT_MAX, 0, false), 359);
	EXPECT_EQ(DialAngleOfPosition(6000000, 0, 6000000, 0, false), 359);
	EXPECT_EQ(DialAngleOfPosition(0, 0, 359, INT_MAX, false), (INT_MAX % 360 + 360) % 360);

	LONGLONG pos = 0;
	ASSERT_TRUE(DialPositionFromPoint({50, 91}, INT_MIN, INT_MAX, 0, false, {50, 50}, pos));
	EXPECT_EQ(pos, 0);
	ASSERT_TRUE(DialPositionFromPoint({49, 9}, INT_MIN, INT_MAX, 0, false, {50, 50}, pos));
	EXPECT_GT(pos, 2100000000LL);
	EXPECT_LE(pos, (long long)INT_MAX + 1);
}

// A thumb distance at the ends of int puts the thumb centre where the rule puts it, the nearest
// int where that lies beyond int. At such distances cos(pi / 2) of the rule (6e-17, not 0) moves
// the centre by a pixel.
TEST(DialMapping, ThumbCentreFarOutStaysInsideInt)
{
	struct Case
	{
		int pos, distance;
		POINT centre, thumb;
	};
	const Case kCases[] = {
		{90, INT_MAX, {50, 50}, {INT_MAX, 49}}, // x would be 2147483697
		{270, INT_MAX, {50, 50}, {-2147483597, 50}},
		{0, INT_MAX, {50, 50}, {50, -2147483597}},
		{180, INT_MIN, {50, 50}, {49, -2147483598}},
		{45, INT_MAX, {1073741823, 1073741823}, {INT_MAX, -444758426}}, // x would be 2592242072
		{90, INT_MIN, {-10, 0}, {INT_MIN, 0}},                          // x would be -2147483658
	};
	for (const Case& c : kCases)
	{
		POINT pt = DialThumbCenter(c.pos, 0, 359, 0, false, c.centre, c.distance);
		EXPECT_EQ(pt.x, c.thumb.x) << c.pos << " at " << c.distance;
		EXPECT_EQ(pt.y, c.thumb.y) << c.pos << " at " << c.distance;
	}
}

// A range whose maximum is below its minimum has no positions: nothing divides by its span and
// no point selects a position.
TEST(DialMapping, RangeWithoutPositionsIsRefusedNotDividedBy)
{
	EXPECT_EQ(DialAngleOfPosition(3, 4, 3, 30, false), 30);
	LONGLONG pos = 123;
	EXPECT_FALSE(DialPositionFromPoint({91, 50}, 4, 3, 0, false, {50, 50}, pos));
	EXPECT_EQ(pos, 123);
	EXPECT_EQ(DialWrapStep(3, 1, true, 4, 3), 2);
}

// A direction is brought into [0, 360) as the rule's loops would (add 360 while below 0, then
// subtract 360 while 360 or more); the values are what those loops give, run step by step.
TEST(DialMapping, DegreesNormaliseAsTheLoopsWould)
{
	const double kCases[][2] = {
		{90.0, 90.0},
		{-0.5, 359.5},
		{-360.0, 0.0},
		{720.0, 0.0},
		{-1e-300, 0.0}, // lifted to 360 by rounding, then brought down
		{-5.684341886080802e-14, 359.99999999999994},
		{-2147483647.25, 232.75},
		{2147483647.75, 127.75},
		{43.994913994745815 - 2147483647, 276.9949140548706},
	};
	for (const auto& c : kCases)
		EXPECT_EQ(DialNormalizeDegrees(c[0]), c[1]) << c[0];
	EXPECT_FALSE(std::signbit(DialNormalizeDegrees(-720.0)));
}

// Zero angles whole turns apart select the same positions, up to the ends of int; INT_MAX is
// 5965232 turns and 127 degrees, INT_MIN 5965233 turns short of 232 degrees. The expected
// positions are the rule's, its loops run turn by turn.
TEST(DialMapping, PointToPositionForZeroAnglesManyTurnsAway)
{
	struct Case
	{
		int min, max;
		bool reversed;
		POINT pt;
		int zero;
		LONGLONG expected;
	};
	const Case kCases[] = {
		{0, 359, false, {78, 21}, 90, 313},
		{0, 359, false, {78, 21}, 90 + 360, 313},
		{0, 359, false, {78, 21}, 90 - 360, 313},
		{0, 359, false, {78, 21}, 90 + 5965231 * 360, 313},
		{0, 359, false, {78, 21}, 90 - 5965232 * 360, 313},
		{0, 359, false, {78, 21}, 127, 276},
		{0, 359, false, {78, 21}, INT_MAX, 276},
		{0, 359, false, {78, 21}, INT_MAX - 1, 277},
		{0, 359, false, {78, 21}, 232, 171},
		{0, 359, false, {78, 21}, INT_MIN, 171},
		{0, 359, false, {78, 21}, INT_MIN + 1, 170},
		{-179, 180, true, {50, 9}, 90 + 5965231 * 360, 91},
		{-179, 180, true, {50, 9}, INT_MAX, 54},
		{-179, 180, true, {50, 9}, INT_MIN, -51},
		{875, 1080, false, {9, 50}, 180 - 5965232 * 360, 926},
		{875, 1080, false, {9, 50}, INT_MAX, 956},
		{875, 1080, false, {9, 50}, INT_MIN + 1, 896},
		{0, 359, true, {91, 49}, 90 + 5965231 * 360, 181},
		{0, 359, true, {91, 49}, INT_MAX - 1, 145},
		{0, 359, true, {91, 49}, INT_MIN, 39},
	};
	const POINT centre{50, 50};
	for (const Case& c : kCases)
	{
		LONGLONG pos = INT64_MIN;
		ASSERT_TRUE(DialPositionFromPoint(c.pt, c.min, c.max, c.zero, c.reversed, centre, pos));
		EXPECT_EQ(pos, c.expected) << c.min << ".." << c.max << " Z " << c.zero << " pt " << c.pt.x << "," << c.pt.y;
	}
}

TEST(DialMapping, WrapStepHandlesStepsOfManySpansAndThe32BitEnds)
{
	EXPECT_EQ(DialWrapStep(2, 10, false, 0, 4), 2);
	EXPECT_EQ(DialWrapStep(0, INT_MAX, true, 0, 359), (int)(((long long)-INT_MAX % 360 + 360) % 360));
	EXPECT_EQ(DialWrapStep(INT_MAX, 1, false, INT_MIN, INT_MAX), INT_MIN);
	EXPECT_EQ(DialWrapStep(INT_MIN, 1, true, INT_MIN, INT_MAX), INT_MAX);
	// A negative step is not wrapped the other way; the trackbar clamps it.
	EXPECT_EQ(DialWrapStep(359, -5, true, 0, 359), 364);
}

} // namespace
