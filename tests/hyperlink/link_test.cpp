// The link on real windows: attaching, fitting, colours by state, hot tracking, opening, cursor.
#include "link_fixture.h"

#include "w32/gdi_internal.h"
#include "w32/host_backend.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

// Rectangles printed by the checks below (found by argument lookup; region.h compares them).
inline std::ostream& operator<<(std::ostream& os, const RECT& r)
{
	return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace linktest {
namespace {

const COLORREF kNormal = RGB(0, 0, 255), kFocus = RGB(0, 128, 128), kFollowed = RGB(128, 0, 128), kHot = RGB(255, 0, 0);

RECT WindowInParent(HWND hwnd)
{
	RECT r;
	GetWindowRect(hwnd, &r);
	MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
	return r;
}
SIZE ClientSize(HWND hwnd)
{
	RECT r;
	GetClientRect(hwnd, &r);
	return {r.right - r.left, r.bottom - r.top};
}
SIZE TextSize(HWND hwnd)
{
	char text[256];
	GetWindowTextA(hwnd, text, sizeof text);
	HDC dc = GetDC(hwnd);
	HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(hwnd, WM_GETFONT, 0, 0));
	SIZE s{};
	GetTextExtentPoint32A(dc, text, lstrlenA(text), &s);
	SelectObject(dc, old);
	ReleaseDC(hwnd, dc);
	return s;
}

// What is due to be painted in a window: its update area, and whether the background is erased
// first (WM_ERASEBKGND reaching it when it is painted). Painting it leaves nothing due.
struct Repaint
{
	RECT area;
	bool erase;
};
Repaint TakeRepaint(HWND h)
{
	Repaint r{{0, 0, 0, 0}, false};
	GetUpdateRect(h, &r.area, FALSE);
	w32::SetMessageObserver([&](bool, HWND hwnd, UINT msg, WPARAM, LPARAM) {
		if (hwnd == h && msg == WM_ERASEBKGND)
			r.erase = true;
	});
	UpdateWindow(h);
	w32::SetMessageObserver(nullptr);
	return r;
}

// What a static's own window procedure receives once a link has subclassed it on top.
std::vector<UINT> g_staticSaw;
WNDPROC g_staticProc = nullptr;
LRESULT CALLBACK RecordingStaticProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
	g_staticSaw.push_back(msg);
	return CallWindowProcA(g_staticProc, h, msg, wParam, lParam);
}

// What the link sends its tooltip.
struct TipWatch
{
	TipWatch()
	{
		w32::SetMessageObserver([this](bool, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
			if (msg == TTM_ADDTOOLA)
			{
				const TTTOOLINFOA* ti = reinterpret_cast<const TTTOOLINFOA*>(lParam);
				added.push_back({hwnd, ti->hwnd, ti->uId, ti->rect, ti->lpszText ? ti->lpszText : ""});
			}
			else if (msg == TTM_RELAYEVENT)
			{
				relayed.push_back({hwnd, wParam, lParam});
			}
		});
	}
	~TipWatch() { w32::SetMessageObserver(nullptr); }
	struct Tool
	{
		HWND tip, owner;
		UINT_PTR id;
		RECT rect;
		std::string text;
	};
	struct Relay
	{
		HWND tip;
		WPARAM wParam;
		LPARAM lParam;
	};
	std::vector<Tool> added;
	std::vector<Relay> relayed;
};

TEST_F(LinkWindows, AttachingTakesTheTextAsTargetUnderlinesACopyOfTheFontAndAddsTheTip)
{
	size_t fontsBefore = w32::gdi::GetLiveCounts().fonts;
	{
		TipWatch tips;
		CHyperLink link;
		HWND h = MakeStatic();
		Attach(link, h);
		EXPECT_EQ(std::string(link.m_strTarget), kTarget);
		EXPECT_STREQ(link.GetRuntimeClass()->m_lpszClassName, "CHyperLink");
		EXPECT_TRUE(link.IsKindOf(RUNTIME_CLASS(CStatic)));

		HFONT linkFont = (HFONT)Send(h, WM_GETFONT);
		ASSERT_NE(linkFont, font);
		LOGFONTA made{}, original{};
		GetObjectA(linkFont, sizeof made, &made);
		GetObjectA(font, sizeof original, &original);
		EXPECT_EQ(made.lfUnderline, 1);
		EXPECT_EQ(made.lfHeight, original.lfHeight);
		EXPECT_STREQ(made.lfFaceName, original.lfFaceName);

		ASSERT_EQ(tips.added.size(), 1u);
		RECT client;
		GetClientRect(h, &client);
		EXPECT_EQ(tips.added[0].owner, h);
		EXPECT_EQ(tips.added[0].id, 1u);
		EXPECT_EQ(tips.added[0].text, kTarget);
		EXPECT_EQ(tips.added[0].rect, client); // after fitting

		MSG msg{};
		msg.hwnd = h;
		msg.message = WM_MOUSEMOVE;
		msg.lParam = MAKELPARAM(3, 3);
		link.PreTranslateMessage(&msg);
		ASSERT_EQ(tips.relayed.size(), 1u);
		EXPECT_EQ(tips.relayed[0].tip, tips.added[0].tip);
		EXPECT_EQ(tips.relayed[0].wParam, 0u);
		EXPECT_EQ(tips.relayed[0].lParam, reinterpret_cast<LPARAM>(&msg));
		EXPECT_EQ(w32::gdi::GetLiveCounts().fonts, fontsBefore + 1);
	}
	EXPECT_EQ(w32::gdi::GetLiveCounts().fonts, fontsBefore); // the link deleted its font
}

// A link attached again after its window is gone, as the members of a dialog run a second time
// are, makes a new font and lets go of the old one: one font alive, the new window's.
TEST_F(LinkWindows, AttachedAgainItHoldsOnlyTheNewWindowsFont)
{
	size_t fontsBefore = w32::gdi::GetLiveCounts().fonts;
	{
		CHyperLink link;
		for (int run = 0; run < 3; ++run)
		{
			HWND h = MakeStatic();
			Attach(link, h);
			EXPECT_EQ(w32::gdi::GetLiveCounts().fonts, fontsBefore + 1) << "run " << run;
			EXPECT_EQ((HFONT)Send(h, WM_GETFONT), (HFONT)link.m_fontLink.m_hObject);
			DestroyWindow(h);
		}
	}
	EXPECT_EQ(w32::gdi::GetLiveCounts().fonts, fontsBefore);
}

// A target set before attaching stays the target, beside a window text of its own: the tip shows
// it and opening asks the shell for it.
TEST_F(LinkWindows, ATargetSetBeforeAttachingIsWhatTheTipShowsAndTheLinkOpens)
{
	const char kOther[] = "http://example.org/other";
	TipWatch tips;
	CHyperLink link;
	link.m_strTarget = kOther;
	HWND h = MakeStatic(kTarget);
	Attach(link, h);
	char text[64];
	GetWindowTextA(h, text, sizeof text);
	EXPECT_STREQ(text, kTarget);
	ASSERT_EQ(tips.added.size(), 1u);
	EXPECT_EQ(tips.added[0].text, kOther);
	AnswerShellWith(42);
	Click(h);
	EXPECT_EQ(shellAsked, std::vector<std::string>{kOther});
	EXPECT_EQ(shellShowCmds, std::vector<int>{SW_SHOW});
}

TEST_F(LinkWindows, AnEmptyTextTakesTheTargetAndAClearUnderlineBitRemovesTheUnderline)
{
	LOGFONTA lf{};
	GetObjectA(font, sizeof lf, &lf);
	lf.lfUnderline = 1;
	HFONT underlined = CreateFontIndirectA(&lf);
	{
		CHyperLink link;
		link.m_strTarget = "file.htm";
		link.m_nLinkFlags &= ~LINK_UNDERLINE;
		HWND h = MakeStatic("", SS_LEFT, {10, 10, 210, 30});
		Send(h, WM_SETFONT, (WPARAM)underlined, FALSE);
		Attach(link, h);
		char text[64];
		GetWindowTextA(h, text, sizeof text);
		EXPECT_STREQ(text, "file.htm");
		LOGFONTA made{};
		GetObjectA((HFONT)Send(h, WM_GETFONT), sizeof made, &made);
		EXPECT_EQ(made.lfUnderline, 0);
	}
	DeleteObject(underlined);
}

// The client area takes the text's size and keeps the edge or centre of the alignment.
TEST_F(LinkWindows, FittingFollowsTheAlignmentAndKeepsTheBorder)
{
	HWND probe = MakeStatic(kTarget, SS_LEFT, {0, 0, 300, 40});
	SIZE t = TextSize(probe); // the text in the control's font; the link font has the same extent
	DestroyWindow(probe);
	ASSERT_GT(t.cx, 20);
	ASSERT_GT(t.cy, 4);

	struct Case
	{
		const char* name;
		DWORD style, exStyle;
		SIZE client;       // before
		POINT moveBy;      // expected change of the window's top-left
		SIZE fittedClient; // expected
	} cases[] = {
		{"left", SS_LEFT, 0, {t.cx + 20, t.cy + 1}, {0, 0}, {t.cx, t.cy}},
		{"left, border", SS_LEFT, WS_EX_CLIENTEDGE, {t.cx + 20, t.cy + 1}, {0, 0}, {t.cx, t.cy}},
		{"centred, odd", SS_CENTER, 0, {t.cx + 21, t.cy}, {10, 0}, {t.cx + 1, t.cy}},
		{"centred, narrower", SS_CENTER, 0, {t.cx - 3, t.cy}, {-1, 0}, {t.cx - 1, t.cy}},
		{"centred, border", SS_CENTER, WS_EX_CLIENTEDGE, {t.cx + 21, t.cy}, {10, 0}, {t.cx + 1, t.cy}},
		{"right", SS_RIGHT, 0, {t.cx + 30, t.cy}, {30, 0}, {t.cx, t.cy}},
		{"right, border", SS_RIGHT, WS_EX_CLIENTEDGE, {t.cx + 30, t.cy}, {30, 0}, {t.cx, t.cy}},
		{"centre image, lower", SS_LEFT | SS_CENTERIMAGE, 0, {t.cx, t.cy - 3}, {0, -1}, {t.cx, t.cy - 1}},
		{"centre image, higher", SS_LEFT | SS_CENTERIMAGE, 0, {t.cx, t.cy + 7}, {0, 3}, {t.cx, t.cy + 1}},
	};
	for (const Case& c : cases)
	{
		RECT frame{0, 0, c.client.cx, c.client.cy};
		AdjustWindowRectEx(&frame, WS_CHILD, FALSE, c.exStyle);
		int w = frame.right - frame.left, hgt = frame.bottom - frame.top;
		HWND h = MakeStatic(kTarget, c.style, {40, 50, 40 + w, 50 + hgt}, c.exStyle);
		ASSERT_EQ(ClientSize(h).cx, c.client.cx) << c.name;
		RECT before = WindowInParent(h);
		UpdateWindow(hParent);
		CHyperLink link;
		Attach(link, h);
		RECT after = WindowInParent(h);
		RECT due; // the parent repaints where the window was
		GetUpdateRect(hParent, &due, FALSE);
		EXPECT_TRUE(due.left <= before.left && due.top <= before.top && due.right >= before.right &&
		            due.bottom >= before.bottom)
			<< c.name << ": " << due;
		SIZE fitted = ClientSize(h);
		EXPECT_EQ(after.left - before.left, c.moveBy.x) << c.name;
		EXPECT_EQ(after.top - before.top, c.moveBy.y) << c.name;
		EXPECT_EQ(fitted.cx, c.fittedClient.cx) << c.name;
		EXPECT_EQ(fitted.cy, c.fittedClient.cy) << c.name;
		if (c.style & SS_RIGHT)
		{
			EXPECT_EQ(after.right, before.right) << c.name;
		}
	}
}

TEST_F(LinkWindows, WithoutAFontTheWindowKeepsItsSizeAndFittingIsOff)
{
	CHyperLink link;
	HWND h = MakeStatic(kTarget, SS_LEFT, {10, 10, 300, 40}, 0, false);
	Attach(link, h);
	EXPECT_EQ(WindowInParent(h), (RECT{10, 10, 300, 40}));
	EXPECT_EQ(link.m_nLinkFlags & LINK_FITTOTEXT, 0u);
	EXPECT_EQ(Send(h, WM_GETFONT), 0);
}

TEST_F(LinkWindows, ColourFollowsTheState)
{
	CHyperLink link;
	HWND h = MakeStatic();
	Attach(link, h);
	ColourAnswer a = QueryColour(h);
	EXPECT_EQ(a.text, kNormal);
	EXPECT_EQ(a.bkMode, TRANSPARENT);
	EXPECT_EQ(a.brush, (HBRUSH)GetStockObject(NULL_BRUSH));

	Send(h, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2)); // hot, but hot colour is off by default
	EXPECT_EQ(TextColour(h), kNormal);
	link.m_nLinkFlags |= LINK_HOTCOLOR;
	EXPECT_EQ(TextColour(h), kHot);
	link.m_nLinkFlags &= ~LINK_HOTCOLOR;

	SetFocus(h);
	EXPECT_EQ(TextColour(h), kFocus);
	link.m_nLinkFlags |= LINK_HOTCOLOR;
	EXPECT_EQ(TextColour(h), kHot); // hot wins over focus
	link.m_nLinkFlags = (link.m_nLinkFlags & ~LINK_HOTCOLOR) | LINK_NOFOCUSCOLOR;
	EXPECT_EQ(TextColour(h), kNormal);
	link.m_nLinkFlags &= ~LINK_NOFOCUSCOLOR;

	LetOpenerSucceed();
	Send(h, WM_KEYDOWN, VK_SPACE, 1);
	ASSERT_TRUE(opened.Args());
	EXPECT_EQ(TextColour(h), kFocus); // armed still
	SetFocus(hParent);
	EXPECT_EQ(TextColour(h), kFollowed);
}

