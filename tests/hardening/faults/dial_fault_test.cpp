// A dial whose brushes, font, off-screen bitmap or regions cannot be created keeps running: the
// null handle is passed on, what it would have filled stays unfilled, and nothing leaks.
#include "dial_fixture.h"

#include "w32/gdi_internal.h"
#include "w32/host_backend.h"

using w32::gdi::CreationKind;

namespace {

// The colour on the screen at a client point of the dial, read back through its window DC.
inline COLORREF DialPixel(DialWindow& w, int x, int y)
{
	HDC dc = ::GetDC(w.trackbar);
	COLORREF cr = ::GetPixel(dc, x, y);
	::ReleaseDC(w.trackbar, dc);
	return cr;
}

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
// A point of the face (between the label and the face edge) and one inside the thumb at 45.
const POINT kFace = {50, 64}, kThumb = {79, 22};

class DialFaults : public ::testing::Test
{
protected:
	void TearDown() override
	{
		for (CreationKind k : {CreationKind::Font, CreationKind::Brush, CreationKind::Bitmap, CreationKind::Region})
			w32::gdi::SetCreationFaultInjection(k, 0);
	}
	static COLORREF At(AttachedDial<>& a, POINT p) { return DialPixel(a.w, p.x, p.y); }
	// Every pixel of the dial's 100 x 100 client area.
	static std::vector<COLORREF> Screen(AttachedDial<>& a)
	{
		std::vector<COLORREF> out;
		HDC dc = ::GetDC(a.w.trackbar);
		for (int y = 0; y < 100; ++y)
			for (int x = 0; x < 100; ++x)
				out.push_back(::GetPixel(dc, x, y));
		::ReleaseDC(a.w.trackbar, dc);
		return out;
	}
	static void Paint(AttachedDial<>& a, int pos)
	{
		a.w.SetPos(pos);
		a.w.PaintNow();
	}
};

} // namespace

TEST_F(DialFaults, WithoutItsBrushTheFaceOrTheThumbStaysUnfilled)
{
	struct Case
	{
		const char* what;
		void (CKolvaneCtrl::*set)(COLORREF);
		COLORREF colour;
		POINT at;
		bool thumbBrush;
	} cases[] = {
		{"face", &CKolvaneCtrl::SetFaceColor, kRed, kFace, false},
		{"thumb", &CKolvaneCtrl::SetThumbColor, kBlue, kThumb, true},
	};
	for (const Case& c : cases)
	{
		AttachedDial<> ok;
		(ok.dial.*c.set)(c.colour);
		Paint(ok, 45);
		ASSERT_EQ(At(ok, c.at), c.colour) << c.what << " is filled when its brush exists";

		AttachedDial<> a;
		w32::gdi::SetCreationFaultInjection(CreationKind::Brush, 1);
		(a.dial.*c.set)(c.colour);
		EXPECT_EQ(c.thumbBrush ? a.dial.m_hThumbBrush : a.dial.m_hFaceBrush, (HBRUSH)NULL) << c.what;
		Paint(a, 45);
		EXPECT_NE(At(a, c.at), c.colour) << c.what;
		// The next setter stores a working brush again.
		(a.dial.*c.set)(c.colour);
		Paint(a, 45);
		EXPECT_EQ(At(a, c.at), c.colour) << c.what;
	}
}

TEST_F(DialFaults, WithoutTheThumbRegionTheThumbStaysUnfilledForThatPaintOnly)
{
	AttachedDial<> a;
	a.dial.SetThumbColor(kBlue);
	Paint(a, 10);
	w32::gdi::LiveCounts before = w32::gdi::GetLiveCounts();
	w32::gdi::SetCreationFaultInjection(CreationKind::Region, 1);
	Paint(a, 45);
	EXPECT_NE(At(a, kThumb), kBlue);
	EXPECT_EQ(w32::gdi::GetLiveCounts().regions, before.regions);
	Paint(a, 45);
	EXPECT_EQ(At(a, kThumb), kBlue);
}

