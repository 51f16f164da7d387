// What the system relies on from the platform, with the answers the real one gives (as Wine runs
// it), checked on both. Cases where the stand-in answers otherwise (still to be mended, or
// following the documentation where Wine does not) are skipped there, each saying how it differs.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <utility>
#include <vector>

namespace {

bool OnStandIn()
{
#ifdef _WIN32
	return false;
#else
	return true;
#endif
}

bool OnWine()
{
#ifdef _WIN32
	HMODULE hNtdll = ::GetModuleHandleA("ntdll.dll");
	return hNtdll != NULL && ::GetProcAddress(hNtdll, "wine_get_version") != NULL;
#else
	return false;
#endif
}

using Spans = std::vector<std::pair<int, int>>; // first and last pixel of each row, top down

// A 32 x 32 white colour bitmap on a memory DC, read back row by row.
class Canvas
{
public:
	Canvas()
	{
		HDC hScreen = ::GetDC(NULL);
		dc = ::CreateCompatibleDC(hScreen);
		bmp = ::CreateCompatibleBitmap(hScreen, kSize, kSize);
		::ReleaseDC(NULL, hScreen);
		old = ::SelectObject(dc, bmp);
		::PatBlt(dc, 0, 0, kSize, kSize, WHITENESS);
	}
	~Canvas()
	{
		::SelectObject(dc, old);
		::DeleteObject(bmp);
		::DeleteDC(dc);
	}
	Spans Rows() const
	{
		Spans out;
		for (int y = 0; y < kSize; ++y)
		{
			int first = -1, last = -1;
			for (int x = 0; x < kSize; ++x)
				if (::GetPixel(dc, x, y) == RGB(0, 0, 0))
					(first < 0 ? first : last) = x, last = x;
			if (first >= 0)
				out.push_back({first, last});
		}
		return out;
	}
	static const int kSize = 32;
	HDC dc;
	HBITMAP bmp;
	HGDIOBJ old;
};

Spans RegionRows(HRGN hRgn, int size)
{
	Spans out;
	for (int y = -1; y <= size; ++y)
	{
		int first = -1, last = -1;
		for (int x = -1; x <= size; ++x)
			if (::PtInRegion(hRgn, x, y))
				(first < 0 ? first : last) = x, last = x;
		if (first >= 0)
			out.push_back({first, last});
	}
	return out;
}

// The dial's window region and its thumb are elliptic regions of a square.
TEST(EllipticRegion, CoversTheSquareLessItsLastRowAndColumn)
{
	for (int size : {9, 10, 23, 24, 100})
	{
		HRGN hRgn = ::CreateEllipticRgn(0, 0, size, size);
		RECT box;
		EXPECT_EQ(::GetRgnBox(hRgn, &box), COMPLEXREGION);
		EXPECT_EQ(box.left, 0);
		EXPECT_EQ(box.top, 0);
		EXPECT_EQ(box.right, size - 1) << size;
		EXPECT_EQ(box.bottom, size - 1) << size;
		::DeleteObject(hRgn);
	}
}

TEST(EllipticRegion, RowsOfSmallSquares)
{
	const struct
	{
		int size;
		Spans rows;
	} kCases[] = {
		{9, {{2, 5}, {1, 6}, {0, 7}, {0, 7}, {0, 7}, {0, 7}, {1, 6}, {2, 5}}},
		{10, {{3, 5}, {1, 7}, {1, 7}, {0, 8}, {0, 8}, {0, 8}, {1, 7}, {1, 7}, {3, 5}}},
	};
	for (const auto& c : kCases)
	{
		HRGN hRgn = ::CreateEllipticRgn(0, 0, c.size, c.size);
		EXPECT_EQ(RegionRows(hRgn, c.size), c.rows) << c.size;
		Canvas canvas; // filling it paints exactly those pixels
		::FillRgn(canvas.dc, hRgn, (HBRUSH)::GetStockObject(BLACK_BRUSH));
		EXPECT_EQ(canvas.Rows(), c.rows) << c.size;
		::DeleteObject(hRgn);
	}
}

// The dial's face is an Ellipse with the null pen.
TEST(Ellipse, WithoutAPenFillsAsWithOne)
{
	const Spans k9 = {{3, 5}, {1, 7}, {1, 7}, {0, 8}, {0, 8}, {0, 8}, {1, 7}, {1, 7}, {3, 5}};
	for (int pen : {NULL_PEN, BLACK_PEN})
	{
		Canvas canvas;
		::SelectObject(canvas.dc, ::GetStockObject(BLACK_BRUSH));
		HGDIOBJ hOldPen = ::SelectObject(canvas.dc, ::GetStockObject(pen));
		::Ellipse(canvas.dc, 0, 0, 9, 9);
		EXPECT_EQ(canvas.Rows(), k9) << (pen == NULL_PEN ? "null pen" : "black pen");
		::SelectObject(canvas.dc, hOldPen);
	}
}

// The off-screen buffer must be made compatible with the paint DC, not with a new memory DC.
TEST(MemoryDC, StartsWithAMonochromeBitmap)
{
	HDC hScreen = ::GetDC(NULL);
	HDC hMem = ::CreateCompatibleDC(hScreen);
	BITMAP bm{};
	HBITMAP hMono = ::CreateCompatibleBitmap(hMem, 4, 4);
	ASSERT_NE(::GetObjectA(hMono, sizeof bm, &bm), 0);
	EXPECT_EQ(bm.bmBitsPixel, 1);
	HBITMAP hColour = ::CreateCompatibleBitmap(hScreen, 4, 4);
	ASSERT_NE(::GetObjectA(hColour, sizeof bm, &bm), 0);
	EXPECT_GE(bm.bmBitsPixel, 24);
	::DeleteObject(hMono);
	::DeleteObject(hColour);
	::DeleteDC(hMem);
	::ReleaseDC(NULL, hScreen);
}

TEST(GdiObjects, DeletingASelectedObjectSucceedsAndTakesEffectWhenItIsDeselected)
{
	if (OnStandIn())
		GTEST_SKIP() << "the stand-in follows the documentation: deleting a selected object fails (FALSE) and the "
						"object stays until it is deselected and deleted (a documented difference in the conformance "
						"allowances)";
	HDC hScreen = ::GetDC(NULL);
	HDC hMem = ::CreateCompatibleDC(hScreen);
	HBITMAP hBmp = ::CreateCompatibleBitmap(hScreen, 4, 4);
	HBRUSH hBrush = ::CreateSolidBrush(RGB(1, 2, 3));
	HGDIOBJ hOldBmp = ::SelectObject(hMem, hBmp);
	HGDIOBJ hOldBrush = ::SelectObject(hMem, hBrush);
	EXPECT_TRUE(::DeleteObject(hBmp));
	EXPECT_TRUE(::DeleteObject(hBrush));
	EXPECT_EQ(::GetObjectType(hBmp), (DWORD)OBJ_BITMAP); // still there while selected
	EXPECT_EQ(::GetObjectType(hBrush), (DWORD)OBJ_BRUSH);
	::SelectObject(hMem, hOldBmp);
	::SelectObject(hMem, hOldBrush);
	EXPECT_FALSE(::DeleteObject(hBmp)); // gone with the deselection
	EXPECT_FALSE(::DeleteObject(hBrush));
	EXPECT_TRUE(::DeleteObject(::GetStockObject(WHITE_BRUSH)));
	::DeleteDC(hMem);
	::ReleaseDC(NULL, hScreen);
}

// The trackbar's parent records every scroll or notification message it is sent; posted ones are
// taken from the queue. The dial sets positions and ranges itself and tells its parent on its own.
std::vector<UINT> g_sentToParent;

LRESULT CALLBACK RecordingParentProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
	if (msg == WM_HSCROLL || msg == WM_VSCROLL || msg == WM_NOTIFY || msg == WM_COMMAND)
		g_sentToParent.push_back(msg);
	return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

class TrackbarWindow : public ::testing::Test
{
protected:
	void SetUp() override
	{
		::InitCommonControls();
		static bool registered = false;
		if (!registered)
		{
			WNDCLASSA wc{};
			wc.lpfnWndProc = &RecordingParentProc;
			wc.lpszClassName = "TrackbarTestParent";
			registered = ::RegisterClassA(&wc) != 0;
		}
		hParent = ::CreateWindowExA(0, "TrackbarTestParent", "", WS_POPUP, 0, 0, 200, 200, NULL, NULL, NULL, NULL);
		hTrackbar = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, hParent,
		                              (HMENU)1002, NULL, NULL);
		ASSERT_NE(hTrackbar, (HWND)NULL);
		g_sentToParent.clear();
	}
	void TearDown() override
	{
		::DestroyWindow(hParent);
		MSG msg;
		while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
			;
	}
	LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) { return ::SendMessageA(hTrackbar, msg, wParam, lParam); }
	int Pos() { return (int)Send(TBM_GETPOS, 0, 0); }
	void SetRange(int min, int max)
	{
		Send(TBM_SETRANGEMIN, FALSE, min);
		Send(TBM_SETRANGEMAX, TRUE, max);
	}
	// What the parent heard, sent or posted, since the last call.
	size_t ParentHeard()
	{
		size_t n = g_sentToParent.size();
		g_sentToParent.clear();
		MSG msg;
		while (::PeekMessageA(&msg, hParent, 0, 0, PM_REMOVE))
			if (msg.message == WM_HSCROLL || msg.message == WM_VSCROLL || msg.message == WM_NOTIFY ||
			    msg.message == WM_COMMAND)
				++n;
		return n;
	}
	HWND hParent = NULL;
	HWND hTrackbar = NULL;
};

