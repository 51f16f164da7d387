// The main dialog in-process, for what its messages do not show: the system menu it builds, the
// icon it paints while minimised, and the values it keeps while it runs; and the cursors the about
// box shows.
#include <afxwin.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "DemoDlg.h"
#include "InfoDlg.h"
#include "w32/host_backend.h"
#include "w32/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A host that, each time the dialog's modal loop waits for input, runs the test's next step on
// the active window; with no step left it closes that window as a person would.
class StepHost : public w32::SilentHost
{
public:
	explicit StepHost(std::vector<std::function<void(HWND)>> steps) : steps_(std::move(steps))
	{
		w32::SetHostBackend(this);
	}
	~StepHost() override { w32::SetHostBackend(nullptr); }

	void SetCursor(HCURSOR c) override { cursor = c; }
	void WaitForInput(int timeoutMs) override
	{
		if (timeoutMs == 0)
			return; // a poll: nothing to hand over
		HWND active = w32::ActiveTopLevel();
		if (!active)
			return;
		if (next_ < steps_.size())
		{
			steps_[next_++](active);
		}
		else if (++closes_ < 100)
		{
			PostMessageA(active, WM_SYSCOMMAND, SC_CLOSE, 0);
		}
		else
		{
			ADD_FAILURE() << "the dialog does not end";
			DestroyWindow(active);
		}
	}
	bool AllRun() const { return next_ == steps_.size(); }
	HCURSOR cursor = nullptr; // the one the platform last asked the host to show

private:
	std::vector<std::function<void(HWND)>> steps_;
	size_t next_ = 0;
	int closes_ = 0;
};

// What the idle time of a message loop does: frees the framework's temporary wrappers.
void FreeTemporaries()
{
	AfxLockTempMaps();
	AfxUnlockTempMaps(TRUE);
}

TEST(DemoDialog, SystemMenuEndsWithASeparatorAndTheAboutEntry)
{
	int count = 0, separators = 0;
	UINT lastId = 0, beforeLastState = 0;
	std::string lastText;
	bool hasClose = false;
	StepHost host({[&](HWND dlg) {
		HMENU menu = GetSystemMenu(dlg, FALSE);
		ASSERT_NE(menu, nullptr);
		count = GetMenuItemCount(menu);
		ASSERT_GE(count, 3);
		for (int i = 0; i < count; ++i)
		{
			separators += (GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR) != 0;
			hasClose |= GetMenuItemID(menu, i) == SC_CLOSE;
		}
		beforeLastState = GetMenuState(menu, count - 2, MF_BYPOSITION);
		lastId = GetMenuItemID(menu, count - 1);
		char text[128] = "";
		GetMenuStringA(menu, count - 1, text, sizeof text, MF_BYPOSITION);
		lastText = text;
	}});
	CDemoDlg dlg;
	dlg.DoModal();
	FreeTemporaries();
	ASSERT_TRUE(host.AllRun());
	EXPECT_TRUE(hasClose) << "the system's own entries come first";
	EXPECT_TRUE(beforeLastState & MF_SEPARATOR);
	EXPECT_EQ(lastId, 0x0010u);
	EXPECT_EQ(lastText, "Inf&o \xFC"
	                    "ber KolvaneCtrlDemo...");
}

TEST(DemoDialog, TakesTheProgramsIconAsItsBigAndSmallIconAndToDragWhenMinimised)
{
	HICON big = nullptr, small = nullptr, drag = nullptr;
	StepHost host({[&](HWND d) {
		big = HICON(SendMessageA(d, WM_GETICON, ICON_BIG, 0));
		small = HICON(SendMessageA(d, WM_GETICON, ICON_SMALL, 0));
		drag = HICON(SendMessageA(d, WM_QUERYDRAGICON, 0, 0));
	}});
	CDemoDlg dlg;
	dlg.DoModal();
	FreeTemporaries();
	ASSERT_TRUE(host.AllRun());
	// The shared icon of group 128, the one every load of it gives.
	HICON program = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_DEMO_ICON));
	ASSERT_NE(program, nullptr);
	EXPECT_EQ(big, program);
	EXPECT_EQ(small, program);
	EXPECT_EQ(drag, program);
}

// The icon's pixels drawn at 0,0 over black and over white; where both agree the icon is opaque.
struct IconPixels
{
	std::vector<COLORREF> onBlack, onWhite;
	int size = 0;
	bool Opaque(int x, int y) const { return onBlack[y * size + x] == onWhite[y * size + x]; }
	COLORREF At(int x, int y) const { return onBlack[y * size + x]; }
};

