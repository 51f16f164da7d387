// Properties at the ends of int: nothing overflows, no exception leaves a paint, and the shaded
// circle cache stays small however large a circle is drawn.
#include "dial_fixture.h"

#include "ShadedCircle.h"

#include <climits>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using Dial = Probe<CKolvaneCtrl>;

void Resize(DialWindow& w, int cx, int cy)
{
	::SetWindowPos(w.trackbar, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
}

size_t HeapInUse()
{
#ifdef __GLIBC__
	return mallinfo2().uordblks;
#else
	return 0;
#endif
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
		{7, 42},
		{0, 49},
		{-8, 57},
		{49, 0},
		{60, -11},
		{INT_MAX, 50 - INT_MAX - 1},
		{INT_MIN + 51, INT_MAX - 1},
		{INT_MIN + 50, INT_MAX},
		{INT_MIN + 49, INT_MAX},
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
	const Case kCases[] = {{14, -14},         {-14, 14}, {0, 0}, {INT_MAX, -INT_MAX}, {INT_MIN + 1, INT_MAX},
	                       {INT_MIN, INT_MAX}};
	Dial dial;
	for (const Case& c : kCases)
	{
		dial.SetLabelHeight(c.height);
		EXPECT_EQ(dial.m_lfLabel.lfHeight, c.lfHeight) << c.height;
	}
}

// Paints with absurd thumb radii, in both looks, focused and pressed: each paint returns (no
// exception, no overflow under the sanitizers), the cache keeps no more than its bound, and a
// sane radius afterwards paints the thumb where it belongs.
TEST(KolvaneCtrlExtremes, PaintsWithAnyThumbRadiusAndKeepsTheCacheSmall)
{
	AttachedDial<> a;
	a.dial.SetLabelFormat("");
	::SetFocus(a.w.trackbar);
	size_t heapBefore = HeapInUse();
	const int kRadii[] = {2000000, -2000000, INT_MAX, INT_MIN, 32768, -40000};
	for (bool rotary : {false, true})
		for (int t : kRadii)
		{
			SCOPED_TRACE(testing::Message() << "thumb radius " << t << (rotary ? " rotary" : " ring"));
			a.dial.SetRotaryStyle(rotary);
			a.dial.SetThumbRadius(t);
			a.dial.SetZeroAngle(t);
			a.dial.SetReversed(t < 0);
			Resize(a.w, 100, 101);
			a.w.SetPos(45);
			a.w.PaintNow();
			::SendMessageA(a.w.trackbar, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(90, 50));
			::SendMessageA(a.w.trackbar, WM_LBUTTONUP, 0, ClientPoint(90, 50));
			a.w.Drain();
			EXPECT_LE(ShadedCircleCacheBytes(), kShadedCircleCacheBytes);
		}
	// Hundreds of megabytes were held here once; the cache's bound is one megabyte.
	if (heapBefore != 0)
	{
		EXPECT_LT(HeapInUse(), heapBefore + 8 * 1024 * 1024);
	}

	a.dial.SetRotaryStyle(false);
	a.dial.SetThumbRadius(7);
	a.dial.SetZeroAngle(0);
	a.dial.SetReversed(false);
	Resize(a.w, 100, 100);
	a.w.SetPos(90);
	a.w.PaintNow();
	EXPECT_EQ(a.dial.m_nRadius, 42);
	EXPECT_EQ(a.dial.m_ptThumb.x, 91);
	EXPECT_EQ(a.dial.m_ptThumb.y, 50);
}

} // namespace
