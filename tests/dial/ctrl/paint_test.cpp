// What a paint leaves on the screen, and what it leaves behind in GDI objects. Expected pixels
// come from golden pictures (looked at, kept under golden/) and from the drawing rules worked out
// by hand for a 100 x 100 dial: centre (50, 50), track radius 42, thumb radius 7.
#include "dial_picture.h"

#include "CircleRaster.h"
#ifndef _WIN32
#include "w32/gdi_internal.h"
#endif

#include <functional>
#include <map>
#include <utility>

namespace {

const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kFace = RGB(192, 192, 192); // the classic button face

class KolvaneCtrlPaint : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { s_pColours = new ClassicColours; }
	static void TearDownTestSuite()
	{
		delete s_pColours;
		s_pColours = NULL;
	}
	void SetUp() override { ASSERT_TRUE(ClassicColours::InForce()); }

	static ClassicColours* s_pColours;
};

ClassicColours* KolvaneCtrlPaint::s_pColours = NULL;

// A dial with the given range and position, its colours distinct, its label empty and the focus
// elsewhere. Without a label no font enters the picture: Windows and Wine draw the default font
// otherwise than the stand-in, and the label has a test of its own that holds in any font.
void Arrange(AttachedDial<>& a, int min, int max, int zero, bool reversed, bool rotary, int pos)
{
	a.dial.SetFaceColor(kYellow);
	a.dial.SetThumbColor(kBlue);
	a.dial.SetLabelFormat("");
	a.dial.SetZeroAngle(zero);
	a.dial.SetReversed(reversed);
	a.dial.SetRotaryStyle(rotary);
	a.w.SetRange(min, max);
	a.w.SetPos(pos);
	::SetFocus(a.w.parent);
}

struct GoldenCase
{
	const char* name;
	std::function<void(AttachedDial<>&)> arrange;
};

