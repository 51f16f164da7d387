// The GDI objects a dial owns, counted by the platform: what it creates, replaces and frees.
#include "dial_fixture.h"

#include "w32/gdi_internal.h"

#include <cstring>

namespace {

using Dial = Probe<CKolvaneCtrl>;

// Starts from a zeroed LOGBRUSH, so a handle that GetObject rejects reads as black, RGB(0, 0, 0),
// not as stray memory.
COLORREF BrushColour(HBRUSH brush)
{
	LOGBRUSH lb{};
	::GetObject(brush, sizeof(lb), &lb);
	return lb.lbColor;
}

TEST(KolvaneCtrlOwnership, ExactlyOneFaceBrushThumbBrushAndFontAlive)
{
	// Every later count is compared with this baseline, so objects that were alive before the dial
	// do not matter.
	w32::gdi::LiveCounts before = w32::gdi::GetLiveCounts();
	{
		Dial dial;
		w32::gdi::LiveCounts built = w32::gdi::GetLiveCounts();
		EXPECT_EQ(built.brushes, before.brushes + 2);
		EXPECT_EQ(built.fonts, before.fonts + 1);

		// The old handle is tested right after the first replacement, because GDI may give the
		// same handle value to a brush created later.
		HBRUSH hFirst = dial.m_hFaceBrush;
		dial.SetFaceColor(RGB(255, 255, 0));
		EXPECT_EQ(::GetObjectType(hFirst), 0u); // the replaced brush is gone
		dial.SetFaceColor(RGB(0, 255, 255));
		dial.SetThumbColor(RGB(0, 0, 255));
		dial.SetThumbColor(RGB(0, 0, 128));
		EXPECT_EQ(BrushColour(dial.m_hFaceBrush), RGB(0, 255, 255));
		EXPECT_EQ(BrushColour(dial.m_hThumbBrush), RGB(0, 0, 128));

		HGDIOBJ hOldFont = dial.m_fontLabel.m_hObject;
		dial.SetLabelItalic(true);
		dial.SetLabelItalic(false);
		dial.SetLabelHeight(20);
		dial.SetLabelFace("Arial");
		dial.SetLabelBold(true);
		dial.SetLabelUnderline(true);
		EXPECT_EQ(::GetObjectType(hOldFont), 0u);

		w32::gdi::LiveCounts after = w32::gdi::GetLiveCounts();
		// Four brush changes and six label changes leave the totals as built; one object left
		// behind by any of them would raise a count.
		EXPECT_EQ(after.brushes, built.brushes);
		EXPECT_EQ(after.fonts, built.fonts);
	}
	// Counted outside the block, once the dial's destructor has run.
	w32::gdi::LiveCounts gone = w32::gdi::GetLiveCounts();
	EXPECT_EQ(gone.brushes, before.brushes);
	EXPECT_EQ(gone.fonts, before.fonts);
}

// The window region belongs to the window: the control's destruction leaves it, the window's
// destruction frees it.
TEST(KolvaneCtrlOwnership, WindowRegionIsLeftToTheWindow)
{
	// Taken before the window exists, so a region still held by the window would show in the last
	// count.
	w32::gdi::LiveCounts before = w32::gdi::GetLiveCounts();
	DialWindow w;
	{
		CKolvaneCtrl dial;
		dial.SubclassWindow(w.trackbar);
		::SetWindowPos(w.trackbar, NULL, 0, 0, 90, 90, SWP_NOMOVE | SWP_NOZORDER);
		::SetWindowPos(w.trackbar, NULL, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
		// The window must outlive the dial, so the dial lets go of it before its destructor runs.
		dial.UnsubclassWindow();
	}
	// GetWindowRgn copies into a region that already exists and returns ERROR when the window has
	// none.
	HRGN hProbe = ::CreateRectRgn(0, 0, 0, 0);
	EXPECT_NE(::GetWindowRgn(w.trackbar, hProbe), ERROR);
	::DeleteObject(hProbe);
	::DestroyWindow(w.parent);
	w.Drain();
	EXPECT_EQ(w32::gdi::GetLiveCounts().regions, before.regions);
}

} // namespace
