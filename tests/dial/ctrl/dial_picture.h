// What a dial left on the screen, as a picture: taken from the screen, compared pixel for pixel
// with a picture kept under golden/, and written out as PNG for a person to look at.
#pragma once

#include "dial_fixture.h"

#include <string>
#include <vector>

struct Picture
{
	int width = 0;
	int height = 0;
	std::vector<COLORREF> pixels; // row by row, top first

	COLORREF At(int x, int y) const
	{
		if (x < 0 || y < 0 || x >= width || y >= height)
			return CLR_INVALID;
		return pixels[(size_t)y * width + x];
	}
	COLORREF& At(int x, int y) { return pixels[(size_t)y * width + x]; }
};

// The dial's client area as the screen shows it: the whole square, the parent's background
// outside the round window region included (on Windows read back through the parent's window
// DC, which sees what the window system has drawn even before it reaches the display).
Picture Shot(DialWindow& w);

// 8-bit RGB PNG, written with stored (uncompressed) blocks; reading takes only that form back.
bool WritePng(const std::string& path, const Picture& picture);
bool ReadPng(const std::string& path, Picture& picture, std::string& error);

// Compares a shot with golden/NAME.png exactly. On a difference the shot and a picture of the
// differing pixels (magenta) are left as NAME.actual.png and NAME.diff.png in the working folder.
// With KOLVANE_RECORD_GOLDEN set the shot replaces the golden picture instead (and the test fails,
// so that nothing is recorded unseen).
::testing::AssertionResult MatchesGolden(const Picture& shot, const char* name);

// The pictures were drawn in the classic colours, the stand-in's own. Windows and Wine have other
// schemes: while a test of this kind runs, the colours a dial paints with are set to the classic
// ones, and put back afterwards.
class ClassicColours
{
public:
	ClassicColours();
	~ClassicColours();

	// On the stand-in nothing is set; the colours must already be those.
	static bool InForce();

private:
	std::vector<COLORREF> m_previous;

	ClassicColours(const ClassicColours&) = delete;
	ClassicColours& operator=(const ClassicColours&) = delete;
};
