// What the controls do when their environment lacks something: a font face, an opener program,
// the Windows directory or the help program in it.
#include "dial_fixture.h"
#include "link_fixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using linktest::LinkWindows;

namespace {

// The colour on the screen at a client point of the dial, read back through its window DC.
inline COLORREF DialPixel(DialWindow& w, int x, int y)
{
	HDC dc = ::GetDC(w.trackbar);
	COLORREF cr = ::GetPixel(dc, x, y);
	::ReleaseDC(w.trackbar, dc);
	return cr;
}

// Ink pixels of `text` drawn black on white in a memory bitmap with a font of `face`.
int InkOf(const char* face, const char* text)
{
	HDC dc = CreateCompatibleDC(NULL);
	HDC screen = GetDC(NULL);
	HBITMAP bmp = CreateCompatibleBitmap(screen, 200, 40);
	ReleaseDC(NULL, screen);
	HGDIOBJ oldBmp = SelectObject(dc, bmp);
	LOGFONTA lf{};
	lf.lfHeight = -16;
	lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
	HFONT font = CreateFontIndirectA(&lf);
	HGDIOBJ oldFont = SelectObject(dc, font);
	RECT all{0, 0, 200, 40};
	FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
	SetTextColor(dc, RGB(0, 0, 0));
	SetBkMode(dc, TRANSPARENT);
	TextOutA(dc, 2, 2, text, lstrlenA(text));
	int ink = 0;
	for (int y = 0; y < 40; ++y)
		for (int x = 0; x < 200; ++x)
			ink += GetPixel(dc, x, y) == RGB(0, 0, 0);
	SelectObject(dc, oldFont);
	SelectObject(dc, oldBmp);
	DeleteObject(font);
	DeleteObject(bmp);
	DeleteDC(dc);
	return ink;
}

} // namespace

// A face the system has no font for falls back to another face: text is measured and drawn.
TEST(FontEnvironment, AFaceWithoutAFontFallsBackAndStillDraws)
{
	EXPECT_GT(InkOf("Kolvane No Such Face", "87.5 MHz"), 20);
	EXPECT_GT(InkOf("", "87.5 MHz"), 20);

	AttachedDial<> a;
	a.dial.SetLabelColor(RGB(255, 0, 0));
	a.dial.SetLabelFace("Kolvane No Such Face");
	a.w.SetPos(45);
	a.w.PaintNow();
	int red = 0;
	for (int y = 35; y < 65; ++y)
		for (int x = 25; x < 75; ++x)
			red += DialPixel(a.w, x, y) == RGB(255, 0, 0);
	EXPECT_GT(red, 10);
}

// With no opener program anywhere (not named, not on PATH) and no registered association, a
// click gives the beep and the error box with the shell's code.
TEST_F(LinkWindows, WithoutAnOpenerProgramTheErrorBoxShowsTheShellsCode)
{
	std::string emptyPath = opened.Folder() + "/empty-path";
	fs::create_directory(emptyPath);
	const char* oldPath = std::getenv("PATH");
	std::string savedPath = oldPath ? oldPath : "";
	unsetenv("KOLVANE_OPENER");
	unsetenv("KOLVANE_HEADLESS"); // a desktop session, where the opener is looked for on PATH
	setenv("PATH", emptyPath.c_str(), 1);

	CHyperLink link;
	HWND h = MakeStatic();
	Attach(link, h);
	Click(h);

	setenv("PATH", savedPath.c_str(), 1);
	setenv("KOLVANE_HEADLESS", "1", 1);
	ASSERT_EQ(host.beeps, std::vector<UINT>{MB_ICONEXCLAMATION});
	ASSERT_EQ(host.boxes.size(), 1u);
	EXPECT_EQ(host.boxes[0].text,
	          "Can't open link:\n\nThere is no application associated\nwith the given filename extension.");
	EXPECT_FALSE(link.m_bFollowed);
}

// The hand cursor needs the help program in the Windows directory; without it the link has no
// hand and says so to WM_SETCURSOR. A read-only directory is only read, so it changes nothing.
TEST_F(LinkWindows, TheHandCursorNeedsAReadableHelpProgramInTheWindowsDirectory)
{
	std::string base = opened.Folder();
	std::string readOnly = base + "/read-only", corrupt = base + "/corrupt";
	fs::create_directory(readOnly);
	fs::copy_file(KOLVANE_BUILT_WINDOWS_DIR "/winhlp32.exe", readOnly + "/winhlp32.exe");
	chmod((readOnly + "/winhlp32.exe").c_str(), 0444);
	chmod(readOnly.c_str(), 0555);
	fs::create_directory(corrupt);
	std::ofstream(corrupt + "/winhlp32.exe") << "MZ but nothing after it";
	std::ofstream(base + "/plain-file") << "not a folder";
	struct Case
	{
		std::string dir;
		bool hand;
	} cases[] = {
		{base + "/missing", false},
		{base + "/plain-file", false},
		{corrupt, false},
		{readOnly, true},
	};
	int row = 10;
	for (const Case& c : cases)
	{
		if (CHyperLink::s_hHandCursor)
			DestroyCursor(CHyperLink::s_hHandCursor);
		CHyperLink::s_hHandCursor = NULL;
		setenv("KOLVANE_WINDOWS_DIR", c.dir.c_str(), 1);
		CHyperLink* link = new CHyperLink;
		HWND h = MakeStatic(linktest::kTarget, SS_LEFT, {10, row, 210, row + 20});
		row += 25;
		Attach(*link, h);
		EXPECT_EQ(CHyperLink::s_hHandCursor != NULL, c.hand) << c.dir;
		EXPECT_EQ(Send(h, WM_SETCURSOR, (WPARAM)h, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), c.hand ? TRUE : FALSE) << c.dir;
		DestroyWindow(h);
		delete link;
	}
	unsetenv("KOLVANE_WINDOWS_DIR");
	chmod(readOnly.c_str(), 0755);
}