// The angle dial of the demo at 42 with the focus (thumb at (80, 23)), the same dial held down at
// (91, 50), which is position 1 (sunken thumb, and still the focus cue), the tuner's rotary look at
// 948 (thumb at (22, 28), no focus cue), a disabled dial at 180 (thumb at (9, 49)) and a thumb of
// radius 17 at 45 after a resize (track radius 32, thumb at (71, 28), focus cue of radius 13),
// large enough for its region's box to show at every side between the edge circles.
TEST_F(KolvaneCtrlPaint, LooksMatchTheirPictures)
{
	const GoldenCase kCases[] = {
		{"ring-focused",
	     [](AttachedDial<>& a) {
			 Arrange(a, -179, 180, 90, true, false, 42);
			 ::SetFocus(a.w.trackbar);
		 }},
		{"ring-dragged",
	     [](AttachedDial<>& a) {
			 Arrange(a, -179, 180, 90, true, false, 42);
			 ::SendMessageA(a.w.trackbar, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(91, 50));
		 }},
		{"rotary-focused",
	     [](AttachedDial<>& a) {
			 Arrange(a, 875, 1080, 180, false, true, 948);
			 ::SetFocus(a.w.trackbar);
		 }},
		{"ring-disabled",
	     [](AttachedDial<>& a) {
			 Arrange(a, -179, 180, 90, true, false, 180);
			 ::EnableWindow(a.w.trackbar, FALSE);
		 }},
		{"ring-large-thumb",
	     [](AttachedDial<>& a) {
			 Arrange(a, 0, 359, 0, false, false, 45);
			 a.dial.SetThumbRadius(17);
			 ::SetWindowPos(a.w.trackbar, NULL, 0, 0, 100, 101, SWP_NOMOVE | SWP_NOZORDER);
			 ::SetWindowPos(a.w.trackbar, NULL, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
			 a.w.SetPos(45); // a resize puts the position back to 0
			 ::SetFocus(a.w.trackbar);
		 }},
	};
	for (const GoldenCase& c : kCases)
	{
		SCOPED_TRACE(c.name);
		AttachedDial<> a;
		c.arrange(a);
		a.w.PaintNow();
		EXPECT_TRUE(MatchesGolden(Shot(a.w), c.name));
		::SendMessageA(a.w.trackbar, WM_LBUTTONUP, 0, ClientPoint(91, 50));
	}
}

struct ThumbCase
{
	int min, max, zero;
	bool reversed, rotary;
	int pos;
	POINT thumb;
};

// The thumb fill seen along the row and the column through the thumb centre: the region box
// (tx - u + 2, ty - u + 2)-(tx + u, ty + u) is filled, its rim covered by the edge circles of
// radius u - 1 and u - 2, so the thumb colour runs from u - 3 before the centre to u - 3 after it.
::testing::AssertionResult ThumbFillIsCentredOn(const Picture& p, POINT t, int u)
{
	int reach = u - 3;
	for (int d = -reach - 1; d <= reach + 1; ++d)
	{
		bool inside = d >= -reach && d <= reach;
		if ((p.At(t.x + d, t.y) == kBlue) != inside)
			return ::testing::AssertionFailure() << "row " << t.y << ", x " << t.x + d;
		if ((p.At(t.x, t.y + d) == kBlue) != inside)
			return ::testing::AssertionFailure() << "column " << t.x << ", y " << t.y + d;
	}
	return ::testing::AssertionSuccess();
}

// The worked examples of the position-to-thumb mapping, as painted.
TEST_F(KolvaneCtrlPaint, ThumbSitsWhereItsPositionPutsIt)
{
	const ThumbCase kCases[] = {
		{0, 359, 0, false, false, 0, {50, 9}},        {0, 359, 0, false, false, 45, {78, 21}},
		{0, 359, 0, false, false, 180, {50, 91}},     {0, 359, 0, false, false, 270, {9, 50}},
		{0, 359, 0, false, false, 359, {49, 9}},      {0, 359, 0, false, true, 90, {85, 50}},
		{0, 359, 0, true, false, 0, {49, 9}},         {0, 359, 0, true, false, 90, {9, 50}},
		{-179, 180, 90, true, false, -179, {9, 50}},  {-179, 180, 90, true, false, 0, {90, 50}},
		{-179, 180, 90, true, false, 42, {80, 23}},   {-179, 180, 90, true, false, 180, {9, 49}},
		{875, 1080, 180, false, true, 875, {50, 85}}, {875, 1080, 180, false, true, 948, {22, 28}},
		{0, 359, 450, false, false, 0, {91, 50}}, // 450 is 90
		{0, 359, -270, true, false, 0, {9, 50}},  // -270 is 90, mirrored
	};
	for (const ThumbCase& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " Z " << c.zero << (c.reversed ? " reversed" : "")
		                                << (c.rotary ? " rotary" : " ring") << " at " << c.pos);
		AttachedDial<> a;
		Arrange(a, c.min, c.max, c.zero, c.reversed, c.rotary, c.pos);
		a.w.PaintNow();
		EXPECT_TRUE(ThumbFillIsCentredOn(Shot(a.w), c.thumb, c.rotary ? 5 : 7));
		EXPECT_EQ(a.dial.m_ptThumb.x, c.thumb.x); // and pointer input tests against the same
		EXPECT_EQ(a.dial.m_ptThumb.y, c.thumb.y);
	}
}

// The ring look draws the thumb with the thumb radius, the rotary look with 4t / 5, both on the
// track radius of the last geometry update (42 here, whatever the new thumb radius).
TEST_F(KolvaneCtrlPaint, DrawnThumbRadiusFollowsTheLookAndTheThumbRadius)
{
	struct Case
	{
		bool rotary;
		int t, u;
		POINT thumb; // at position 45, 41 px out (ring) or 42 - t px out (rotary)
	};
	const Case kCases[] = {
		{false, 7, 7, {78, 21}}, {false, 12, 12, {78, 21}}, {false, 4, 4, {78, 21}}, {true, 7, 5, {74, 25}},
		{true, 10, 8, {72, 27}}, {true, 6, 4, {75, 24}},    {true, 12, 9, {71, 28}},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << (c.rotary ? "rotary" : "ring") << " t " << c.t);
		AttachedDial<> a;
		Arrange(a, 0, 359, 0, false, c.rotary, 45);
		a.dial.SetThumbRadius(c.t);
		a.w.PaintNow();
		EXPECT_TRUE(ThumbFillIsCentredOn(Shot(a.w), c.thumb, c.u));
	}
}

