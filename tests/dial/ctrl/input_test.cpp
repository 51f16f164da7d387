// Pointer, keys and wheel, watched as a host would watch them: what reaches the dial, what it
// passes on to the trackbar, and what the parent receives, sent or posted, in order.
#include "dial_fixture.h"

#include <algorithm>

namespace {

using Scrolls = std::vector<Scroll>;

LRESULT Press(DialWindow& w, int x, int y)
{
	return ::SendMessageA(w.trackbar, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, y));
}
LRESULT Release(DialWindow& w, int x, int y)
{
	return ::SendMessageA(w.trackbar, WM_LBUTTONUP, 0, ClientPoint(x, y));
}

// What the dial did and what it passed on to the trackbar, without the notices that the trackbar's
// own handling of a press or of the wheel sent on the way: where a press falls on the trackbar's
// own channel and thumb, and how far a wheel notch moves, are the trackbar's (and differ between
// the stand-in and Wine, whose trackbar ignores the wheel).
Events Own(const Events& e)
{
	Events out;
	std::copy_if(e.begin(), e.end(), std::back_inserter(out),
	             [](const std::string& s) { return s.rfind("sent ", 0) != 0; });
	return out;
}

Events PressAt(DialWindow& w, int x, int y)
{
	return w.Send(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, y));
}
Events DragTo(DialWindow& w, int x, int y)
{
	return w.Send(WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(x, y));
}
Events ReleaseAt(DialWindow& w, int x, int y)
{
	return w.Send(WM_LBUTTONUP, 0, ClientPoint(x, y));
}
Events KeyDown(DialWindow& w, UINT vk)
{
	return w.Send(WM_KEYDOWN, vk, 1);
}
Events KeyUp(DialWindow& w, UINT vk)
{
	return w.Send(WM_KEYUP, vk, 0xC0000001);
}

// On a 100 x 100 dial, range 0..359, Z 0: (91, 50) is 90, (50, 91) is 180, (9, 50) is 270. Each
// change is set, posted and painted before the handler returns, in that order. Releasing the
// capture first makes the trackbar's own handling send TB_ENDTRACK to the parent.
TEST(KolvaneCtrlDrag, EachChangeIsSetPostedAndPaintedAtOnce)
{
	AttachedDial<> a;
	DialWindow& w = a.w;
	EXPECT_EQ(PressAt(w, 91, 50), (Events{"set 90", "posted THUMBTRACK 90", "paint"}));
	EXPECT_EQ(::GetCapture(), w.trackbar);
	EXPECT_EQ(::GetFocus(), w.trackbar);
	EXPECT_EQ(DragTo(w, 50, 91), (Events{"set 180", "posted THUMBTRACK 180", "paint"}));
	EXPECT_EQ(DragTo(w, 50, 95), Events{}); // the same direction: nothing at all
	EXPECT_EQ(ReleaseAt(w, 9, 50),
	          (Events{"sent ENDTRACK 0", "set 270", "posted THUMBTRACK 270", "posted THUMBPOSITION 270", "paint"}));
	EXPECT_EQ(::GetCapture(), (HWND)NULL);
	EXPECT_EQ(w.Pos(), 270);
}