// Nothing of a paint reaches the screen but the copy of its off-screen picture: without one,
// the screen keeps the last picture.
TEST_F(DialFaults, WithoutTheOffscreenBitmapAPaintLeavesNothingBehindAndTheNextOneIsWhole)
{
	AttachedDial<> a;
	a.dial.SetFaceColor(kRed);
	Paint(a, 10);
	std::vector<COLORREF> at10 = Screen(a);
	w32::gdi::LiveCounts before = w32::gdi::GetLiveCounts();
	w32::gdi::SetCreationFaultInjection(CreationKind::Bitmap, 1);
	Paint(a, 45);
	w32::gdi::LiveCounts after = w32::gdi::GetLiveCounts();
	EXPECT_EQ(after.bitmaps, before.bitmaps);
	EXPECT_EQ(after.dcs, before.dcs);
	EXPECT_EQ(Screen(a), at10);
	Paint(a, 45);
	EXPECT_EQ(At(a, kFace), kRed);
	EXPECT_EQ(a.dial.m_ptThumb.x, 78); // the thumb centre is computed whatever the paint shows
}

TEST_F(DialFaults, WithoutTheLabelFontTheLabelIsDrawnInTheDefaultFont)
{
	AttachedDial<> a;
	a.dial.SetLabelColor(kRed);
	w32::gdi::SetCreationFaultInjection(CreationKind::Font, 1);
	a.dial.SetLabelHeight(-20);
	EXPECT_EQ(a.dial.m_fontLabel.m_hObject, (HGDIOBJ)NULL);
	Paint(a, 45);
	int red = 0;
	for (int y = 35; y < 65; ++y)
		for (int x = 25; x < 75; ++x)
			red += DialPixel(a.w, x, y) == kRed;
	EXPECT_GT(red, 10) << "no label drawn";
}

// Each creation of each kind in turn fails, in a whole life of a dial: set-up, properties,
// paints, a drag, keys, the wheel and the end. Nothing crashes and nothing is left alive.
TEST_F(DialFaults, AnyOneFailedCreationInADialsLifeLeavesNothingAlive)
{
	w32::gdi::LiveCounts start = w32::gdi::GetLiveCounts();
	size_t windows = w32::LiveWindowCount();
	for (CreationKind kind : {CreationKind::Font, CreationKind::Brush, CreationKind::Bitmap, CreationKind::Region})
	{
		for (unsigned n = 1; n <= 8; ++n)
		{
			{
				w32::gdi::SetCreationFaultInjection(kind, n);
				AttachedDial<> a;
				a.dial.SetFaceColor(kRed);
				a.dial.SetThumbColor(kBlue);
				a.dial.SetLabelBold(true);
				a.dial.SetLabelFace("Comic Sans MS");
				a.dial.SetRotaryStyle(n % 2 == 0);
				Paint(a, 45);
				HWND h = a.w.trackbar;
				::SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(91, 50));
				::SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(50, 91));
				a.w.PaintNow();
				::SendMessageA(h, WM_LBUTTONUP, 0, ClientPoint(9, 50));
				::SendMessageA(h, WM_KEYDOWN, VK_LEFT, 1);
				::SendMessageA(h, WM_KEYDOWN, VK_NEXT, 1);
				::SendMessageA(h, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(60, 70));
				::MoveWindow(h, DialWindow::kLeft, DialWindow::kTop, 80, 90, TRUE);
				a.w.PaintNow();
				a.w.Drain();
				w32::gdi::SetCreationFaultInjection(kind, 0);
			}
			w32::gdi::LiveCounts end = w32::gdi::GetLiveCounts();
			int k = int(kind);
			EXPECT_EQ(end.Total(), start.Total()) << "kind " << k << ", creation " << n;
			EXPECT_EQ(end.regions, start.regions) << "kind " << k << ", creation " << n;
			EXPECT_EQ(w32::LiveWindowCount(), windows) << "kind " << k << ", creation " << n;
		}
	}
}