// The topmost and bottommost pixels of the thumb's two edge circles (radius u - 1 and u - 2), by
// the colour rule: raised at rest in the ring look, sunken while dragged and in the rotary look.
TEST_F(KolvaneCtrlPaint, ThumbEdgeIsRaisedAtRestSunkenWhileDraggedAndInTheRotaryLook)
{
	struct Case
	{
		bool rotary, dragged;
		int u;
		POINT thumb;
		int outerTop, outerBottom, innerTop, innerBottom; // grey levels
	};
	const Case kCases[] = {
		{false, false, 7, {91, 50}, 217, 36, 209, 141},
		{false, true, 7, {91, 50}, 37, 218, 141, 209},
		{true, false, 5, {85, 50}, 37, 218, 141, 209},
		{true, true, 5, {85, 50}, 37, 218, 141, 209},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << (c.rotary ? "rotary" : "ring") << (c.dragged ? " dragged" : ""));
		AttachedDial<> a;
		Arrange(a, 0, 359, 0, false, c.rotary, 90);
		if (c.dragged)
			::SendMessageA(a.w.trackbar, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(91, 50)); // 90 already
		::SetFocus(a.w.parent);
		a.w.PaintNow();
		Picture p = Shot(a.w);
		auto grey = [](int v) { return RGB(v, v, v); };
		int tx = c.thumb.x, ty = c.thumb.y;
		EXPECT_EQ(p.At(tx, ty - c.u + 1), grey(c.outerTop));
		EXPECT_EQ(p.At(tx, ty + c.u - 1), grey(c.outerBottom));
		EXPECT_EQ(p.At(tx, ty - c.u + 2), grey(c.innerTop));
		EXPECT_EQ(p.At(tx, ty + c.u - 2), grey(c.innerBottom));
		::SendMessageA(a.w.trackbar, WM_LBUTTONUP, 0, ClientPoint(91, 50));
	}
}

// The dotted focus cue of radius u - 4 around the thumb centre: in the ring look whenever the dial
// has the focus, dragged or not; never in the rotary look. With radius 3 it is eight dots, with
// thumb radius 4 the one pixel at the centre.
TEST_F(KolvaneCtrlPaint, FocusCueShowsWithTheFocusInTheRingLookOnly)
{
	const std::vector<std::pair<int, int>> kDots3 = {{3, 0}, {-3, 0}, {0, 3},  {0, -3},
	                                                 {2, 2}, {-2, 2}, {2, -2}, {-2, -2}};
	const std::vector<std::pair<int, int>> kGaps3 = {{3, 1}, {1, 3}, {-3, -1}, {1, 1}, {0, 0}};
	struct Case
	{
		const char* what;
		bool rotary, focused, dragged;
		int t;
		std::vector<std::pair<int, int>> dots, gaps; // offsets from the thumb centre
	};
	const Case kCases[] = {
		{"ring, focused", false, true, false, 7, kDots3, kGaps3},
		{"ring, focused, dragged", false, true, true, 7, kDots3, kGaps3},
		{"ring, not focused", false, false, false, 7, {}, kDots3},
		{"ring, thumb radius 4", false, true, false, 4, {{0, 0}}, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
		{"rotary, focused", true, true, false, 7, {}, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 0}}},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.what);
		AttachedDial<> a;
		Arrange(a, 0, 359, 0, false, c.rotary, 90);
		a.dial.SetThumbRadius(c.t);
		if (c.dragged)
			::SendMessageA(a.w.trackbar, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(91, 50)); // takes the focus
		else if (c.focused)
			::SetFocus(a.w.trackbar);
		a.w.PaintNow();
		Picture p = Shot(a.w);
		POINT t = c.rotary ? POINT{50 + 42 - c.t, 50} : POINT{91, 50};
		for (auto [dx, dy] : c.dots)
			EXPECT_EQ(p.At(t.x + dx, t.y + dy), kBlack) << "dot at " << dx << ", " << dy;
		for (auto [dx, dy] : c.gaps)
			EXPECT_EQ(p.At(t.x + dx, t.y + dy), kBlue) << "no dot at " << dx << ", " << dy;
		::SendMessageA(a.w.trackbar, WM_LBUTTONUP, 0, ClientPoint(91, 50));
	}
}