// The press still takes capture and focus and repaints (the thumb is now drawn pressed), and so
// does the release (drawn raised again); neither posts anything.
TEST(KolvaneCtrlDrag, PressAndReleaseThatChangeNothingOnlyRepaint)
{
	AttachedDial<> a;
	DialWindow& w = a.w;
	::SetFocus(w.parent);
	EXPECT_EQ(PressAt(w, 50, 9), Events{"paint"}); // position 0 already
	EXPECT_EQ(::GetCapture(), w.trackbar);
	EXPECT_EQ(::GetFocus(), w.trackbar);
	EXPECT_EQ(ReleaseAt(w, 50, 9), (Events{"sent ENDTRACK 0", "paint"}));
	EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

TEST(KolvaneCtrlDrag, ChangedDragEndsWithThumbPositionEvenIfTheReleaseChangesNothing)
{
	AttachedDial<> a;
	DialWindow& w = a.w;
	EXPECT_EQ(PressAt(w, 50, 9), Events{"paint"});
	EXPECT_EQ(DragTo(w, 91, 50), (Events{"set 90", "posted THUMBTRACK 90", "paint"}));
	EXPECT_EQ(ReleaseAt(w, 95, 50), (Events{"sent ENDTRACK 0", "posted THUMBPOSITION 90", "paint"}));
	// The next drag starts afresh: it changes nothing and reports nothing.
	EXPECT_EQ(PressAt(w, 91, 50), Events{"paint"});
	EXPECT_EQ(ReleaseAt(w, 91, 50), (Events{"sent ENDTRACK 0", "paint"}));
}

// Without a drag, moves and releases are the trackbar's, and the dial itself does nothing.
TEST(KolvaneCtrlDrag, MovesAndReleasesWithoutADragGoToTheTrackbar)
{
	AttachedDial<> a;
	DialWindow& w = a.w;
	EXPECT_EQ(w.Send(WM_MOUSEMOVE, 0, ClientPoint(91, 50)), Events{"trackbar WM_MOUSEMOVE"});
	EXPECT_EQ(ReleaseAt(w, 91, 50), Events{"trackbar WM_LBUTTONUP"});
	EXPECT_EQ(w.Pos(), 0);
}

// A second press while the first is held goes to the trackbar; the dial neither sets, posts nor
// repaints for it, and its own drag goes on.
TEST(KolvaneCtrlDrag, PressDuringADragGoesToTheTrackbar)
{
	AttachedDial<> a;
	DialWindow& w = a.w;
	PressAt(w, 91, 50);
	EXPECT_EQ(Own(PressAt(w, 9, 50)), Events{"trackbar WM_LBUTTONDOWN"});
	EXPECT_EQ(DragTo(w, 50, 91), (Events{"set 180", "posted THUMBTRACK 180", "paint"}));
	Release(w, 50, 91);
}

// A drag ends when another window takes the mouse: the position it reached is reported, the
// thumb is drawn raised again, the trackbar's own handling ends its track, and later moves no
// longer turn the dial.
TEST(KolvaneCtrlDrag, LosingTheCaptureEndsTheDrag)
{
	AttachedDial<> a;
	DialWindow& w = a.w;
	Press(w, 91, 50);
	w.Drain();
	EXPECT_EQ(w.During([&] { ::SetCapture(w.parent); }),
	          (Events{"posted THUMBPOSITION 90", "paint", "sent ENDTRACK 0"}));
	EXPECT_FALSE(a.dial.m_bTracking);
	EXPECT_EQ(DragTo(w, 50, 91), Events{"trackbar WM_MOUSEMOVE"}); // the trackbar's, as without a drag
	EXPECT_EQ(w.Pos(), 90);
	w.Drain(); // what the end of the drag posted, seen above
	::ReleaseCapture();
	EXPECT_TRUE(w.Scrolls().empty());
}

// A dial whose window is destroyed in the middle of a drag and which is then attached to a new
// window starts there without a drag: moves with no button held do not turn it.
TEST(KolvaneCtrlDrag, ADragCutShortByTheWindowsEndIsOverInTheNextWindow)
{
	AttachedDial<> a;
	DialWindow& w = a.w;
	Press(w, 91, 50);
	ASSERT_TRUE(a.dial.m_bTracking);
	::DestroyWindow(w.trackbar);
	w.Drain();
	HWND next = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE, DialWindow::kLeft, DialWindow::kTop,
	                              100, 100, w.parent, (HMENU)1002, NULL, NULL);
	ASSERT_TRUE(a.dial.SubclassWindow(next));
	EXPECT_FALSE(a.dial.m_bTracking);
	::SendMessageA(next, WM_MOUSEMOVE, 0, ClientPoint(50, 91));
	EXPECT_EQ((int)::SendMessageA(next, TBM_GETPOS, 0, 0), 0);
	EXPECT_TRUE(w.Drain().empty());
}