IconPixels RenderIcon(HICON icon, int size)
{
	IconPixels p;
	p.size = size;
	HDC screen = GetDC(nullptr);
	HDC mem = CreateCompatibleDC(screen);
	HBITMAP bmp = CreateCompatibleBitmap(screen, size, size);
	HGDIOBJ old = SelectObject(mem, bmp);
	for (int pass = 0; pass < 2; ++pass)
	{
		RECT all{0, 0, size, size};
		FillRect(mem, &all, HBRUSH(GetStockObject(pass ? WHITE_BRUSH : BLACK_BRUSH)));
		DrawIcon(mem, 0, 0, icon);
		for (int y = 0; y < size; ++y)
			for (int x = 0; x < size; ++x)
				(pass ? p.onWhite : p.onBlack).push_back(GetPixel(mem, x, y));
	}
	SelectObject(mem, old);
	DeleteObject(bmp);
	DeleteDC(mem);
	ReleaseDC(nullptr, screen);
	return p;
}

TEST(DemoDialog, MinimisedItDrawsItsOwnIconCentredInTheIcon)
{
	// x = (width - 32 + 1) / 2 and y = (36 - 32 + 1) / 2, truncated toward zero: 2, 2 in a 36 x 36
	// icon, and 0, not -1, across a minimised width of 30. Every opaque pixel of the program's icon
	// that falls inside the icon lands there. The window's own icon is taken away first, so the
	// default painting would draw none: what shows is the dialog's.
	struct Case
	{
		int width, x, y;
	};
	const Case kCases[] = {{36, 2, 2}, {30, 0, 2}};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.width);
		MINIMIZEDMETRICS saved{sizeof(MINIMIZEDMETRICS), 0, 0, 0, 0}, metrics{};
		ASSERT_TRUE(SystemParametersInfoA(SPI_GETMINIMIZEDMETRICS, sizeof metrics, &saved, 0));
		metrics = saved;
		metrics.iWidth = c.width;
		ASSERT_TRUE(SystemParametersInfoA(SPI_SETMINIMIZEDMETRICS, sizeof metrics, &metrics, 0));
		RECT client{};
		BOOL iconic = FALSE;
		int matched = 0, inside = 0, matchedOneFurther = 0;
		COLORREF corner = CLR_INVALID;
		StepHost host({[&](HWND dlg) {
						   SendMessageA(dlg, WM_SETICON, ICON_BIG, 0);
						   ShowWindow(dlg, SW_MINIMIZE);
					   },
		               [&](HWND dlg) {
						   UpdateWindow(dlg);
						   iconic = IsIconic(dlg);
						   GetClientRect(dlg, &client);
						   HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_DEMO_ICON));
						   ASSERT_NE(icon, nullptr);
						   IconPixels ref = RenderIcon(icon, GetSystemMetrics(SM_CXICON));
						   const w32::SurfaceView* s = w32::TopLevelSurface(dlg);
						   ASSERT_NE(s, nullptr);
						   auto at = [&](int x, int y) { return w32::ColorFromPixel(s->Row(y)[x] & 0xFFFFFF); };
						   corner = at(0, 0);
						   for (int y = 0; y < ref.size; ++y)
							   for (int x = 0; x < ref.size; ++x)
							   {
								   int tx = x + c.x, ty = y + c.y;
								   if (!ref.Opaque(x, y) || tx + 1 >= s->width || ty + 1 >= s->height)
									   continue;
								   ++inside;
								   matched += at(tx, ty) == ref.At(x, y);
								   matchedOneFurther += at(tx + 1, ty + 1) == ref.At(x, y);
							   }
					   }});
		CDemoDlg dlg;
		dlg.DoModal();
		FreeTemporaries();
		ASSERT_TRUE(SystemParametersInfoA(SPI_SETMINIMIZEDMETRICS, sizeof saved, &saved, 0));
		ASSERT_TRUE(host.AllRun());
		ASSERT_TRUE(iconic);
		ASSERT_EQ(client.right, c.width);
		ASSERT_EQ(client.bottom, 36);
		ASSERT_GT(inside, 100);
		EXPECT_EQ(matched, inside);
		EXPECT_LT(matchedOneFurther, inside);
		// Around the icon, the background it asked to be erased as an icon's: the desktop's colour.
		EXPECT_EQ(corner, GetSysColor(COLOR_BACKGROUND));
	}
}

// The pixels of `colour` inside `box` (window coordinates of a top-level surface), as rows of '#'
// and '.' cut to their bounding box; empty when there are none.
using Mask = std::vector<std::string>;
Mask MaskOf(const std::function<COLORREF(int, int)>& at, RECT box, COLORREF colour)
{
	RECT bound{box.right, box.bottom, box.left, box.top};
	for (int y = box.top; y < box.bottom; ++y)
		for (int x = box.left; x < box.right; ++x)
			if (at(x, y) == colour)
			{
				bound.left = std::min<LONG>(bound.left, x), bound.top = std::min<LONG>(bound.top, y);
				bound.right = std::max<LONG>(bound.right, x + 1), bound.bottom = std::max<LONG>(bound.bottom, y + 1);
			}
	Mask m;
	for (int y = bound.top; y < bound.bottom; ++y)
	{
		std::string row;
		for (int x = bound.left; x < bound.right; ++x)
			row += at(x, y) == colour ? '#' : '.';
		m.push_back(row);
	}
	return m;
}