// Each change of the drawing state repaints the whole control with the background erased, as the
// text is drawn transparently; a press that only arms the link and a move within the hot link
// leave nothing due.
TEST_F(LinkWindows, EachChangeOfTheDrawingStateRepaintsTheWholeControl)
{
	using Step = std::function<void(CHyperLink&, HWND)>;
	auto nothing = [](CHyperLink&, HWND) {};
	auto moveTo = [&](int x, int y) {
		return [=, this](CHyperLink&, HWND h) { Send(h, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); };
	};
	struct Case
	{
		const char* name;
		Step prepare, change;
		bool repaints;
	} cases[] = {
		{"becoming hot", nothing, moveTo(2, 2), true},
		{"leaving", moveTo(2, 2), moveTo(-1, 2), true},
		{"gaining the focus", nothing, [](CHyperLink&, HWND h) { SetFocus(h); }, true},
		{"losing the focus", [](CHyperLink&, HWND h) { SetFocus(h); }, [&](CHyperLink&, HWND) { SetFocus(hParent); },
	     true},
		{"opening", [&](CHyperLink&, HWND h) { SetFocus(h), AnswerShellWith(42); },
	     [&](CHyperLink&, HWND h) { Send(h, WM_KEYDOWN, VK_SPACE, 1); }, true},
		{"a press that arms", [](CHyperLink& l, HWND) { l.m_nLinkFlags &= ~LINK_FOCUSONPRESS; },
	     [&](CHyperLink&, HWND h) { Send(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2)); }, false},
		{"a move within", moveTo(2, 2), moveTo(5, 3), false},
	};
	for (const Case& c : cases)
	{
		CHyperLink link;
		HWND h = MakeStatic();
		Attach(link, h);
		SetFocus(hParent);
		c.prepare(link, h);
		TakeRepaint(h);
		c.change(link, h);
		Repaint r = TakeRepaint(h);
		RECT due{0, 0, 0, 0};
		if (c.repaints)
			GetClientRect(h, &due);
		EXPECT_EQ(r.area, due) << c.name;
		EXPECT_EQ(r.erase, c.repaints) << c.name;
		ReleaseCapture();
		DestroyWindow(h);
	}
}