// With grab-thumb-only, a press farther from the thumb of the last paint than the thumb radius
// does nothing at all (nothing reaches the trackbar either); one at exactly that distance grabs.
// The radius is the property in both looks, although the rotary look draws the thumb smaller.
// Thumb centres by the drawing rule: ring (50, 9), 41 px above the centre; rotary (50, 15), 35 px.
TEST(KolvaneCtrlGrab, OnlyAPressWithinTheThumbRadiusGrabs)
{
	struct Case
	{
		bool rotary;
		POINT at;
		Events events;
	};
	const Case kCases[] = {
		{false, {91, 50}, {}},
		{false, {55, 14}, {}},                                       // 5² + 5² = 50 > 7²
		{false, {57, 9}, {"set 9", "posted THUMBTRACK 9", "paint"}}, // (57, 9) lies in the direction of 9
		{false, {50, 2}, {"paint"}},
		{true, {55, 20}, {}},
		{true, {57, 15}, {"set 11", "posted THUMBTRACK 11", "paint"}}, // beyond the drawn radius 5
		{true, {43, 15}, {"set 348", "posted THUMBTRACK 348", "paint"}},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << (c.rotary ? "rotary" : "ring") << " at " << c.at.x << ", " << c.at.y);
		AttachedDial<> a;
		DialWindow& w = a.w;
		a.dial.SetGrabThumbOnly(true);
		a.dial.SetRotaryStyle(c.rotary);
		::SetFocus(w.parent);
		w.PaintNow();
		bool grabbed = !c.events.empty();
		EXPECT_EQ(w.Send(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(c.at.x, c.at.y)), c.events);
		EXPECT_EQ(::GetCapture(), grabbed ? w.trackbar : (HWND)NULL);
		EXPECT_EQ(::GetFocus(), grabbed ? w.trackbar : w.parent);
		Release(w, c.at.x, c.at.y);
	}
}

struct KeyCase
{
	int min, max, page;
	int start;
	UINT vk;
	int expected;
	const char* code;
};

// Each stepping key sets the position (with redraw), repaints and then posts its code, even when
// the step lands where it started; its release posts TB_ENDTRACK.
TEST(KolvaneCtrlKeys, StepsWrapRoundSetRepaintAndNotifyInThatOrder)
{
	const KeyCase kCases[] = {
		{0, 359, 10, 0, VK_LEFT, 359, "LINEUP"},
		{0, 359, 10, 0, VK_UP, 359, "LINEUP"},
		{0, 359, 10, 359, VK_RIGHT, 0, "LINEDOWN"},
		{0, 359, 10, 359, VK_DOWN, 0, "LINEDOWN"},
		{0, 359, 10, 5, VK_PRIOR, 355, "PAGEUP"},
		{0, 359, 10, 355, VK_NEXT, 5, "PAGEDOWN"},
		{0, 359, 10, 100, VK_RIGHT, 101, "LINEDOWN"},
		{0, 359, 10, 100, VK_UP, 99, "LINEUP"},
		{0, 359, 10, 359, VK_NEXT, 9, "PAGEDOWN"},
		{0, 359, 10, 350, VK_NEXT, 0, "PAGEDOWN"},
		{0, 359, 10, 9, VK_PRIOR, 359, "PAGEUP"},
		{-179, 180, 10, 180, VK_RIGHT, -179, "LINEDOWN"},
		{-179, 180, 10, -179, VK_LEFT, 180, "LINEUP"},
		{875, 1080, 10, 875, VK_LEFT, 1080, "LINEUP"},
		{875, 1080, 10, 1080, VK_DOWN, 875, "LINEDOWN"},
		{875, 1080, 10, 948, VK_NEXT, 958, "PAGEDOWN"},
		{0, 4, 10, 2, VK_NEXT, 2, "PAGEDOWN"}, // wraps twice, still notifies
		{0, 4, 10, 2, VK_PRIOR, 2, "PAGEUP"},
		{7, 7, 10, 7, VK_RIGHT, 7, "LINEDOWN"}, // a single position
	};
	AttachedDial<> a;
	DialWindow& w = a.w;
	for (const KeyCase& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.start << " key " << c.vk);
		w.SetRange(c.min, c.max);
		::SendMessageA(w.trackbar, TBM_SETPAGESIZE, 0, c.page);
		w.SetPos(c.start);
		std::string e = std::to_string(c.expected);
		EXPECT_EQ(KeyDown(w, c.vk), (Events{"set " + e, "paint", "posted " + std::string(c.code) + " " + e}));
		EXPECT_EQ(w.Pos(), c.expected);
		EXPECT_EQ(KeyUp(w, c.vk), (Events{"posted ENDTRACK " + e}));
	}
}

