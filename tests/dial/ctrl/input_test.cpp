// Pointer, keys and wheel, watched from the parent's queue: what a dialog would receive.
#include "dial_fixture.h"

namespace {

using Scrolls = std::vector<Scroll>;

void Press(HWND h, int x, int y) { ::SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, y)); }
void Move(HWND h, int x, int y) { ::SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(x, y)); }
void Release(HWND h, int x, int y) { ::SendMessageA(h, WM_LBUTTONUP, 0, ClientPoint(x, y)); }
void KeyDown(HWND h, UINT vk) { ::SendMessageA(h, WM_KEYDOWN, vk, 1); }
void KeyUp(HWND h, UINT vk) { ::SendMessageA(h, WM_KEYUP, vk, 0xC0000001); }

// On a 100 x 100 dial, range 0..359, Z 0: (91, 50) is 90, (50, 91) is 180, (9, 50) is 270.
TEST(KolvaneCtrlDrag, PostsThumbTracksThenThumbPosition)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	Press(h, 91, 50);
	EXPECT_EQ(::GetCapture(), h);
	EXPECT_EQ(::GetFocus(), h);
	EXPECT_TRUE(a.dial.m_bTracking);
	Move(h, 50, 91);
	Move(h, 50, 95); // same direction: nothing
	Release(h, 9, 50);
	EXPECT_EQ(::GetCapture(), (HWND)NULL);
	EXPECT_FALSE(a.dial.m_bTracking);
	EXPECT_EQ(a.w.Scrolls(), (Scrolls{{TB_THUMBTRACK, 90}, {TB_THUMBTRACK, 180}, {TB_THUMBTRACK, 270},
								  {TB_THUMBPOSITION, 270}}));
	EXPECT_EQ(a.w.Pos(), 270);
}

TEST(KolvaneCtrlDrag, PressThatChangesNothingStillCapturesAndSendsNothing)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	Press(h, 50, 9); // position 0 already
	EXPECT_EQ(::GetCapture(), h);
	EXPECT_EQ(::GetFocus(), h);
	Release(h, 50, 9);
	EXPECT_TRUE(a.w.Scrolls().empty());
}

TEST(KolvaneCtrlDrag, ChangedDragEndsWithThumbPositionEvenIfTheReleaseChangesNothing)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	Press(h, 50, 9);
	Move(h, 91, 50);
	Release(h, 95, 50);
	EXPECT_EQ(a.w.Scrolls(), (Scrolls{{TB_THUMBTRACK, 90}, {TB_THUMBPOSITION, 90}}));
}

TEST(KolvaneCtrlDrag, MovesAndReleasesWithoutADragAreLeftToTheTrackbar)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	Move(h, 91, 50);
	Release(h, 91, 50);
	EXPECT_EQ(a.w.Pos(), 0);
	EXPECT_TRUE(a.w.Scrolls().empty());
}

// A drag ends when another window takes the mouse: the position it reached is reported, and
// later moves no longer turn the dial.
TEST(KolvaneCtrlDrag, LosingTheCaptureEndsTheDrag)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	Press(h, 91, 50);
	::SetCapture(a.w.parent);
	EXPECT_FALSE(a.dial.m_bTracking);
	Move(h, 50, 91);
	EXPECT_EQ(a.w.Pos(), 90);
	::ReleaseCapture();
	EXPECT_EQ(a.w.Scrolls(), (Scrolls{{TB_THUMBTRACK, 90}, {TB_THUMBPOSITION, 90}}));
}

// With grab-thumb-only, a press off the thumb of the last paint does nothing at all; a press at
// exactly the thumb radius starts a drag. The thumb of position 0 is drawn at (50, 9).
TEST(KolvaneCtrlGrab, PressOffTheThumbIsSwallowedAndAtItsRadiusGrabs)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	a.dial.SetGrabThumbOnly(true);
	::SetFocus(a.w.parent);
	a.w.PaintNow();
	ASSERT_EQ(a.dial.m_ptThumb.x, 50);
	ASSERT_EQ(a.dial.m_ptThumb.y, 9);

	Press(h, 91, 50);
	Press(h, 50 + 5, 9 + 5); // 50 > 49 = 7 squared
	EXPECT_EQ(::GetCapture(), (HWND)NULL);
	EXPECT_EQ(::GetFocus(), a.w.parent);
	EXPECT_FALSE(a.dial.m_bTracking);
	EXPECT_EQ(a.w.Pos(), 0);
	EXPECT_TRUE(a.w.Drain().empty());

	Press(h, 50 + 7, 9);
	EXPECT_EQ(::GetCapture(), h);
	EXPECT_TRUE(a.dial.m_bTracking);
	Release(h, 91, 50);
	// The press maps its own point: (57, 9) lies in the direction of 9.
	EXPECT_EQ(a.w.Scrolls(), (Scrolls{{TB_THUMBTRACK, 9}, {TB_THUMBTRACK, 90}, {TB_THUMBPOSITION, 90}}));
}

struct KeyCase
{
	int min, max, page;
	int start;
	UINT vk;
	int expected;
	UINT code;
};

