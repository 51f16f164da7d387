// Set-up on attachment, the round geometry and window region, and the position reset.
#include "dial_fixture.h"

namespace {

TEST(KolvaneCtrlSetUp, AttachingSetsRangeStepsAndPosition)
{
	CKolvaneCtrl dial;
	DialWindow w;
	w.SetRange(-50, 50);
	w.SetPos(20);
	::SendMessageA(w.trackbar, TBM_SETLINESIZE, 0, 7);
	dial.SubclassWindow(w.trackbar);
	EXPECT_EQ(::SendMessageA(w.trackbar, TBM_GETRANGEMIN, 0, 0), 0);
	EXPECT_EQ(::SendMessageA(w.trackbar, TBM_GETRANGEMAX, 0, 0), 359);
	EXPECT_EQ(::SendMessageA(w.trackbar, TBM_GETLINESIZE, 0, 0), 1);
	EXPECT_EQ(::SendMessageA(w.trackbar, TBM_GETPAGESIZE, 0, 0), 10);
	EXPECT_EQ(w.Pos(), 0);
	::DestroyWindow(w.parent);
}

struct GeometryCase
{
	int cx, cy;
	POINT centre;
	int radius;
	int side;
};

TEST(KolvaneCtrlGeometry, CentreRadiusAndRegionFollowTheSize)
{
	const GeometryCase kCases[] = {
		{100, 100, {50, 50}, 42, 100},
		{120, 80, {40, 40}, 32, 80},
		{101, 101, {50, 50}, 42, 101},
		{80, 120, {40, 40}, 32, 80},
	};
	for (const GeometryCase& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy);
		AttachedDial<> a(c.cx, c.cy);
		EXPECT_EQ(a.dial.m_ptCenter.x, c.centre.x);
		EXPECT_EQ(a.dial.m_ptCenter.y, c.centre.y);
		EXPECT_EQ(a.dial.m_nRadius, c.radius);

		HRGN hWindow = ::CreateRectRgn(0, 0, 0, 0);
		ASSERT_NE(::GetWindowRgn(a.w.trackbar, hWindow), ERROR);
		HRGN hCircle = ::CreateEllipticRgn(0, 0, c.side, c.side);
		// Same area, whatever the bands: Wine compares the rectangles as stored, merged or not.
		HRGN hDiff = ::CreateRectRgn(0, 0, 0, 0);
		EXPECT_EQ(::CombineRgn(hDiff, hWindow, hCircle, RGN_XOR), NULLREGION);
		::DeleteObject(hDiff);
		// Outside the square (the strip beside it) nothing belongs to the dial.
		EXPECT_FALSE(::PtInRegion(hWindow, c.side + 5, c.side / 2));
		::DeleteObject(hWindow);
		::DeleteObject(hCircle);
	}
}

TEST(KolvaneCtrlGeometry, TrackRadiusFollowsTheThumbRadiusOnlyAtTheNextUpdate)
{
	AttachedDial<> a;
	a.dial.SetThumbRadius(12);
	EXPECT_EQ(a.dial.m_nRadius, 42);
	::SetWindowPos(a.w.trackbar, NULL, 0, 0, 100, 101, SWP_NOMOVE | SWP_NOZORDER);
	EXPECT_EQ(a.dial.m_nRadius, 37);
}

TEST(KolvaneCtrlGeometry, EveryUpdateResetsThePositionToZeroClamped)
{
	struct Case
	{
		int min, max, pos, after;
	};
	const Case kCases[] = {{875, 1080, 948, 875}, {-179, 180, 42, 0}, {0, 359, 200, 0}, {-20, -10, -15, -10}};
	AttachedDial<> a;
	int cx = 100;
	for (const Case& c : kCases)
	{
		a.w.SetRange(c.min, c.max);
		a.w.SetPos(c.pos);
		::SetWindowPos(a.w.trackbar, NULL, 0, 0, ++cx, 100, SWP_NOMOVE | SWP_NOZORDER);
		EXPECT_EQ(a.w.Pos(), c.after) << c.min << ".." << c.max;
	}
	EXPECT_TRUE(a.w.Drain().empty()); // and the parent hears nothing of it
}

// A control the program creates itself gets the same set-up, once, when Create subclasses its new
// window: range 0..359, line 1, page 10, position 0, the geometry and the round window region.
TEST(KolvaneCtrlSetUp, CreatedControlIsSetUpOnceLikeAnAttachedOne)
{
	struct Counting : Probe<CKolvaneCtrl>
	{
		int geometries = 0;
		void UpdateGeometry() override
		{
			++geometries;
			CKolvaneCtrl::UpdateGeometry();
		}
	};
	DialWindow w;
	{
		Counting dial;
		CWnd* pParent = CWnd::FromHandle(w.parent);
		ASSERT_TRUE(dial.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 70), pParent, 77));
		EXPECT_EQ(dial.geometries, 1);
		EXPECT_EQ(dial.SendMessage(TBM_GETRANGEMIN, 0, 0), 0);
		EXPECT_EQ(dial.SendMessage(TBM_GETRANGEMAX, 0, 0), 359);
		EXPECT_EQ(dial.SendMessage(TBM_GETLINESIZE, 0, 0), 1);
		EXPECT_EQ(dial.SendMessage(TBM_GETPAGESIZE, 0, 0), 10);
		EXPECT_EQ(dial.SendMessage(TBM_GETPOS, 0, 0), 0);
		EXPECT_EQ(dial.m_ptCenter.x, 30);
		EXPECT_EQ(dial.m_ptCenter.y, 30);
		EXPECT_EQ(dial.m_nRadius, 22);
		HRGN hWindow = ::CreateRectRgn(0, 0, 0, 0);
		EXPECT_NE(::GetWindowRgn(dial.m_hWnd, hWindow), ERROR);
		EXPECT_TRUE(::PtInRegion(hWindow, 30, 30));
		EXPECT_FALSE(::PtInRegion(hWindow, 30, 65)); // below the square
		EXPECT_FALSE(::PtInRegion(hWindow, 2, 2));   // a corner of the square
		::DeleteObject(hWindow);

		// Nothing gives it a second time once the window lives.
		::SendMessageA(dial.m_hWnd, TBM_SETPAGESIZE, 0, 3);
		::RedrawWindow(dial.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
		w.Drain();
		EXPECT_EQ(dial.SendMessage(TBM_GETPAGESIZE, 0, 0), 3);
		EXPECT_EQ(dial.geometries, 1);
		dial.DestroyWindow();
	}
}