// The face is filled inside its two edge circles (radius f and f - 1; f = R - 3 in the ring look,
// R + 2 in the rotary look) with the face colour, and not at all while disabled.
TEST_F(KolvaneCtrlPaint, FaceFillsInsideItsEdgeWhileEnabled)
{
	struct Case
	{
		bool rotary, enabled;
		int f;
	};
	for (const Case& c : {Case{false, true, 39}, Case{true, true, 44}, Case{false, false, 39}, Case{true, false, 44}})
	{
		SCOPED_TRACE(testing::Message() << (c.rotary ? "rotary" : "ring") << (c.enabled ? "" : " disabled"));
		AttachedDial<> a;
		Arrange(a, 0, 359, 0, false, c.rotary, 45); // the thumb off the axes through the centre
		::EnableWindow(a.w.trackbar, c.enabled);
		a.w.PaintNow();
		Picture p = Shot(a.w);
		COLORREF fill = c.enabled ? kYellow : kFace;
		for (int d = -(c.f - 2); d <= c.f - 2; ++d)
		{
			ASSERT_EQ(p.At(50 + d, 50), fill) << "x " << 50 + d;
			ASSERT_EQ(p.At(50, 50 + d), fill) << "y " << 50 + d;
		}
		for (int d : {-c.f, -(c.f - 1), c.f - 1, c.f})
		{
			EXPECT_NE(p.At(50 + d, 50), fill) << "edge at x " << 50 + d;
			EXPECT_NE(p.At(50, 50 + d), fill) << "edge at y " << 50 + d;
		}
		// The disabled thumb is filled with the button face.
		POINT t = c.rotary ? POINT{74, 25} : POINT{78, 21};
		EXPECT_EQ(p.At(t.x, t.y), c.enabled ? kBlue : kFace);
	}
}

// A label of fixed text.
class FixedLabel : public Probe<CKolvaneCtrl>
{
public:
	CString FormatLabel() override { return m_strText; }
	CString m_strText;
};

// The label, whatever the font: the text as the platform itself draws it in the dial's font, with
// its corner at (cx - width / 2, cy - height / 2) of its measured extent. Enabled it is plain text
// in the label colour, an ampersand shown as written; disabled it is embossed, and an ampersand
// marks the next character instead of being shown.
TEST_F(KolvaneCtrlPaint, LabelSitsAtItsCentredCornerAsThePlatformDrawsIt)
{
	struct Case
	{
		const char* text;
		bool enabled;
	};
	const Case kCases[] = {{"42\xB0", true}, {"-179\xB0", false}, {"R&B", true},
	                       {"R&B", false},   {"W", true},         {"Wi", true}};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.text << (c.enabled ? "" : ", disabled"));
		AttachedDial<FixedLabel> a;
		a.dial.m_strText = c.text;
		a.dial.SetFaceColor(kYellow); // not the white a memory DC starts with behind text
		a.dial.SetLabelColor(kRed);
		a.w.SetPos(90); // the thumb far right
		::EnableWindow(a.w.trackbar, c.enabled);
		a.w.PaintNow();
		Picture shot = Shot(a.w);

		// The same text drawn by the platform on the background the label has.
		const int m = 4;
		HDC hScreen = ::GetDC(NULL);
		HDC hdc = ::CreateCompatibleDC(hScreen);
		HGDIOBJ hOldFont = ::SelectObject(hdc, a.dial.m_fontLabel.m_hObject);
		SIZE size;
		ASSERT_TRUE(::GetTextExtentPoint32A(hdc, c.text, (int)strlen(c.text), &size));
		HBITMAP hBmp = ::CreateCompatibleBitmap(hScreen, size.cx + 2 * m, size.cy + 2 * m);
		HGDIOBJ hOldBmp = ::SelectObject(hdc, hBmp);
		RECT all = {0, 0, size.cx + 2 * m, size.cy + 2 * m};
		HBRUSH hBack = ::CreateSolidBrush(c.enabled ? kYellow : kFace);
		::FillRect(hdc, &all, hBack);
		::DeleteObject(hBack);
		::SetBkMode(hdc, TRANSPARENT);
		::SetTextColor(hdc, kRed);
		if (c.enabled)
			::TextOutA(hdc, m, m, c.text, (int)strlen(c.text));
		else
			::DrawStateA(hdc, NULL, NULL, (LPARAM)c.text, 0, m, m, size.cx, size.cy, DSS_DISABLED | DST_PREFIXTEXT);
		int x0 = 50 - size.cx / 2, y0 = 50 - size.cy / 2;
		int bad = 0, ink = 0;
		for (int y = 0; y < size.cy + 2 * m; ++y)
			for (int x = 0; x < size.cx + 2 * m; ++x)
			{
				COLORREF want = ::GetPixel(hdc, x, y);
				ink += want != (c.enabled ? kYellow : kFace);
				bad += shot.At(x0 - m + x, y0 - m + y) != want;
			}
		EXPECT_GT(ink, 5) << "the platform drew no text";
		EXPECT_EQ(bad, 0) << "pixels differ around the label box (" << x0 << ", " << y0 << ") " << size.cx << " x "
						  << size.cy;
		::SelectObject(hdc, hOldBmp);
		::SelectObject(hdc, hOldFont);
		::DeleteObject(hBmp);
		::DeleteDC(hdc);
		::ReleaseDC(NULL, hScreen);
	}
}

