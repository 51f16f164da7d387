/*
 * Sets up and tears down the windows, font and launcher settings around each link test. SetUp
 * creates the parent and the font first, because MakeStatic needs both and QueryColour sends its
 * query through that parent.
 */
#include "link_fixture.h"

#include "w32/launch_hooks.h"
#include "w32/registry.h"

#include <cstdlib>
#include <cstring>

namespace linktest {

CWinApp g_app(_T("Kolvane Link Test"));

void LinkWindows::SetUp()
{
	w32::ResetRegistry();
	setenv("KOLVANE_OPENER", (opened.Folder() + "/no-opener").c_str(), 1);
	// Window classes last for the whole process and a second registration of the name fails, so
	// later tests skip it.
	static bool registered = false;
	if (!registered)
	{
		WNDCLASSA wc{};
		wc.lpfnWndProc = DefWindowProcA;
		wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
		wc.lpszClassName = "KolvaneLinkParent";
		ASSERT_NE(RegisterClassA(&wc), 0);
		registered = true;
	}
	hParent = CreateWindowExA(0, "KolvaneLinkParent", "parent", WS_POPUP | WS_VISIBLE, 100, 50, 400, 200, nullptr,
	                          nullptr, nullptr, nullptr);
	ASSERT_NE(hParent, nullptr);
	ASSERT_TRUE(parent.SubclassWindow(hParent));
	LOGFONTA lf{};
	lf.lfHeight = -11;
	std::strcpy(lf.lfFaceName, "MS Sans Serif");
	font = CreateFontIndirectA(&lf);
	ASSERT_NE(font, nullptr);
}

void LinkWindows::TearDown()
{
	// Child statics go with the parent, so none still holds the font when it is deleted.
	parent.DestroyWindow();
	// What the idle time of a message loop does: free the framework's temporary wrappers.
	AfxLockTempMaps();
	AfxUnlockTempMaps(TRUE);
	DeleteObject(font);
	// The hook captures the fixture, so it must not outlive it.
	w32::SetShellExecuteHook(nullptr);
	unsetenv("KOLVANE_OPENER");
	w32::ResetRegistry();
}

HWND LinkWindows::MakeStatic(const char* text, DWORD style, RECT r, DWORD exStyle, bool withFont)
{
	HWND h = CreateWindowExA(exStyle, "Static", text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
	                         r.bottom - r.top, hParent, (HMENU)1003, nullptr, nullptr);
	// ASSERT_NE needs a void function; here a failure is recorded and null returned.
	EXPECT_NE(h, nullptr);
	if (withFont)
		SendMessageA(h, WM_SETFONT, (WPARAM)font, FALSE);
	return h;
}

void LinkWindows::AnswerShellWith(INT_PTR code)
{
	w32::SetShellExecuteHook([this, code](const char* file, int showCmd) {
		shellAsked.push_back(file ? file : "");
		shellShowCmds.push_back(showCmd);
		return code;
	});
}

ColourAnswer LinkWindows::QueryColour(HWND hwnd)
{
	HDC dc = CreateCompatibleDC(nullptr);
	// Starting values unlike any expected answer, so a query that sets nothing shows up.
	SetTextColor(dc, RGB(1, 2, 3));
	SetBkMode(dc, OPAQUE);
	HBRUSH brush = (HBRUSH)SendMessageA(hParent, WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)hwnd);
	ColourAnswer a{GetTextColor(dc), GetBkMode(dc), brush};
	DeleteDC(dc);
	return a;
}

} // namespace linktest