TEST(KolvaneCtrlKeys, EachRepeatStepsOnceAndTheReleaseEndsOnce)
{
	AttachedDial<> a;
	HWND h = a.w.trackbar;
	for (int i = 0; i < 3; ++i)
		::SendMessageA(h, WM_KEYDOWN, VK_RIGHT, 1);
	::SendMessageA(h, WM_KEYUP, VK_RIGHT, 0xC0000001);
	EXPECT_EQ(a.w.Scrolls(), (Scrolls{{TB_LINEDOWN, 1}, {TB_LINEDOWN, 2}, {TB_LINEDOWN, 3}, {TB_ENDTRACK, 3}}));
}

// Home and End do nothing, down or up, and the trackbar never sees them (it would jump to an end
// and notify). Any other key is the trackbar's alone.
TEST(KolvaneCtrlKeys, HomeAndEndAreSwallowedOtherKeysGoToTheTrackbar)
{
	AttachedDial<> a;
	DialWindow& w = a.w;
	w.SetPos(5);
	for (UINT vk : {VK_HOME, VK_END})
	{
		SCOPED_TRACE(testing::Message() << "key " << vk);
		EXPECT_EQ(KeyDown(w, vk), Events{});
		EXPECT_EQ(KeyUp(w, vk), Events{});
	}
	EXPECT_EQ(w.Pos(), 5);
	for (UINT vk : {(UINT)VK_TAB, (UINT)'A', (UINT)VK_DELETE})
	{
		SCOPED_TRACE(testing::Message() << "key " << vk);
		EXPECT_EQ(KeyDown(w, vk), Events{"trackbar WM_KEYDOWN"});
		EXPECT_EQ(KeyUp(w, vk), Events{"trackbar WM_KEYUP"});
	}
	EXPECT_EQ(w.Pos(), 5);
}

TEST(KolvaneCtrlKeys, LineSizeZeroStillNotifies)
{
	AttachedDial<> a;
	DialWindow& w = a.w;
	::SendMessageA(w.trackbar, TBM_SETLINESIZE, 0, 0);
	w.SetPos(7);
	EXPECT_EQ(KeyDown(w, VK_LEFT), (Events{"set 7", "paint", "posted LINEUP 7"}));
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

// Over the dial the wheel is the trackbar's, and the dial repaints after it without a notice of
// its own; outside it the turn is swallowed and counts as handled. "Over the dial" is its window's
// rectangle, as ChildWindowFromPoint sees it: a corner outside the round shape counts (the wheel
// comes to the focused dial wherever the pointer is). The wheel's point is on the screen, the
// dial's client area at (10, 20) there.
TEST(KolvaneCtrlWheel, OverTheDialsRectangleTheTrackbarTurnsItOutsideItIsSwallowed)
{
	const struct
	{
		int x, y; // screen
		bool turns;
	} kCases[] = {
		{5, 15, false},    // (-5, -5): outside
		{250, 250, false}, // (240, 230): outside
		{90, 100, true},   // (80, 80): inside the circle
		{13, 23, true},    // (3, 3): the corner, outside the circle
		{109, 119, true},  // (99, 99): the last pixel of the rectangle
		{110, 60, false},  // (100, 40): just right of it
	};
	for (const auto& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
		AttachedDial<> a;
		DialWindow& w = a.w;
		w.SetPos(100);
		LRESULT r = c.turns;
		Events e = w.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), MAKELPARAM(c.x, c.y), &r);
		if (!c.turns)
		{
			EXPECT_EQ(e, Events{});
			EXPECT_EQ(r, TRUE);
			EXPECT_EQ(w.Pos(), 100);
			continue;
		}
		EXPECT_EQ(Own(e), (Events{"trackbar WM_MOUSEWHEEL", "paint"}));
		EXPECT_EQ(r, 0); // the trackbar's own answer, passed back (on the stand-in and on Wine)
		if (!RunningOnWine())
		{
			EXPECT_NE(w.Pos(), 100); // the trackbar's own wheel rules moved it
		}
	}
}

} // namespace