// `text` drawn in blue with the default GUI font changed as `change` says, on white.
Mask BlueText(const char* text, const std::function<void(LOGFONTA&)>& change)
{
	LOGFONTA lf{};
	GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
	change(lf);
	HDC screen = GetDC(nullptr);
	HDC mem = CreateCompatibleDC(screen);
	HBITMAP bmp = CreateCompatibleBitmap(screen, 200, 60);
	HGDIOBJ oldBmp = SelectObject(mem, bmp);
	HFONT font = CreateFontIndirectA(&lf);
	HGDIOBJ oldFont = SelectObject(mem, font);
	RECT all{0, 0, 200, 60};
	FillRect(mem, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
	SetTextColor(mem, RGB(0, 0, 255));
	SetBkMode(mem, TRANSPARENT);
	TextOutA(mem, 10, 10, text, int(strlen(text)));
	Mask m = MaskOf([&](int x, int y) { return GetPixel(mem, x, y); }, all, RGB(0, 0, 255));
	SelectObject(mem, oldFont);
	SelectObject(mem, oldBmp);
	DeleteObject(font);
	DeleteObject(bmp);
	DeleteDC(mem);
	ReleaseDC(nullptr, screen);
	return m;
}

TEST(DemoDialog, SetsUpTheAngleDialAndTheTunerAsTheyFirstShow)
{
	// The angle dial: -179..180 at 42, zero angle 90, reversed, yellow face and blue thumb, so its
	// thumb points 49 degrees clockwise from straight up. The tuner: 875..1080 at 948, zero angle
	// 180, rotary, its own colours, its label "Spice Radio" in blue italic Comic Sans MS 14 pixels
	// high.
	struct Dial
	{
		int min, max, pos, zero;
		bool reversed, rotary;
	} angle{}, tuner{};
	double thumbDegrees = -1;
	size_t yellowInAngle = 0, yellowInTuner = 0;
	Mask label;
	const COLORREF kYellow = RGB(255, 255, 0), kBlue = RGB(0, 0, 255);
	CDemoDlg dlg;
	StepHost host({[&](HWND d) {
		auto read = [](CKolvaneCtrl& c) {
			return Dial{int(c.SendMessage(TBM_GETRANGEMIN)),
			            int(c.SendMessage(TBM_GETRANGEMAX)),
			            int(c.SendMessage(TBM_GETPOS)),
			            c.GetZeroAngle(),
			            c.GetReversed(),
			            c.GetRotaryStyle()};
		};
		angle = read(dlg.m_ctlAngleDial);
		tuner = read(dlg.m_ctlTunerDial);
		const w32::SurfaceView* s = w32::TopLevelSurface(d);
		ASSERT_NE(s, nullptr);
		auto at = [&](int x, int y) { return w32::ColorFromPixel(s->Row(y)[x] & 0xFFFFFF); };
		RECT window;
		GetWindowRect(d, &window);
		auto box = [&](int id) {
			RECT r;
			GetWindowRect(GetDlgItem(d, id), &r);
			OffsetRect(&r, -window.left, -window.top);
			return r;
		};
		RECT a = box(1002), t = box(1001);
		double sx = 0, sy = 0, n = 0;
		for (int y = a.top; y < a.bottom; ++y)
			for (int x = a.left; x < a.right; ++x)
			{
				yellowInAngle += at(x, y) == kYellow;
				if (at(x, y) == kBlue)
					sx += x, sy += y, ++n;
			}
		if (n > 0)
		{
			// The dial is the square on the smaller side, at the control's top-left.
			int half = std::min(a.right - a.left, a.bottom - a.top) / 2;
			double dx = sx / n - (a.left + half), dy = sy / n - (a.top + half);
			thumbDegrees = std::fmod(std::atan2(dx, -dy) * 180 / M_PI + 360, 360);
		}
		for (int y = t.top; y < t.bottom; ++y)
			for (int x = t.left; x < t.right; ++x)
				yellowInTuner += at(x, y) == kYellow;
		label = MaskOf(at, t, kBlue);
	}});
	dlg.DoModal();
	FreeTemporaries();
	ASSERT_TRUE(host.AllRun());

	EXPECT_EQ(std::vector<int>({angle.min, angle.max, angle.pos, angle.zero}), std::vector<int>({-179, 180, 42, 90}));
	EXPECT_TRUE(angle.reversed);
	EXPECT_FALSE(angle.rotary);
	EXPECT_EQ(std::vector<int>({tuner.min, tuner.max, tuner.pos, tuner.zero}), std::vector<int>({875, 1080, 948, 180}));
	EXPECT_FALSE(tuner.reversed);
	EXPECT_TRUE(tuner.rotary);

	EXPECT_GT(yellowInAngle, 200u);
	EXPECT_EQ(yellowInTuner, 0u);
	EXPECT_NEAR(thumbDegrees, 49, 4) << "no blue thumb, or one pointing elsewhere";

	Mask expected = BlueText("Spice Radio", [](LOGFONTA& lf) {
		lf.lfHeight = -14;
		lf.lfItalic = TRUE;
		strcpy(lf.lfFaceName, "Comic Sans MS");
	});
	EXPECT_EQ(label, expected);
	// The comparison tells each of the three apart here.
	EXPECT_NE(expected, BlueText("Spice Radio", [](LOGFONTA& lf) {
				  lf.lfHeight = 14;
				  lf.lfItalic = TRUE;
				  strcpy(lf.lfFaceName, "Comic Sans MS");
			  }));
	EXPECT_NE(expected, BlueText("Spice Radio", [](LOGFONTA& lf) {
				  lf.lfHeight = -14;
				  strcpy(lf.lfFaceName, "Comic Sans MS");
			  }));
	EXPECT_NE(expected, BlueText("Spice Radio", [](LOGFONTA& lf) {
				  lf.lfHeight = -14;
				  lf.lfItalic = TRUE;
			  }));
}

TEST(DemoDialog, WhileItRunsTheValuesStayAsTheyStartedAndOnlyOkReadsThePositionsBack)
{
	struct Case
	{
		int endWith;
		int angle, tuner; // the fields after the dialog ended
	};
	const Case kCases[] = {{IDOK, 43, 948}, {IDCANCEL, 42, 948}};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.endWith);
		int angleDuring = 0, tunerDuring = 0;
		CDemoDlg dlg;
		StepHost host({[&](HWND) {
						   w32::InputEvent key;
						   key.kind = w32::InputEvent::KeyDown;
						   key.vk = VK_RIGHT;
						   w32::PostInputEvent(key);
						   key.kind = w32::InputEvent::KeyUp;
						   w32::PostInputEvent(key);
					   },
		               [&](HWND d) {
						   angleDuring = dlg.m_nAngleValue;
						   tunerDuring = dlg.m_nTunerValue;
						   EXPECT_EQ(SendDlgItemMessageA(d, 1002, TBM_GETPOS, 0, 0), 43);
						   PostMessageA(d, WM_COMMAND, c.endWith, 0);
					   }});
		EXPECT_EQ(dlg.DoModal(), c.endWith);
		FreeTemporaries();
		EXPECT_EQ(angleDuring, 42);
		EXPECT_EQ(tunerDuring, 948);
		EXPECT_EQ(dlg.m_nAngleValue, c.angle);
		EXPECT_EQ(dlg.m_nTunerValue, c.tuner);
	}
}

