// What a paint leaves on the screen, and what it leaves behind in GDI objects.
#include "dial_fixture.h"

#include "CircleRaster.h"
#include "ShadedCircle.h"
#ifndef _WIN32
#include "w32/gdi_internal.h"
#include "w32/host_backend.h"
#endif

#include <map>
#include <utility>

namespace {

using PixelMap = std::map<std::pair<int, int>, COLORREF>;

// The colour at a client point of the dial, read from its top-level window's surface (on Windows,
// from the screen through the frameless parent's DC).
COLORREF PixelAt(DialWindow& w, int x, int y)
{
#ifdef _WIN32
	HDC hdc = ::GetDC(w.parent);
	COLORREF cr = ::GetPixel(hdc, DialWindow::kLeft + x, DialWindow::kTop + y);
	::ReleaseDC(w.parent, hdc);
	return cr;
#else
	const w32::SurfaceView* surface = w32::TopLevelSurface(w.parent);
	if (surface == nullptr)
		return CLR_INVALID;
	return w32::ColorFromPixel(surface->Row(DialWindow::kTop + y)[DialWindow::kLeft + x]);
#endif
}

struct Circle
{
	int x, y, radius;
	int upperLeft, lowerRight; // system colour indices
};

// The pixels a sequence of shaded circles leaves, later circles over earlier ones, in client
// coordinates.
PixelMap CirclePixels(std::initializer_list<Circle> circles)
{
	PixelMap out;
	std::vector<ShadedPixel> pixels;
	for (const Circle& c : circles)
	{
		ComputeShadedCircle(c.radius, ::GetSysColor(c.upperLeft), ::GetSysColor(c.lowerRight), pixels);
		for (const ShadedPixel& p : pixels)
			out[{c.x + p.dx, c.y + p.dy}] = p.cr;
	}
	return out;
}

// Counts the expected pixels that the screen does not show, leaving out those within `skip`
// pixels of `cover` (where a later part of the paint is drawn over them) and those on or outside
// the rim of the round window region of a 100 x 100 dial. The region itself decides too: Wine's
// elliptic regions end a pixel short of the stand-in's at the right and bottom.
int Mismatches(DialWindow& w, const PixelMap& expected, POINT cover = {-1000, -1000}, int skip = 0)
{
	HRGN hWindow = ::CreateRectRgn(0, 0, 0, 0);
	bool bRegion = ::GetWindowRgn(w.trackbar, hWindow) != ERROR;
	int bad = 0;
	for (const auto& [at, cr] : expected)
	{
		int dx = at.first - cover.x, dy = at.second - cover.y;
		if (dx * dx + dy * dy <= skip * skip)
			continue;
		int rx = at.first - 50, ry = at.second - 50;
		if (rx * rx + ry * ry >= 49 * 49)
			continue;
		if (bRegion && !::PtInRegion(hWindow, at.first, at.second))
			continue;
		if (PixelAt(w, at.first, at.second) != cr)
			++bad;
	}
	::DeleteObject(hWindow);
	return bad;
}

// Ring look, position 45: the thumb sits at (78, 21); its raised edge is the radius 6 and 5
// circles, its fill the thumb colour, and the focus cue the eight dots of radius 3.
TEST(KolvaneCtrlPaint, RingLookThumbAtPosition45)
{
	AttachedDial<> a;
	a.dial.SetThumbColor(RGB(0, 0, 255));
	::SetFocus(a.w.trackbar);
	a.w.SetPos(45);
	a.w.PaintNow();
	ASSERT_EQ(a.dial.m_ptThumb.x, 78);
	ASSERT_EQ(a.dial.m_ptThumb.y, 21);

	EXPECT_EQ(Mismatches(a.w, CirclePixels({{78, 21, 6, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW},
									   {78, 21, 5, COLOR_3DLIGHT, COLOR_BTNSHADOW}})),
		0);
	EXPECT_EQ(PixelAt(a.w, 79, 22), RGB(0, 0, 255));
	for (auto [dx, dy] : {std::pair{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}})
		EXPECT_EQ(PixelAt(a.w, 78 + dx, 21 + dy), RGB(0, 0, 0)) << dx << "," << dy;

	// The track, a groove of radius 42 and 41, and the face edge of radius 39 and 38, where the
	// thumb does not cover them.
	EXPECT_EQ(Mismatches(a.w,
				  CirclePixels({{50, 50, 42, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT},
					  {50, 50, 41, COLOR_BTNSHADOW, COLOR_3DLIGHT}, {50, 50, 39, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW},
					  {50, 50, 38, COLOR_3DLIGHT, COLOR_BTNSHADOW}}),
				  {78, 21}, 8),
		0);
	// While dragged, the same circles are drawn sunken.
	::SendMessageA(a.w.trackbar, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(78, 21));
	int x = a.dial.m_ptThumb.x, y = a.dial.m_ptThumb.y;
	EXPECT_EQ(Mismatches(a.w, CirclePixels({{x, y, 6, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT},
									   {x, y, 5, COLOR_BTNSHADOW, COLOR_3DLIGHT}})),
		0);
	::SendMessageA(a.w.trackbar, WM_LBUTTONUP, 0, ClientPoint(78, 21));
}

// The rotary look: no track, no focus cue, the thumb a dimple of radius 4 and 3 at 35 px out.
TEST(KolvaneCtrlPaint, RotaryLookThumbIsSunkenWithoutFocusCue)
{
	AttachedDial<> a;
	a.dial.SetRotaryStyle(true);
	a.dial.SetThumbColor(RGB(0, 0, 255));
	::SetFocus(a.w.trackbar);
	a.w.SetPos(90);
	a.w.PaintNow();
	ASSERT_EQ(a.dial.m_ptThumb.x, 85);
	ASSERT_EQ(a.dial.m_ptThumb.y, 50);
	EXPECT_EQ(Mismatches(a.w, CirclePixels({{85, 50, 4, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT},
									   {85, 50, 3, COLOR_BTNSHADOW, COLOR_3DLIGHT}})),
		0);
	EXPECT_EQ(PixelAt(a.w, 86, 51), RGB(0, 0, 255)); // where the ring look would put a focus dot
	// The face of radius 44 and 43 replaces the track.
	EXPECT_EQ(Mismatches(a.w, CirclePixels({{50, 50, 44, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW},
									   {50, 50, 43, COLOR_3DLIGHT, COLOR_BTNSHADOW}})),
		0);
}

TEST(KolvaneCtrlPaint, DisabledDialHasNoFaceFillAndAButtonFaceThumb)
{
	AttachedDial<> a;
	a.dial.SetFaceColor(RGB(255, 255, 0));
	a.dial.SetThumbColor(RGB(0, 0, 255));
	a.dial.SetLabelFormat("");
	a.w.SetPos(90);
	a.w.PaintNow();
	EXPECT_EQ(PixelAt(a.w, 50, 30), RGB(255, 255, 0));
	EXPECT_EQ(PixelAt(a.w, 92, 51), RGB(0, 0, 255));

	::EnableWindow(a.w.trackbar, FALSE);
	a.w.PaintNow();
	EXPECT_EQ(PixelAt(a.w, 50, 30), ::GetSysColor(COLOR_BTNFACE));
	EXPECT_EQ(PixelAt(a.w, 92, 51), ::GetSysColor(COLOR_BTNFACE));
	// The edges are drawn as when enabled.
	EXPECT_EQ(Mismatches(a.w,
				  CirclePixels({{50, 50, 39, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW},
					  {50, 50, 38, COLOR_3DLIGHT, COLOR_BTNSHADOW}}),
				  {91, 50}, 8),
		0);
	EXPECT_EQ(Mismatches(a.w, CirclePixels({{91, 50, 6, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW},
									   {91, 50, 5, COLOR_3DLIGHT, COLOR_BTNSHADOW}})),
		0);
}

// A disabled label is drawn embossed in the system's disabled colours, not in the label colour.
TEST(KolvaneCtrlPaint, DisabledLabelIsEmbossed)
{
	AttachedDial<> a;
	a.dial.SetLabelColor(RGB(255, 0, 0));
	a.w.SetPos(42);
	::EnableWindow(a.w.trackbar, FALSE);
	a.w.PaintNow();
	int red = 0, shadow = 0;
	for (int y = 35; y < 65; ++y)
		for (int x = 25; x < 75; ++x)
		{
			COLORREF cr = PixelAt(a.w, x, y);
			red += cr == RGB(255, 0, 0);
			shadow += cr == ::GetSysColor(COLOR_BTNSHADOW);
		}
	EXPECT_EQ(red, 0);
	EXPECT_GT(shadow, 10);
}

// The thumb follows a new thumb radius at the next paint, on the track radius of the last
// geometry update; a thumb radius of 4 shrinks the focus cue to the one pixel at the centre.
TEST(KolvaneCtrlPaint, NewThumbRadiusPaintsOnTheOldTrack)
{
	AttachedDial<> a;
	a.dial.SetLabelFormat("");
	::SetFocus(a.w.trackbar);
	a.w.SetPos(90);
	a.dial.SetThumbRadius(12);
	a.w.PaintNow();
	EXPECT_EQ(a.dial.m_ptThumb.x, 91); // still 41 px out: the track radius is 42 until a resize
	EXPECT_EQ(Mismatches(a.w, CirclePixels({{91, 50, 11, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW},
									   {91, 50, 10, COLOR_3DLIGHT, COLOR_BTNSHADOW}})),
		0);

	a.dial.SetThumbRadius(4);
	a.dial.SetThumbColor(RGB(0, 0, 255));
	a.w.PaintNow();
	EXPECT_EQ(PixelAt(a.w, 91, 50), RGB(0, 0, 0));
	EXPECT_EQ(PixelAt(a.w, 92, 51), RGB(0, 0, 255));
}

// A paint of part of the dial rebuilds and copies only that part, in the right place.
TEST(KolvaneCtrlPaint, PartialPaintRedrawsOnlyTheUpdateRegion)
{
	AttachedDial<> a;
	a.dial.SetLabelFormat("");
	::SetFocus(a.w.parent);
	a.w.PaintNow(); // thumb at (50, 9)
	PixelMap oldThumb = CirclePixels({{50, 9, 6, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW}});
	ASSERT_EQ(Mismatches(a.w, oldThumb), 0);

	::SendMessageA(a.w.trackbar, TBM_SETPOS, FALSE, 90);
	RECT rc = {70, 30, 100, 70};
	::RedrawWindow(a.w.trackbar, &rc, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
	EXPECT_EQ(Mismatches(a.w, CirclePixels({{91, 50, 6, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW},
									   {91, 50, 5, COLOR_3DLIGHT, COLOR_BTNSHADOW}})),
		0);
	EXPECT_EQ(Mismatches(a.w, oldThumb), 0); // outside the update region: untouched
}

TEST(KolvaneCtrlPaint, LabelIsCentredInTheLabelColour)
{
	AttachedDial<> a;
	a.dial.SetLabelColor(RGB(255, 0, 0));
	a.dial.SetFaceColor(RGB(255, 255, 255));
	a.w.SetPos(42);
	a.w.PaintNow();
	int red = 0, redLeft = 0, redRight = 0;
	for (int y = 30; y < 70; ++y)
		for (int x = 20; x < 80; ++x)
			if (PixelAt(a.w, x, y) == RGB(255, 0, 0))
			{
				++red;
				(x < 50 ? redLeft : redRight)++;
			}
	EXPECT_GT(red, 10);
	EXPECT_GT(redLeft, 0);
	EXPECT_GT(redRight, 0);
}

TEST(KolvaneCtrlPaint, EraseBackgroundDrawsNothing)
{
	AttachedDial<> a;
	HDC hScreen = ::GetDC(a.w.trackbar);
	HDC hMem = ::CreateCompatibleDC(hScreen);
	HBITMAP hBmp = ::CreateCompatibleBitmap(hScreen, 4, 4);
	HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
	::SetPixelV(hMem, 1, 1, RGB(255, 0, 255));
	EXPECT_EQ(::SendMessageA(a.w.trackbar, WM_ERASEBKGND, (WPARAM)hMem, 0), TRUE);
	EXPECT_EQ(::GetPixel(hMem, 1, 1), RGB(255, 0, 255));
	::SelectObject(hMem, hOld);
	::DeleteObject(hBmp);
	::DeleteDC(hMem);
	::ReleaseDC(a.w.trackbar, hScreen);
}

#ifndef _WIN32 // the counts by kind are the stand-in's
TEST(KolvaneCtrlPaint, GdiObjectsStayFlatOverManyPaintsAndChanges)
{
	AttachedDial<> a;
	a.w.PaintNow();
	w32::gdi::LiveCounts before = w32::gdi::GetLiveCounts();
	for (int i = 0; i < 100; ++i)
	{
		a.w.SetPos(i * 7);
		a.dial.SetFaceColor(RGB(i, 255 - i, 0));
		a.dial.SetThumbColor(RGB(0, i, 255));
		a.dial.SetLabelItalic(i % 2 == 0);
		a.dial.SetRotaryStyle(i % 3 == 0);
		::EnableWindow(a.w.trackbar, i % 5 != 0);
		a.w.PaintNow();
		::SendMessageA(a.w.trackbar, WM_KEYDOWN, VK_NEXT, 1);
	}
	a.w.Drain();
	w32::gdi::LiveCounts after = w32::gdi::GetLiveCounts();
	EXPECT_EQ(after.dcs, before.dcs);
	EXPECT_EQ(after.bitmaps, before.bitmaps);
	EXPECT_EQ(after.brushes, before.brushes);
	EXPECT_EQ(after.pens, before.pens);
	EXPECT_EQ(after.fonts, before.fonts);
	EXPECT_EQ(after.regions, before.regions);
}
#endif

// The rasterisers on a memory DC: circle pixel sets and the dotted circles.
class MemoryDC
{
public:
	MemoryDC()
	{
		HDC hScreen = ::GetDC(NULL);
		dc.Attach(::CreateCompatibleDC(hScreen));
		bmp = ::CreateCompatibleBitmap(hScreen, kSize, kSize);
		::ReleaseDC(NULL, hScreen);
		old = ::SelectObject(dc.m_hDC, bmp);
		::PatBlt(dc.m_hDC, 0, 0, kSize, kSize, WHITENESS);
	}
	~MemoryDC()
	{
		::SelectObject(dc.m_hDC, old);
		::DeleteObject(bmp);
	}
	PixelMap Set() const
	{
		PixelMap out;
		for (int y = 0; y < kSize; ++y)
			for (int x = 0; x < kSize; ++x)
			{
				COLORREF cr = ::GetPixel(dc.m_hDC, x, y);
				if (cr != RGB(255, 255, 255))
					out[{x - kC, y - kC}] = cr;
			}
		return out;
	}
	static const int kSize = 21;
	static const int kC = 10;
	CDC dc;
	HBITMAP bmp;
	HGDIOBJ old;
};

TEST(CircleRaster, CirclesSetTheirPixelsThroughTheDC)
{
	struct Case
	{
		int radius;
		BOOL dotted;
		size_t shaded, plain;
	};
	const Case kCases[] = {{0, FALSE, 1, 1}, {1, FALSE, 4, 4}, {2, FALSE, 12, 12}, {3, FALSE, 16, 16},
		{-2, FALSE, 4, 4}, {3, TRUE, 0, 8}, {4, TRUE, 0, 12}};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << "radius " << c.radius << " dotted " << c.dotted);
		if (!c.dotted)
		{
			MemoryDC shaded;
			DrawShadedCircle(&shaded.dc, MemoryDC::kC, MemoryDC::kC, c.radius, RGB(0, 0, 0), RGB(0, 0, 0));
			EXPECT_EQ(shaded.Set().size(), c.shaded);
		}
		MemoryDC plain;
		DrawDottedCircle(&plain.dc, MemoryDC::kC, MemoryDC::kC, c.radius, RGB(0, 0, 0), c.dotted);
		EXPECT_EQ(plain.Set().size(), c.plain);
	}

