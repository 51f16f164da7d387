// Properties at the ends of int: nothing overflows.
#include "dial_fixture.h"

#include <climits>

namespace {

using Dial = Probe<CKolvaneCtrl>;

void Resize(DialWindow& w, int cx, int cy)
{
	::SetWindowPos(w.trackbar, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
}

// The track radius is side / 2 - thumb radius - 1, exact wherever int holds it and the nearest
// int where it does not.
TEST(KolvaneCtrlExtremes, TrackRadiusOfAnyThumbRadius)
{
	struct Case
	{
		int thumb, radius;
	};
	const Case kCases[] = {
		{7, 42}, {0, 49}, {-8, 57}, {49, 0}, {60, -11},
		{INT_MAX, 50 - INT_MAX - 1}, {INT_MIN + 51, INT_MAX - 1}, {INT_MIN + 50, INT_MAX}, {INT_MIN + 49, INT_MAX},
		{INT_MIN, INT_MAX},
	};
	AttachedDial<> a;
	int cy = 100;
	for (const Case& c : kCases)
	{
		a.dial.SetThumbRadius(c.thumb);
		Resize(a.w, 100, cy ^= 1); // 100 or 101 high: the side stays 100
		EXPECT_EQ(a.dial.m_nRadius, c.radius) << c.thumb;
	}
}

TEST(KolvaneCtrlExtremes, LabelHeightOfAnyInt)
{
	struct Case
	{
		int height;
		LONG lfHeight;
	};
	const Case kCases[] = {{14, -14}, {-14, 14}, {0, 0}, {INT_MAX, -INT_MAX}, {INT_MIN + 1, INT_MAX}, {INT_MIN, INT_MAX}};
	Dial dial;
	for (const Case& c : kCases)
	{
		dial.SetLabelHeight(c.height);
		EXPECT_EQ(dial.m_lfLabel.lfHeight, c.lfHeight) << c.height;
	}
}

} // namespace