// The pointer moved over the about box as a person would: the hand over the link, the arrow over
// the OK button and over the box itself. The first move off the link ends its hot state (it has
// the capture then, so no cursor is asked for); the next one shows the cursor there.
TEST(DemoAboutBox, ShowsTheHandOverTheLinkAndTheArrowElsewhere)
{
	auto moveTo = [](HWND box, int id, int x, int y) {
		POINT p{x, y};
		ClientToScreen(id ? GetDlgItem(box, id) : box, &p);
		w32::InputEvent e;
		e.kind = w32::InputEvent::MouseMove;
		e.screen = p;
		w32::PostInputEvent(e);
		w32::PostInputEvent(e); // twice: see above
	};
	HCURSOR overLink = nullptr, overOk = nullptr, overBox = nullptr;
	StepHost* seen = nullptr;
	StepHost host({[&](HWND box) { moveTo(box, IDC_WEB_LINK, 5, 5); },
	               [&](HWND box) {
					   overLink = seen->cursor;
					   moveTo(box, IDOK, 10, 7);
				   },
	               [&](HWND box) {
					   overOk = seen->cursor;
					   moveTo(box, 0, 3, 3);
				   },
	               [&](HWND) { overBox = seen->cursor; }});
	seen = &host;
	CInfoDlg box;
	box.DoModal();
	FreeTemporaries();
	ASSERT_TRUE(host.AllRun());
	const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
	ASSERT_NE(CHyperLink::s_hHandCursor, nullptr) << "no hand loaded from the help program";
	EXPECT_EQ(overLink, CHyperLink::s_hHandCursor);
	EXPECT_EQ(overOk, arrow);
	EXPECT_EQ(overBox, arrow);
}

} // namespace
