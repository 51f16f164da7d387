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

} // namespace