// The position-to-thumb-centre examples of a 100 x 100 dial, as painting stores the thumb: the
// control hands its own range, zero angle, reversal and look to the mapping.
TEST(KolvaneCtrlMapping, ThumbCentreAsPainted)
{
	struct Case
	{
		int min, max, zero;
		bool reversed, rotary;
		int pos;
		POINT thumb;
	};
	const Case kCases[] = {
		{0, 359, 0, false, false, 45, {78, 21}},       {0, 359, 0, false, false, 359, {49, 9}},
		{0, 359, 0, false, true, 90, {85, 50}},        {0, 359, 0, true, false, 0, {49, 9}},
		{0, 359, 0, true, false, 90, {9, 50}},         {-179, 180, 90, true, false, -179, {9, 50}},
		{-179, 180, 90, true, false, 0, {90, 50}},     {-179, 180, 90, true, false, 42, {80, 23}},
		{-179, 180, 450, true, false, 42, {80, 23}},   {-179, 180, -270, true, false, 42, {80, 23}},
		{-179, 180, 90, true, false, 180, {9, 49}},    {-179, 180, -90, false, false, -100, {42, 9}}, // a = 349
		{875, 1080, 180, false, true, 875, {50, 85}},  {875, 1080, 180, false, true, 948, {22, 28}},
		{875, 1080, 180, false, true, 1080, {51, 84}}, // a = 178
		{0, 359, -450, true, true, 200, {17, 61}},     // a = 360 - 110
		{7, 7, 33, false, false, 7, {72, 15}},         // a single position sits at Z
		{7, 7, 33, true, false, 7, {27, 15}},          // and reversed at 360 - Z
	};
	AttachedDial<> a;
	a.dial.SetLabelFormat("");
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " Z " << c.zero << (c.reversed ? " reversed" : "")
		                                << (c.rotary ? " rotary" : "") << " pos " << c.pos);
		a.w.SetRange(c.min, c.max);
		a.dial.SetZeroAngle(c.zero);
		a.dial.SetReversed(c.reversed);
		a.dial.SetRotaryStyle(c.rotary);
		a.w.SetPos(c.pos);
		a.w.PaintNow();
		EXPECT_EQ(a.dial.m_ptThumb.x, c.thumb.x);
		EXPECT_EQ(a.dial.m_ptThumb.y, c.thumb.y);
	}
}

// The point-to-position examples through the control: SetPosFromPoint reads the trackbar's range
// and the control's zero angle and reversal, sets the position and says whether it changed.
TEST(KolvaneCtrlMapping, PointToPositionAtTheControl)
{
	struct Case
	{
		int min, max, zero;
		bool reversed;
		POINT pt;
		int expected;
	};
	const Case kCases[] = {
		{0, 359, 0, false, {91, 50}, 90},
		{0, 359, 0, false, {50, 50}, 180},
		{0, 359, 0, false, {78, 21}, 43},
		{0, 359, 0, true, {91, 50}, 270},
		{0, 359, 0, true, {50, 9}, 0},
		{0, 359, 0, true, {50, 91}, 180},
		{0, 359, -90, false, {50, 9}, 90},
		{0, 359, 270, false, {50, 9}, 90},
		{-179, 180, 90, true, {91, 50}, 1},
		{-179, 180, 90, true, {9, 50}, -179},
		{-179, 180, 90, true, {50, 9}, 91},
		{-179, 180, 450, true, {50, 9}, 91},
		{875, 1080, 180, false, {9, 50}, 926},
		{875, 1080, 180, false, {50, 9}, 978},
		{7, 7, 33, true, {3, 80}, 7},
		// A hair short of a full turn: the range's maximum.
		{0, 359, 0, false, {49, -50}, 359},
		{0, 359, 0, true, {51, -50}, 359},
		{-179, 180, 90, true, {-1000, 49}, 180},
		{875, 1080, 180, false, {51, 1000}, 1080},
	};
	AttachedDial<> a;
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " Z " << c.zero << (c.reversed ? " reversed" : "")
		                                << " at " << c.pt.x << "," << c.pt.y);
		a.w.SetRange(c.min, c.max);
		a.dial.SetZeroAngle(c.zero);
		a.dial.SetReversed(c.reversed);
		int start = c.expected == c.max ? c.min : c.max;
		a.w.SetPos(start);
		CPoint pt(c.pt);
		EXPECT_EQ(a.dial.SetPosFromPoint(pt), start != c.expected);
		EXPECT_EQ(a.w.Pos(), c.expected);
		EXPECT_FALSE(a.dial.SetPosFromPoint(pt)); // already there
		EXPECT_EQ(a.w.Pos(), c.expected);
	}
	EXPECT_TRUE(a.w.Drain().empty()); // the mapping itself tells the parent nothing
}

} // namespace