	MemoryDC dotted3;
	DrawDottedCircle(&dotted3.dc, MemoryDC::kC, MemoryDC::kC, 3, RGB(1, 2, 3), TRUE);
	PixelMap expected;
	for (auto at : {std::pair{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}})
		expected[at] = RGB(1, 2, 3);
	EXPECT_EQ(dotted3.Set(), expected);
}

TEST(CircleRaster, ShadedCircleOnADCMatchesTheColourRule)
{
	MemoryDC m;
	DrawShadedCircle(&m.dc, MemoryDC::kC, MemoryDC::kC, 8, RGB(0, 0, 0), RGB(255, 255, 255));
	PixelMap got = m.Set();
	std::vector<ShadedPixel> pixels;
	ComputeShadedCircle(8, RGB(0, 0, 0), RGB(255, 255, 255), pixels);
	PixelMap expected;
	for (const ShadedPixel& p : pixels)
		expected[{p.dx, p.dy}] = p.cr;
	// White pixels of the rule are invisible on the white background; every other one is there.
	for (auto it = expected.begin(); it != expected.end();)
		it = it->second == RGB(255, 255, 255) ? expected.erase(it) : std::next(it);
	EXPECT_EQ(got, expected);
	EXPECT_EQ(got.at({-8, 0}), ShadeColor(-3.141592654, RGB(0, 0, 0), RGB(255, 255, 255)));
}

} // namespace