// A paint of part of the dial rebuilds and copies only that part, in the right place: inside the
// update rectangle the screen shows what a whole paint of the new position shows, outside it
// what the old one showed.
TEST_F(KolvaneCtrlPaint, PartialPaintRedrawsOnlyTheUpdateRectangle)
{
	AttachedDial<> a;
	Arrange(a, 0, 359, 0, false, false, 90);
	a.w.PaintNow();
	Picture at90 = Shot(a.w);
	a.w.SetPos(0);
	a.w.PaintNow();
	Picture at0 = Shot(a.w);

	::SendMessageA(a.w.trackbar, TBM_SETPOS, FALSE, 90);
	RECT rc = {70, 30, 100, 70};
	::RedrawWindow(a.w.trackbar, &rc, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
	Picture p = Shot(a.w);
	int bad = 0;
	for (int y = 0; y < p.height; ++y)
		for (int x = 0; x < p.width; ++x)
		{
			POINT pt = {x, y};
			bad += p.At(x, y) != (::PtInRect(&rc, pt) ? at90 : at0).At(x, y);
		}
	EXPECT_EQ(bad, 0);
	EXPECT_NE(at90.pixels, at0.pixels);
}

TEST_F(KolvaneCtrlPaint, EraseBackgroundDrawsNothing)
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
TEST_F(KolvaneCtrlPaint, GdiObjectsStayFlatOverManyPaintsAndChanges)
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

using PixelMap = std::map<std::pair<int, int>, COLORREF>;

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
	const Case kCases[] = {{0, FALSE, 1, 1},  {1, FALSE, 4, 4}, {2, FALSE, 12, 12}, {3, FALSE, 16, 16},
	                       {-2, FALSE, 4, 4}, {3, TRUE, 0, 8},  {4, TRUE, 0, 12}};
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

// Radius 1 by the colour rule: right (direction -0, written last), below, left (direction -pi,
// written last) and above, for black blended into white and for a light grey into black.
TEST(CircleRaster, ShadedCircleOnADCHasTheColoursOfItsDirections)
{
	auto grey = [](int v) { return RGB(v, v, v); };
	MemoryDC darkFirst;
	DrawShadedCircle(&darkFirst.dc, MemoryDC::kC, MemoryDC::kC, 1, kBlack, kWhite);
	EXPECT_EQ(darkFirst.Set(),
	          (PixelMap{{{1, 0}, grey(217)}, {{0, 1}, grey(218)}, {{-1, 0}, grey(37)}, {{0, -1}, grey(37)}}));

	MemoryDC lightFirst; // not white, which would vanish on the white background
	DrawShadedCircle(&lightFirst.dc, MemoryDC::kC, MemoryDC::kC, 1, grey(250), kBlack);
	EXPECT_EQ(lightFirst.Set(),
	          (PixelMap{{{1, 0}, grey(36)}, {{0, 1}, grey(35)}, {{-1, 0}, grey(213)}, {{0, -1}, grey(213)}}));
}

} // namespace
