// The circle rasterisers as a device context receives them: every pixel of small circles against
// colours worked out from the rule, and circles far too large to keep, seen through small bitmaps.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <utility>

#include "CircleRaster.h"

namespace {

using Pixels = std::map<std::pair<int, int>, COLORREF>;

const COLORREF kBackground = RGB(255, 0, 255); // no colour below comes out as this
// Red and blue grow from the first colour to the second while green falls, so a channel taken
// from the wrong place, or the colours swapped, shows.
const COLORREF kFirst = RGB(20, 200, 90);
const COLORREF kSecond = RGB(240, 10, 160);

// A 21 x 21 colour bitmap on a memory DC, filled with the background; drawing may use a window
// origin, as the dial's off-screen buffer does.
class Canvas
{
public:
	explicit Canvas(POINT origin = {0, 0}) : m_origin(origin)
	{
		HDC hScreen = ::GetDC(NULL);
		dc.Attach(::CreateCompatibleDC(hScreen));
		m_hBitmap = ::CreateCompatibleBitmap(hScreen, kSize, kSize);
		::ReleaseDC(NULL, hScreen);
		m_hOld = ::SelectObject(dc.m_hDC, m_hBitmap);
		HBRUSH hBrush = ::CreateSolidBrush(kBackground);
		RECT rc = {0, 0, kSize, kSize};
		::FillRect(dc.m_hDC, &rc, hBrush);
		::DeleteObject(hBrush);
		::SetWindowOrgEx(dc.m_hDC, origin.x, origin.y, NULL);
	}
	~Canvas()
	{
		::SelectObject(dc.m_hDC, m_hOld);
		::DeleteObject(m_hBitmap);
	}
	// Every pixel that is not the background, by bitmap position.
	Pixels Drawn() const
	{
		Pixels out;
		for (int y = 0; y < kSize; ++y)
			for (int x = 0; x < kSize; ++x)
			{
				COLORREF cr = ::GetPixel(dc.m_hDC, m_origin.x + x, m_origin.y + y);
				if (cr != kBackground)
					out[{x, y}] = cr;
			}
		return out;
	}
	static const int kSize = 21;
	CDC dc;

private:
	POINT m_origin;
	HBITMAP m_hBitmap;
	HGDIOBJ m_hOld;
};

// The eight points of each step (x, y) of a walk, around (cx, cy), kept where the bitmap has them.
Pixels Mirrored(std::initializer_list<std::pair<int, int>> steps, int cx, int cy, COLORREF cr)
{
	Pixels out;
	for (auto [x, y] : steps)
		for (auto [dx, dy] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
			if (cx + dx >= 0 && cx + dx < Canvas::kSize && cy + dy >= 0 && cy + dy < Canvas::kSize)
				out[{cx + dx, cy + dy}] = cr;
	return out;
}

// Radius 6: the walk's steps are (6, 0), (6, 1), (6, 2), (5, 3) and (4, 4), so the circle has
// pixels a few off both axes in every octant, and the axis and diagonal points where two writes
// meet. Each colour is the rule by hand: a = atan2(y, x) of the step, the pixel's direction from
// the order table (a, 1.570796327 - a, a + 1.570796327, 3.141592654 - a, a - 3.141592654,
// -1.570796327 - a, a - 1.570796327, -a), then the colour rule (t = -2.356 - direction, wrapped
// once by 6.293, w = (cos t + 1) / 2, channels truncated); where two writes meet the later one
// stays. Mirror images differ by one here and there because 6.293 is not 2 pi.
const struct
{
	int dx, dy;
	COLORREF cr;
} kRadius6[] = {
	{6, 0, RGB(207, 37, 149)}, // orders 1 and 8 meet: -a = -0 stays
	{6, 1, RGB(219, 27, 153)},   {6, 2, RGB(228, 20, 156)},   {5, 3, RGB(236, 12, 158)},
	{4, 4, RGB(239, 10, 159)}, // orders 1 and 2 meet on the diagonal
	{3, 5, RGB(236, 12, 159)},   {2, 6, RGB(228, 19, 156)},   {1, 6, RGB(220, 27, 153)},
	{0, 6, RGB(208, 37, 149)}, // orders 2 and 3 meet: pi/2 wraps, one step off (6, 0)
	{-1, 6, RGB(194, 49, 145)},  {-2, 6, RGB(180, 61, 140)},  {-3, 5, RGB(157, 81, 133)},
	{-4, 4, RGB(131, 104, 125)}, {-5, 3, RGB(104, 127, 116)}, {-6, 2, RGB(81, 146, 109)},
	{-6, 1, RGB(66, 159, 104)},  {-6, 0, RGB(52, 172, 100)}, // orders 4 and 5 meet: -3.141592654 stays, not 3.141592654
	{-6, -1, RGB(40, 182, 96)},  {-6, -2, RGB(31, 189, 93)},  {-5, -3, RGB(23, 197, 91)},
	{-4, -4, RGB(20, 199, 90)},  {-3, -5, RGB(23, 197, 91)},  {-2, -6, RGB(31, 189, 93)},
	{-1, -6, RGB(40, 182, 96)},  {0, -6, RGB(52, 172, 100)},  {1, -6, RGB(66, 160, 104)},
	{2, -6, RGB(80, 147, 109)},  {3, -5, RGB(103, 128, 116)}, {4, -4, RGB(129, 105, 124)},
	{5, -3, RGB(156, 81, 133)},  {6, -2, RGB(179, 62, 140)},  {6, -1, RGB(193, 49, 145)},
};

Pixels Radius6At(int cx, int cy)
{
	Pixels out;
	for (const auto& p : kRadius6)
		if (cx + p.dx >= 0 && cx + p.dx < Canvas::kSize && cy + p.dy >= 0 && cy + p.dy < Canvas::kSize)
			out[{cx + p.dx, cy + p.dy}] = p.cr;
	return out;
}

TEST(ShadedCircleOnADC, EveryPixelOfRadiusSixInItsColour)
{
	Canvas canvas;
	DrawShadedCircle(&canvas.dc, 10, 10, 6, kFirst, kSecond);
	EXPECT_EQ(canvas.Drawn(), Radius6At(10, 10));

	// Twice, so the second comes from the cache; and cut by the bitmap's edges.
	for (POINT at : {POINT{10, 10}, POINT{3, 17}, POINT{18, -2}})
	{
		Canvas again;
		DrawShadedCircle(&again.dc, at.x, at.y, 6, kFirst, kSecond);
		EXPECT_EQ(again.Drawn(), Radius6At(at.x, at.y)) << at.x << "," << at.y;
	}

	// The colours are handed on in order: swapped, the circle is another one.
	Canvas swapped;
	DrawShadedCircle(&swapped.dc, 10, 10, 6, kSecond, kFirst);
	EXPECT_EQ(swapped.Drawn().at({14, 14}), RGB(20, 199, 90)); // the first colour all but pure at the lower right
	EXPECT_EQ(swapped.Drawn().at({6, 6}), RGB(239, 10, 159));
}

// Radius 0 is the centre alone, in the colour of its last write, direction -0. A negative radius
// makes one step, (-2, 0), with a = atan2(0, -2) = pi: the left point keeps order 8's -pi, the
// right point order 5's pi - 3.141592654, the top order 3's pi + 1.570796327 (which wraps) and
// the bottom order 7's pi - 1.570796327.
TEST(ShadedCircleOnADC, RadiusZeroAndNegative)
{
	Canvas zero;
	DrawShadedCircle(&zero.dc, 10, 10, 0, kFirst, kSecond);
	EXPECT_EQ(zero.Drawn(), (Pixels{{{10, 10}, RGB(207, 37, 149)}}));

	Canvas negative;
	DrawShadedCircle(&negative.dc, 10, 10, -2, kFirst, kSecond);
	EXPECT_EQ(negative.Drawn(), (Pixels{{{8, 10}, RGB(52, 172, 100)},
	                                    {{12, 10}, RGB(207, 37, 149)},
	                                    {{10, 8}, RGB(51, 172, 100)},
	                                    {{10, 12}, RGB(208, 37, 149)}}));
}

// Radius 7 walks (7, 0), (7, 1), (7, 2), (6, 3), (6, 4) and (5, 5); a dotted circle draws the
// steps with even y only, the first among them.
TEST(DottedCircleOnADC, DrawsEveryStepOrEveryOtherOneFromTheFirst)
{
	const COLORREF kDot = RGB(1, 2, 3);
	for (POINT at : {POINT{10, 10}, POINT{2, 3}, POINT{17, 19}})
	{
		SCOPED_TRACE(testing::Message() << "centre " << at.x << "," << at.y);
		Canvas plain;
		DrawDottedCircle(&plain.dc, at.x, at.y, 7, kDot, FALSE);
		EXPECT_EQ(plain.Drawn(), Mirrored({{7, 0}, {7, 1}, {7, 2}, {6, 3}, {6, 4}, {5, 5}}, at.x, at.y, kDot));

		Canvas dotted;
		DrawDottedCircle(&dotted.dc, at.x, at.y, 7, kDot, TRUE);
		EXPECT_EQ(dotted.Drawn(), Mirrored({{7, 0}, {7, 2}, {6, 4}}, at.x, at.y, kDot));
	}
	Canvas dotted3;
	DrawDottedCircle(&dotted3.dc, 10, 10, 3, kDot, TRUE); // (3, 0) drawn, (3, 1) not, (2, 2) drawn
	EXPECT_EQ(dotted3.Drawn(), Mirrored({{3, 0}, {2, 2}}, 10, 10, kDot));
	Canvas negative;
	DrawDottedCircle(&negative.dc, 10, 10, -4, kDot, TRUE);
	EXPECT_EQ(negative.Drawn(), Mirrored({{4, 0}}, 10, 10, kDot));
}

// Circles far too large to keep, through a 21 x 21 bitmap. Within a few pixels of the axes x is
// still the radius (it first shrinks when y * y reaches the radius), so an axis point's
// neighbours form a straight line; on a diagonal the walk's last steps for radius 2,000,000 are
// (1414215, 1414212) and (1414214, 1414213), and their neighbours form a diagonal line. The
// colours are the rule's for directions a hair off 0, -pi/2, pi and pi/4 and -3pi/4.
TEST(ShadedCircleOnADC, HugeCirclesShowTheirPixelsWhereTheBitmapIs)
{
	struct Case
	{
		int cx, cy, radius;
		POINT origin;
		Pixels expected;
	};
	Pixels rightColumn, topRow, leftColumn, lowerRight, upperLeft;
	for (int i = 0; i < Canvas::kSize; ++i)
	{
		rightColumn[{10, i}] = RGB(207, 37, 149);
		topRow[{i, 10}] = RGB(52, 172, 100);
		// Above and at the leftmost point a - 3.141592654 is written last, below 3.141592654 - a.
		leftColumn[{10, i}] = i <= 10 ? RGB(52, 172, 100) : RGB(53, 171, 100);
		lowerRight[{20 - i, i}] = RGB(239, 10, 159);
		upperLeft[{20 - i, i}] = RGB(20, 199, 90);
	}
	const Case kCases[] = {
		{10 - INT_MAX, 10, INT_MAX, {0, 0}, rightColumn},
		{10 - INT_MAX, 10, INT_MAX, {1000, 500}, rightColumn},
		{10, INT_MAX, INT_MAX - 10, {0, 0}, topRow},
		{10 + INT_MAX / 2, 10, INT_MAX / 2, {0, 0}, leftColumn},
		{10 + INT_MAX / 2, 10, INT_MAX / 2, {-7, -300}, leftColumn},
		{10 - 1414214, 10 - 1414213, 2000000, {0, 0}, lowerRight},
		{10 + 1414214, 10 + 1414213, 2000000, {0, 0}, upperLeft},
		// One step, (INT_MIN, 0): -x is 2^31, the left point of order 5 lands at the centre + 2^31.
		{INT_MIN + 10, 10, INT_MIN, {0, 0}, Pixels{{{10, 10}, RGB(207, 37, 149)}}},
		{10, 10, 4000, {0, 0}, Pixels{}},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << "radius " << c.radius << " at " << c.cx << "," << c.cy);
		Canvas canvas(c.origin);
		DrawShadedCircle(&canvas.dc, c.cx + c.origin.x, c.cy + c.origin.y, c.radius, kFirst, kSecond);
		EXPECT_EQ(canvas.Drawn(), c.expected);
	}
}

// Small circles whose centre lies at the ends of int: their pixels past int do not exist, and
// nothing wraps round into the bitmap (nor overflows, under the sanitizers).
TEST(ShadedCircleOnADC, CentresAtTheEndsOfIntSetNothingElsewhere)
{
	for (POINT at : {POINT{INT_MAX - 2, 10}, POINT{INT_MIN + 2, 10}, POINT{10, INT_MAX}, POINT{10, INT_MIN}})
	{
		SCOPED_TRACE(testing::Message() << "centre " << at.x << "," << at.y);
		Canvas shaded;
		DrawShadedCircle(&shaded.dc, at.x, at.y, 6, kFirst, kSecond);
		EXPECT_TRUE(shaded.Drawn().empty());
		Canvas dotted;
		DrawDottedCircle(&dotted.dc, at.x, at.y, 6, RGB(1, 2, 3), TRUE);
		EXPECT_TRUE(dotted.Drawn().empty());
	}
}

TEST(DottedCircleOnADC, HugeCirclesShowTheirDotsWhereTheBitmapIs)
{
	// Radius 1,000,000: x stays the radius up to y = 999, so the right edge is a column of which
	// the steps with even y are drawn: rows 10 - y and 10 + y for y = 0, 2, ..., 10.
	const COLORREF kDot = RGB(1, 2, 3);
	Pixels column;
	for (int i = 0; i < Canvas::kSize; i += 2)
		column[{10, i}] = kDot;
	Canvas canvas;
	DrawDottedCircle(&canvas.dc, 10 - 1000000, 10, 1000000, kDot, TRUE);
	EXPECT_EQ(canvas.Drawn(), column);

	Canvas top;
	DrawDottedCircle(&top.dc, 10, INT_MAX, INT_MAX - 10, kDot, FALSE);
	Pixels row;
	for (int i = 0; i < Canvas::kSize; ++i)
		row[{i, 10}] = kDot;
	EXPECT_EQ(top.Drawn(), row);
}

} // namespace