TEST_F(TrackbarWindow, KeepsWhatTheDialStoresInIt)
{
	Send(TBM_SETRANGEMIN, FALSE, 10);
	Send(TBM_SETRANGEMAX, TRUE, 5);
	EXPECT_EQ(Send(TBM_GETRANGEMIN, 0, 0), 10); // stored as given
	EXPECT_EQ(Send(TBM_GETRANGEMAX, 0, 0), 5);
	Send(TBM_SETLINESIZE, 0, 0);
	EXPECT_EQ(Send(TBM_GETLINESIZE, 0, 0), 0);
	Send(TBM_SETPAGESIZE, 0, -3);
	EXPECT_EQ(Send(TBM_GETPAGESIZE, 0, 0), -3);
	Send(TBM_SETLINESIZE, 0, 1);
	Send(TBM_SETPAGESIZE, 0, 10);
	EXPECT_EQ(Send(TBM_GETLINESIZE, 0, 0), 1);
	EXPECT_EQ(Send(TBM_GETPAGESIZE, 0, 0), 10);
	Send(TBM_SETPOS, TRUE, 100);
	Send(TBM_SETRANGE, TRUE, MAKELPARAM(200, 300));
	EXPECT_EQ(Pos(), 200);        // moved to the nearer end
	EXPECT_EQ(ParentHeard(), 0u); // and nobody was told
}

