// A link whose underlined font cannot be created keeps the control's own font and is still fitted;
// one whose control names a font that no longer exists has no font to copy.
#include "link_fixture.h"

#include "w32/gdi_internal.h"

using linktest::LinkWindows;
using w32::gdi::CreationKind;

namespace {

SIZE WindowSize(HWND h)
{
	RECT r;
	GetWindowRect(h, &r);
	return {r.right - r.left, r.bottom - r.top};
}

} // namespace

TEST_F(LinkWindows, WithoutTheLinkFontTheControlKeepsItsFontAndIsStillFitted)
{
	size_t fonts = w32::gdi::GetLiveCounts().fonts;
	{
		HWND h = MakeStatic();
		CHyperLink link;
		w32::gdi::SetCreationFaultInjection(CreationKind::Font, 1);
		Attach(link, h);
		w32::gdi::SetCreationFaultInjection(CreationKind::Font, 0);
		EXPECT_EQ((HFONT)Send(h, WM_GETFONT), font);
		SIZE fitted = WindowSize(h);
		EXPECT_NE(fitted.cx, 200); // made as 200 x 20, fitted to its text since
		EXPECT_GT(fitted.cx, 0);
		// It still paints and answers the colour query.
		RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
		EXPECT_EQ(TextColour(h), CHyperLink::s_crNormal);
		DestroyWindow(h);
	}
	EXPECT_EQ(w32::gdi::GetLiveCounts().fonts, fonts);
}

// The control's font was deleted while the control still names it: it cannot be read, so the link
// makes no font of its own (none from unread memory) and, as without a font, keeps the window's size.
TEST_F(LinkWindows, AControlFontDeletedBeforeAttachingCountsAsNoFont)
{
	LOGFONTA lf{};
	GetObjectA(font, sizeof lf, &lf);
	HFONT stale = CreateFontIndirectA(&lf);
	HWND h = MakeStatic(linktest::kTarget, SS_LEFT, {10, 10, 300, 40}, 0, false);
	Send(h, WM_SETFONT, (WPARAM)stale, FALSE);
	DeleteObject(stale);
	size_t fonts = w32::gdi::GetLiveCounts().fonts;
	{
		CHyperLink link;
		Attach(link, h);
		EXPECT_EQ(link.m_fontLink.m_hObject, nullptr);
		EXPECT_EQ(w32::gdi::GetLiveCounts().fonts, fonts);
		EXPECT_EQ(link.m_nLinkFlags & LINK_FITTOTEXT, 0u);
		EXPECT_EQ(WindowSize(h).cx, 290);
		EXPECT_EQ(WindowSize(h).cy, 30);
		DestroyWindow(h);
	}
}

// Each creation of each kind fails in turn while a link is attached, painted, hovered and ended.
TEST_F(LinkWindows, AnyOneFailedCreationInALinksLifeLeavesNothingAlive)
{
	w32::gdi::LiveCounts start = w32::gdi::GetLiveCounts();
	for (CreationKind kind : {CreationKind::Font, CreationKind::Brush, CreationKind::Bitmap, CreationKind::Region})
	{
		for (unsigned n = 1; n <= 6; ++n)
		{
			{
				w32::gdi::SetCreationFaultInjection(kind, n);
				HWND h = MakeStatic();
				CHyperLink link;
				Attach(link, h);
				RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
				Send(h, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
				Send(h, WM_SETCURSOR, (WPARAM)h, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
				QueryColour(h);
				RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
				w32::gdi::SetCreationFaultInjection(kind, 0);
				DestroyWindow(h);
			}
			EXPECT_EQ(w32::gdi::GetLiveCounts().Total(), start.Total()) << "kind " << int(kind) << ", creation " << n;
		}
	}
}