// The static paints the text in the colour the link answers, on the parent's background.
TEST_F(LinkWindows, ThePaintedTextTakesTheLinkColour)
{
	CHyperLink link;
	HWND h = MakeStatic();
	Attach(link, h);
	auto countIn = [&](COLORREF colour) {
		UpdateWindow(hParent);
		const w32::SurfaceView* surface = w32::TopLevelSurface(hParent);
		EXPECT_NE(surface, nullptr);
		if (!surface)
			return 0;
		RECT r = WindowInParent(h); // the popup parent has no frame: client and surface coincide
		int n = 0;
		for (int y = r.top; y < r.bottom; ++y)
			for (int x = r.left; x < r.right; ++x)
				n += surface->Row(y)[x] == w32::PixelFromColor(colour);
		return n;
	};
	EXPECT_GT(countIn(kNormal), 0);
	EXPECT_EQ(countIn(RGB(0, 0, 0)), 0);
	SetFocus(h);
	EXPECT_GT(countIn(kFocus), 0);
	EXPECT_EQ(countIn(kNormal), 0);
}

TEST_F(LinkWindows, HotTrackingHoldsTheCaptureUntilTheMouseLeavesTheClientArea)
{
	CHyperLink link;
	HWND h = MakeStatic();
	Attach(link, h);
	SIZE c = ClientSize(h);
	Send(h, WM_MOUSEMOVE, 0, MAKELPARAM(c.cx + 50, 1)); // any move makes a cold link hot
	EXPECT_TRUE(link.m_bHot);
	EXPECT_EQ(GetCapture(), h);
	Send(h, WM_MOUSEMOVE, 0, MAKELPARAM(c.cx - 1, c.cy - 1));
	EXPECT_EQ(GetCapture(), h);
	Send(h, WM_MOUSEMOVE, 0, MAKELPARAM(c.cx, 0)); // just outside
	EXPECT_FALSE(link.m_bHot);
	EXPECT_EQ(GetCapture(), nullptr);

	// Losing the focus leaves the hot state but not the capture.
	Send(h, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
	SetFocus(h);
	SetFocus(hParent);
	EXPECT_FALSE(link.m_bHot);
	EXPECT_EQ(GetCapture(), h);
	ReleaseCapture();
}

TEST_F(LinkWindows, AClickFocusesArmsAndOpensOnRelease)
{
	LetOpenerSucceed();
	CHyperLink link;
	HWND h = MakeStatic();
	Attach(link, h);
	Send(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
	EXPECT_EQ(GetFocus(), h);
	EXPECT_EQ(TextColour(h), kFocus);
	EXPECT_FALSE(opened.Ran());
	Send(h, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
	auto args = opened.Args();
	ASSERT_TRUE(args);
	EXPECT_EQ(*args, std::vector<std::string>{kTarget});
	EXPECT_TRUE(host.beeps.empty());
	EXPECT_TRUE(host.boxes.empty());

	// The release leaves the link armed: still in the focus colour, and the next release opens again.
	EXPECT_EQ(TextColour(h), kFocus);
	AnswerShellWith(42);
	Send(h, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
	EXPECT_EQ(shellAsked, std::vector<std::string>{kTarget});
}

TEST_F(LinkWindows, WithoutFocusOnPressAPressArmsButLeavesTheFocus)
{
	LetOpenerSucceed();
	CHyperLink link;
	link.m_nLinkFlags &= ~LINK_FOCUSONPRESS;
	HWND h = MakeStatic();
	Attach(link, h);
	SetFocus(hParent);
	Send(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
	EXPECT_EQ(GetFocus(), hParent);
	EXPECT_EQ(TextColour(h), kFocus);
	Send(h, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
	EXPECT_TRUE(opened.Args());
}

TEST_F(LinkWindows, AReleaseOpensAnArmedLinkEvenWithoutAPressOnIt)
{
	LetOpenerSucceed();
	CHyperLink link;
	HWND h = MakeStatic();
	Attach(link, h);
	Send(h, WM_LBUTTONUP, 0, MAKELPARAM(2, 2)); // not armed: nothing
	EXPECT_FALSE(opened.Ran());
	SetFocus(h);
	Send(h, WM_LBUTTONUP, 0, MAKELPARAM(500, 500));
	EXPECT_TRUE(opened.Args());
}

TEST_F(LinkWindows, AFailedOpeningBeepsShowsTheErrorAndChangesNoColour)
{
	CHyperLink link;
	HWND h = MakeStatic();
	Attach(link, h);
	Click(h);
	ASSERT_EQ(host.beeps, std::vector<UINT>{MB_ICONEXCLAMATION});
	ASSERT_EQ(host.boxes.size(), 1u);
	EXPECT_EQ(host.events, (std::vector<std::string>{"beep", "box"})); // the warning comes with the box
	EXPECT_EQ(host.boxes[0].text, "Can't open link:\n\nThe specified file was not found.");
	EXPECT_EQ(host.boxes[0].caption, "Kolvane Link Test");
	EXPECT_EQ(host.boxes[0].icon, LoadIconA(nullptr, IDI_EXCLAMATION));
	SetFocus(hParent);
	EXPECT_EQ(TextColour(h), kNormal);
	EXPECT_FALSE(link.m_bFollowed);
}

// Above 32 the opening counts as done; 32 and below, negative numbers included, it failed.
TEST_F(LinkWindows, AnOpeningSucceedsWhenTheResultIsAboveThirtyTwo)
{
	struct Case
	{
		INT_PTR shell;
		bool followed;
		const char* error;
	} cases[] = {
		{33, true, nullptr},
		{32, false, "The specified dynamic-link library was not found."},
		{-1, false, "Unknown Error (-1) occurred."},
	};
	for (const Case& c : cases)
	{
		host.boxes.clear();
		host.beeps.clear();
		AnswerShellWith(c.shell);
		CHyperLink link;
		HWND h = MakeStatic();
		Attach(link, h);
		SetFocus(h);
		Send(h, WM_KEYDOWN, VK_SPACE, 1);
		EXPECT_EQ(link.m_bFollowed, c.followed) << c.shell;
		SetFocus(hParent);
		EXPECT_EQ(TextColour(h), c.followed ? kFollowed : kNormal) << c.shell;
		ASSERT_EQ(host.boxes.size(), c.error ? 1u : 0u) << c.shell;
		EXPECT_EQ(host.beeps.size(), c.error ? 1u : 0u) << c.shell;
		if (c.error)
		{
			EXPECT_EQ(host.boxes[0].text, std::string("Can't open link:\n\n") + c.error) << c.shell;
		}
		DestroyWindow(h);
	}
}

TEST_F(LinkWindows, TheSpaceBarOpensOncePerKeyDownAndOtherKeysGoOn)
{
	CHyperLink link;
	HWND h = MakeStatic();
	Attach(link, h);
	SetFocus(h);
	Send(h, WM_KEYDOWN, VK_SPACE, 1);
	Send(h, WM_KEYDOWN, VK_SPACE, 0x40000001); // auto-repeated
	Send(h, WM_KEYDOWN, VK_SPACE, 0x40000001);
	Send(h, WM_KEYDOWN, VK_SPACE, 0x40000003); // a repeat count of 3 in one message still opens once
	Send(h, WM_KEYDOWN, VK_RETURN, 1);
	EXPECT_EQ(host.boxes.size(), 4u);
	EXPECT_EQ(host.beeps.size(), 4u);
}

// The press takes the focus before it opens; a failed opening beeps, then shows its box.
TEST_F(LinkWindows, OpenOnPressOpensOnTheButtonGoingDownOnly)
{
	CHyperLink link;
	link.m_nLinkFlags |= LINK_OPENONPRESS;
	HWND h = MakeStatic();
	Attach(link, h);
	w32::SetMessageObserver([&](bool, HWND hwnd, UINT msg, WPARAM, LPARAM) {
		if (hwnd == h && msg == WM_SETFOCUS)
			host.events.push_back("focus");
	});
	Send(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
	w32::SetMessageObserver(nullptr);
	EXPECT_EQ(host.events, (std::vector<std::string>{"focus", "beep", "box"}));
	EXPECT_EQ(host.boxes.size(), 1u);
	Send(h, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
	EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(LinkWindows, EveryPointHitsTheClientArea)
{
	CHyperLink link;
	HWND h = MakeStatic(kTarget, SS_LEFT, {10, 10, 210, 30}, WS_EX_CLIENTEDGE);
	Attach(link, h);
	RECT w;
	GetWindowRect(h, &w);
	POINT points[] = {{w.left, w.top}, {w.left + 3, w.top + 3}, {w.right + 100, w.bottom + 100}, {-500, -500}};
	for (POINT p : points)
		EXPECT_EQ(Send(h, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCLIENT) << p.x << "," << p.y;
	EXPECT_EQ(GetWindowLongA(h, GWL_STYLE) & SS_NOTIFY, 0);
}

// Only keys other than the space bar go on to the static's own procedure; every other message the
// link handles stops at the link.
TEST_F(LinkWindows, OnlyKeysOtherThanTheSpaceBarGoOnToTheStatic)
{
	AnswerShellWith(42);
	CHyperLink link;
	HWND h = MakeStatic();
	g_staticProc = (WNDPROC)SetWindowLongPtrA(h, GWLP_WNDPROC, (LONG_PTR)RecordingStaticProc);
	Attach(link, h);
	struct Case
	{
		UINT msg;
		WPARAM wParam;
		LPARAM lParam;
		bool goesOn;
	} cases[] = {
		{WM_KEYDOWN, VK_RETURN, 1, true},
		{WM_KEYDOWN, VK_TAB, 1, true},
		{WM_KEYDOWN, VK_SPACE, 1, false},
		{WM_MOUSEMOVE, 0, MAKELPARAM(2, 2), false},
		{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2), false},
		{WM_LBUTTONUP, 0, MAKELPARAM(2, 2), false},
		{WM_SETFOCUS, 0, 0, false},
		{WM_KILLFOCUS, 0, 0, false},
		{WM_NCHITTEST, 0, MAKELPARAM(20, 20), false},
		{WM_SETCURSOR, (WPARAM)h, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), false},
	};
	for (const Case& c : cases)
	{
		g_staticSaw.clear();
		Send(h, c.msg, c.wParam, c.lParam);
		bool reached = std::find(g_staticSaw.begin(), g_staticSaw.end(), c.msg) != g_staticSaw.end();
		EXPECT_EQ(reached, c.goesOn) << "message " << c.msg << ", " << c.wParam;
	}
	ReleaseCapture();
}

// Real pointer input: a static without SS_NOTIFY would let the mouse through to its parent, but
// the link answers every hit test itself, so the moves and the click come to it.
TEST_F(LinkWindows, PointerInputReachesTheLinkWithoutNotifyStyle)
{
	LetOpenerSucceed();
	CHyperLink link;
	HWND h = MakeStatic();
	Attach(link, h);
	auto input = [&](w32::InputEvent::Kind kind, int x, int y) {
		POINT p{x, y};
		ClientToScreen(h, &p);
		w32::InputEvent e;
		e.kind = kind;
		e.screen = p;
		w32::PostInputEvent(e);
		for (MSG msg; PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);)
		{
			TranslateMessage(&msg);
			DispatchMessageA(&msg);
		}
	};
	input(w32::InputEvent::MouseMove, 3, 3);
	EXPECT_TRUE(link.m_bHot);
	EXPECT_EQ(GetCapture(), h);
	input(w32::InputEvent::ButtonDown, 3, 3);
	EXPECT_EQ(GetFocus(), h);
	input(w32::InputEvent::ButtonUp, 3, 3);
	EXPECT_TRUE(opened.Args());
	input(w32::InputEvent::MouseMove, -20, -20);
	EXPECT_FALSE(link.m_bHot);
	EXPECT_EQ(GetCapture(), nullptr);
}

// The hand is loaded once, by the first link allowed to, and then shown over every link.
TEST_F(LinkWindows, TheSharedHandCursorIsLoadedOnceAndShownOverEveryLink)
{
	CHyperLink::s_hHandCursor = NULL; // a fresh process as far as the class is concerned
	HCURSOR before = GetCursor();
	std::string empty = opened.Folder() + "/windows";
	std::filesystem::create_directory(empty);
	setenv("KOLVANE_WINDOWS_DIR", empty.c_str(), 1);

	CHyperLink noHelp;
	HWND a = MakeStatic();
	Attach(noHelp, a);
	EXPECT_EQ(CHyperLink::s_hHandCursor, nullptr); // no help program: no hand
	EXPECT_EQ(Send(a, WM_SETCURSOR, (WPARAM)a, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), FALSE);
	EXPECT_EQ(GetCursor(), before);

	// A Windows directory of 250 characters: its path with the program's name is longer than MAX_PATH.
	setenv("KOLVANE_WINDOWS_DIR", (opened.Folder() + "/" + std::string(250 - opened.Folder().size() - 1, 'w')).c_str(),
	       1);
	CHyperLink longPath;
	Attach(longPath, MakeStatic(kTarget, SS_LEFT, {220, 10, 390, 30}));
	EXPECT_EQ(CHyperLink::s_hHandCursor, nullptr);

	unsetenv("KOLVANE_WINDOWS_DIR");
	CHyperLink noHand;
	noHand.m_nLinkFlags |= LINK_NOHANDCURSOR;
	HWND b = MakeStatic(kTarget, SS_LEFT, {10, 40, 210, 60});
	Attach(noHand, b);
	EXPECT_EQ(CHyperLink::s_hHandCursor, nullptr);

	CHyperLink loader;
	HWND c = MakeStatic(kTarget, SS_LEFT, {10, 70, 210, 90});
	Attach(loader, c);
	HCURSOR hand = CHyperLink::s_hHandCursor;
	ASSERT_NE(hand, nullptr);
	w32::CursorImage image;
	EXPECT_TRUE(w32::GetCursorImage(hand, image)); // a live copy, though the module is gone

	CHyperLink another;
	HWND d = MakeStatic(kTarget, SS_LEFT, {10, 100, 210, 120});
	Attach(another, d);
	EXPECT_EQ(CHyperLink::s_hHandCursor, hand);

	for (HWND h : {a, b, c})
	{
		SetCursor(before);
		EXPECT_EQ(Send(h, WM_SETCURSOR, (WPARAM)h, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE);
		EXPECT_EQ(GetCursor(), hand);
	}
}

} // namespace
} // namespace linktest
