// A small screen-compatible bitmap on a memory DC, logged as rows of characters, one per pixel:
// '.' white, '#' black, 'r' red, 'g' green, 'b' blue, 'y' yellow, '?' any other colour.
#pragma once

#include "probe.h"

namespace probe {

class Canvas
{
public:
	explicit Canvas(int width = 16, int height = 16) : w_(width), h_(height)
	{
		HDC screen = ::GetDC(NULL);
		dc = ::CreateCompatibleDC(screen);
		bmp_ = ::CreateCompatibleBitmap(screen, w_, h_);
		::ReleaseDC(NULL, screen);
		old_ = ::SelectObject(dc, bmp_);
		Clear();
	}
	~Canvas()
	{
		::SelectObject(dc, old_);
		::DeleteObject(bmp_);
		::DeleteDC(dc);
	}
	Canvas(const Canvas&) = delete;
	Canvas& operator=(const Canvas&) = delete;

	void Clear() { ::PatBlt(dc, 0, 0, w_, h_, WHITENESS); }

	static char Letter(COLORREF c)
	{
		switch (c)
		{
		case RGB(255, 255, 255):
			return '.';
		case RGB(0, 0, 0):
			return '#';
		case RGB(255, 0, 0):
			return 'r';
		case RGB(0, 255, 0):
			return 'g';
		case RGB(0, 0, 255):
			return 'b';
		case RGB(255, 255, 0):
			return 'y';
		default:
			return '?';
		}
	}

	// One line per row that is not all white, keyed by its number; "blank" when all are white.
	// The pixels are read in device coordinates, past any clip.
	void Log(const std::string& what) const
	{
		::SaveDC(dc);
		::SelectClipRgn(dc, NULL);
		::SetWindowOrgEx(dc, 0, 0, NULL);
		::SetViewportOrgEx(dc, 0, 0, NULL);
		bool any = false;
		for (int y = 0; y < h_; ++y)
		{
			std::string row;
			for (int x = 0; x < w_; ++x)
				row += Letter(::GetPixel(dc, x, y));
			if (row.find_first_not_of('.') == std::string::npos)
				continue;
			any = true;
			Fact(what + Format(" row %02d", y), row);
		}
		if (!any)
			Fact(what, "blank");
		::RestoreDC(dc, -1);
	}

	HDC dc;

private:
	int w_, h_;
	HBITMAP bmp_;
	HGDIOBJ old_;
};

inline std::string RegionType(int type)
{
	switch (type)
	{
	case ERROR:
		return "ERROR";
	case NULLREGION:
		return "NULLREGION";
	case SIMPLEREGION:
		return "SIMPLEREGION";
	case COMPLEXREGION:
		return "COMPLEXREGION";
	default:
		return Format("%d", type);
	}
}

inline std::string ClipBox(HDC dc)
{
	RECT r{0, 0, 0, 0};
	int type = ::GetClipBox(dc, &r);
	return RegionType(type) + " " + RectText(r);
}

} // namespace probe