// TBM_SETPOS clamps into the range, ends included, with 32-bit positions; nothing is sent or
// posted to the parent, whether or not the position moves.
TEST_F(TrackbarWindow, SetPosClampsIntoRangeAndTellsNobody)
{
	const struct
	{
		int min, max, pos, expected;
	} kCases[] = {
		{0, 359, 500, 359},
		{0, 359, -5, 0},
		{0, 359, 200, 200},
		{0, 359, 359, 359},
		{0, 359, 360, 359},
		{-179, 180, -180, -179},
		{-179, 180, 181, 180},
		{-179, 180, -179, -179},
		{875, 1080, 0, 875},
		{875, 1080, 948, 948},
		{-100000, 100000, 99999, 99999},
		{-100000, 100000, -123456, -100000},
		{INT_MIN, INT_MAX, INT_MIN, INT_MIN},
		{INT_MIN, INT_MAX, INT_MAX, INT_MAX},
		{7, 7, 0, 7},
	};
	for (const auto& c : kCases)
	{
		SetRange(c.min, c.max);
		Send(TBM_SETPOS, TRUE, c.pos);
		EXPECT_EQ(Pos(), c.expected) << c.min << ".." << c.max << " set " << c.pos;
		Send(TBM_SETPOS, FALSE, c.pos);
		EXPECT_EQ(Pos(), c.expected) << c.min << ".." << c.max << " set " << c.pos << " without redraw";
	}
	EXPECT_EQ(ParentHeard(), 0u);
}

// Either end set on its own moves a position outside the new range to that end, and tells nobody.
TEST_F(TrackbarWindow, NewRangeEndsMoveThePositionInside)
{
	const struct
	{
		UINT msg;
		int end, expected;
	} kCases[] = {
		{TBM_SETRANGEMAX, 300, 300},     {TBM_SETRANGEMAX, 359, 300},     {TBM_SETRANGEMIN, 320, 320},
		{TBM_SETRANGEMIN, -100000, 320}, {TBM_SETRANGEMAX, -1000, -1000}, {TBM_SETRANGEMIN, -1000, -1000},
	};
	SetRange(0, 359);
	Send(TBM_SETPOS, TRUE, 340);
	for (const auto& c : kCases)
	{
		Send(c.msg, FALSE, c.end);
		EXPECT_EQ(Pos(), c.expected) << (c.msg == TBM_SETRANGEMAX ? "max " : "min ") << c.end;
	}
	EXPECT_EQ(ParentHeard(), 0u);
}

TEST_F(TrackbarWindow, WheelMovesThePosition)
{
	if (OnWine())
		GTEST_SKIP() << "Wine's trackbar leaves the wheel alone";
	Send(TBM_SETRANGEMAX, TRUE, 359);
	Send(TBM_SETPOS, TRUE, 100);
	Send(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), MAKELPARAM(60, 60));
	EXPECT_NE(Pos(), 100);
}

TEST(Messages, PostingToAGoneWindowFails)
{
	HWND hWnd = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
	ASSERT_NE(hWnd, (HWND)NULL);
	EXPECT_TRUE(::PostMessageA(hWnd, WM_USER, 0, 0));
	::DestroyWindow(hWnd);
	EXPECT_FALSE(::PostMessageA(hWnd, WM_USER, 0, 0));
	MSG msg;
	EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_USER, WM_USER, PM_REMOVE)); // the queued one went too
}

} // namespace
