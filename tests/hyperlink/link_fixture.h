// Links on real windows of the platform: a parent the framework routes (so that it reflects the
// static's colour query to the link), static children with a font, a recording host, and a
// launcher that fails unless a test lets the opener succeed or answers for the shell.
#pragma once

#include "hyperlink.h"

#include "link_host.h"
#include "recorded_start.h"

#include <gtest/gtest.h>

#include <string>

namespace linktest {

inline constexpr char kTarget[] = "http://example.org/link";

struct ColourAnswer
{
	COLORREF text;
	int bkMode;
	HBRUSH brush;
};

class LinkWindows : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// A visible static child of the parent at `r` (parent client coordinates).
	HWND MakeStatic(const char* text, DWORD style, RECT r, DWORD exStyle = 0, bool withFont = true);
	HWND MakeStatic(const char* text = kTarget) { return MakeStatic(text, SS_LEFT, {10, 10, 210, 30}); }
	void Attach(CHyperLink& link, HWND hwnd) { ASSERT_TRUE(link.SubclassWindow(hwnd)); }

	// The answer to the colour query the static sends its parent when it paints.
	ColourAnswer QueryColour(HWND hwnd);
	COLORREF TextColour(HWND hwnd) { return QueryColour(hwnd).text; }

	// The opener succeeds (and records what it was given); without this, opening fails with 2.
	void LetOpenerSucceed() { setenv("KOLVANE_OPENER", test::RecorderPath(), 1); }
	// The shell answers every opening with `code` and starts nothing; the targets it is asked to
	// open go to `shellAsked`, its show commands to `shellShowCmds`.
	void AnswerShellWith(INT_PTR code);
	LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0)
	{
		return SendMessageA(hwnd, msg, wParam, lParam);
	}
	void Click(HWND hwnd, int x = 2, int y = 2)
	{
		Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
		Send(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
	}

	LinkHost host;
	std::vector<std::string> shellAsked;
	std::vector<int> shellShowCmds;
	test::RecordedStart opened;
	HWND hParent = nullptr;
	CWnd parent;
	HFONT font = nullptr;
};

} // namespace linktest