TEST(KolvaneCtrlKeys, StepsWrapRoundAndNotify)
{
	const KeyCase kCases[] = {
		{0, 359, 10, 0, VK_LEFT, 359, TB_LINEUP},
		{0, 359, 10, 0, VK_UP, 359, TB_LINEUP},
		{0, 359, 10, 359, VK_RIGHT, 0, TB_LINEDOWN},
		{0, 359, 10, 359, VK_DOWN, 0, TB_LINEDOWN},
		{0, 359, 10, 5, VK_PRIOR, 355, TB_PAGEUP},
		{0, 359, 10, 355, VK_NEXT, 5, TB_PAGEDOWN},
		{0, 359, 10, 100, VK_RIGHT, 101, TB_LINEDOWN},
		{-179, 180, 10, 180, VK_RIGHT, -179, TB_LINEDOWN},
		{-179, 180, 10, -179, VK_LEFT, 180, TB_LINEUP},
		{875, 1080, 10, 875, VK_LEFT, 1080, TB_LINEUP},
		{875, 1080, 10, 948, VK_NEXT, 958, TB_PAGEDOWN},
		{0, 4, 10, 2, VK_NEXT, 2, TB_PAGEDOWN}, // wraps twice, still notifies
		{0, 4, 10, 2, VK_PRIOR, 2, TB_PAGEUP},
	};
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	for (const KeyCase& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.start << " key " << c.vk);
		a.w.SetRange(c.min, c.max);
		::SendMessageA(h, TBM_SETPAGESIZE, 0, c.page);
		a.w.SetPos(c.start);
		KeyDown(h, c.vk);
		EXPECT_EQ(a.w.Pos(), c.expected);
		KeyUp(h, c.vk);
		EXPECT_EQ(a.w.Scrolls(), (Scrolls{{c.code, c.expected}, {TB_ENDTRACK, c.expected}}));
	}
}

TEST(KolvaneCtrlKeys, EachRepeatStepsOnceAndTheReleaseEndsOnce)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	KeyDown(h, VK_RIGHT);
	KeyDown(h, VK_RIGHT);
	KeyDown(h, VK_RIGHT);
	KeyUp(h, VK_RIGHT);
	EXPECT_EQ(a.w.Scrolls(), (Scrolls{{TB_LINEDOWN, 1}, {TB_LINEDOWN, 2}, {TB_LINEDOWN, 3}, {TB_ENDTRACK, 3}}));
}

TEST(KolvaneCtrlKeys, HomeAndEndAreSwallowed)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	a.w.SetPos(5);
	for (UINT vk : {VK_HOME, VK_END})
	{
		KeyDown(h, vk);
		KeyUp(h, vk);
	}
	EXPECT_EQ(a.w.Pos(), 5); // the trackbar would have jumped to an end
	EXPECT_TRUE(a.w.Drain().empty());
}

TEST(KolvaneCtrlKeys, LineSizeZeroStillNotifies)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	::SendMessageA(h, TBM_SETLINESIZE, 0, 0);
	a.w.SetPos(7);
	KeyDown(h, VK_LEFT);
	EXPECT_EQ(a.w.Scrolls(), (Scrolls{{TB_LINEUP, 7}}));
}

// The high word holds the position's low 16 bits, two's complement for negatives.
TEST(KolvaneCtrlNotify, PositionInTheHighWord)
{
	AttachedDial<> a;
	a.w.SetRange(-179, 180);
	for (int pos : {42, -179, 0, 180})
	{
		a.w.SetPos(pos);
		a.dial.NotifyParent(TB_THUMBTRACK);
		std::vector<MSG> queued = a.w.Drain();
		ASSERT_EQ(queued.size(), 1u);
		EXPECT_EQ(queued[0].wParam, ((WPARAM)(WORD)(short)pos << 16) | TB_THUMBTRACK) << pos;
	}
	a.w.SetPos(42);
	a.dial.NotifyParent(TB_THUMBTRACK);
	EXPECT_EQ(a.w.Drain()[0].wParam, (WPARAM)0x002A0005);
}

TEST(KolvaneCtrlNotify, WithoutAParentNothingIsPosted)
{
	CKolvaneCtrl dial;
	HWND h = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_POPUP, 0, 0, 50, 50, NULL, NULL, NULL, NULL);
	dial.SubclassWindow(h);
	::SendMessageA(h, WM_KEYDOWN, VK_RIGHT, 1);
	EXPECT_EQ(::SendMessageA(h, TBM_GETPOS, 0, 0), 1);
	MSG msg;
	EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_HSCROLL, WM_HSCROLL, PM_REMOVE));
	dial.DestroyWindow();
}

TEST(KolvaneCtrlWheel, OutsideTheControlIsSwallowed)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	a.w.SetPos(100);
	POINT outside{DialWindow::kLeft + 250, DialWindow::kTop + 250};
	LRESULT r = ::SendMessageA(h, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), MAKELPARAM(outside.x, outside.y));
	EXPECT_EQ(r, TRUE);
	EXPECT_EQ(a.w.Pos(), 100);

	POINT inside{DialWindow::kLeft + 50, DialWindow::kTop + 50};
	::SendMessageA(h, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), MAKELPARAM(inside.x, inside.y));
	if (!RunningOnWine())
	{
		EXPECT_NE(a.w.Pos(), 100); // the trackbar's own wheel rules moved it
	}
}

} // namespace
