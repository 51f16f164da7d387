// Records which pixels the platform's ellipses cover, for the stand-in's tests to compare with:
//   kolvane-ellipse-dump OUT [GRID [SQUARES]]
// writes, for every box w x h with w, h in 1..GRID (default 32) and every square up to SQUARES
// (default 130), drawn at the origin, one line per shape:
//   R w h rows   CreateEllipticRgn filled with a black brush
//   N w h rows   Ellipse with the null pen and a black brush
//   P w h rows   Ellipse with a black 1-pixel pen and a red brush
// Rows run from y = 0 to the last covered row; each is "a-b" (first and last covered x), "." when
// empty, for P "a-b/c-d" when the brush shows in c..d (the pen covers the rest of a..b), and a
// row repeated k times is written once with "*k". A row that does not fit that form is written
// pixel by pixel as "[...]" with '.', 'p' and 'b'. A line ending in " !" is a shape the platform
// drew outside its box or differently from one drawing to the next.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kMargin = 4; // the box is drawn this far from the bitmap's corner, to see any spill
const int kSide = 140; // bitmap side, enough for the largest square and the margins

struct Canvas
{
	HDC dc = NULL;
	HBITMAP bmp = NULL;
	HGDIOBJ old = NULL;
	DWORD* bits = NULL;

	Canvas()
	{
		BITMAPINFO bi{};
		bi.bmiHeader.biSize = sizeof bi.bmiHeader;
		bi.bmiHeader.biWidth = kSide;
		bi.bmiHeader.biHeight = -kSide; // top-down
		bi.bmiHeader.biPlanes = 1;
		bi.bmiHeader.biBitCount = 32;
		bi.bmiHeader.biCompression = BI_RGB;
		dc = ::CreateCompatibleDC(NULL);
		void* p = NULL;
		bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &p, NULL, 0);
		bits = static_cast<DWORD*>(p);
		old = ::SelectObject(dc, bmp);
	}
	~Canvas()
	{
		::SelectObject(dc, old);
		::DeleteObject(bmp);
		::DeleteDC(dc);
	}
	void Clear() { ::PatBlt(dc, 0, 0, kSide, kSide, WHITENESS); }
	// '.' white, 'p' black, 'b' red, '?' anything else.
	char At(int x, int y) const
	{
		DWORD v = bits[y * kSide + x] & 0xFFFFFF;
		return v == 0xFFFFFF ? '.' : v == 0 ? 'p' : v == 0xFF0000 ? 'b' : '?';
	}
};

// One row, relative to the box's corner, in the form described at the top.
std::string RowText(const Canvas& c, int y)
{
	std::string px;
	for (int x = 0; x < kSide; ++x)
		px += c.At(x, y);
	size_t a = px.find_first_not_of('.'), b = px.find_last_not_of('.');
	if (a == std::string::npos)
		return ".";
	std::string inner = px.substr(a, b - a + 1);
	size_t c0 = inner.find('b'), c1 = inner.find_last_of('b');
	bool sound = inner.find_first_of(".?") == std::string::npos;
	if (sound && c0 != std::string::npos)
		sound = inner.find_first_not_of('b', c0) > c1 && inner[0] == 'p' && inner.back() == 'p';
	if (!sound && inner.find_first_not_of("b") != std::string::npos)
		return "[" + px.substr(kMargin) + "]";
	char buf[64];
	int ax = int(a) - kMargin, bx = int(b) - kMargin;
	if (c0 == std::string::npos)
		std::snprintf(buf, sizeof buf, "%d-%d", ax, bx);
	else if (inner.find_first_not_of('b') == std::string::npos) // brush only (no pen)
		std::snprintf(buf, sizeof buf, "%d-%d", ax, bx);
	else
		std::snprintf(buf, sizeof buf, "%d-%d/%d-%d", ax, bx, ax + int(c0), ax + int(c1));
	return buf;
}

std::string ShapeText(const Canvas& c, char kind, int w, int h)
{
	// Every row of the bitmap is looked at, so pixels outside the box are caught as well.
	std::vector<std::string> rows;
	for (int y = 0; y < kSide; ++y)
		rows.push_back(RowText(c, y));
	int first = 0, last = kSide - 1;
	while (last >= 0 && rows[last] == ".")
		--last;
	char buf[64];
	std::snprintf(buf, sizeof buf, "%c %d %d", kind, w, h);
	std::string text = buf;
	if (last >= 0)
		while (first < kMargin && rows[first] == ".")
			++first;
	if (first != kMargin && last >= 0)
	{
		std::snprintf(buf, sizeof buf, " @%d", first - kMargin); // rows above the box
		text += buf;
	}
	for (int y = first; y <= last;)
	{
		int k = 1;
		while (y + k <= last && rows[y + k] == rows[y])
			++k;
		text += " " + rows[y];
		if (k > 1)
			text += "*" + std::to_string(k);
		y += k;
	}
	return text;
}

// Whether anything lies outside the box at the margins.
bool Spills(const Canvas& c, int w, int h)
{
	for (int y = 0; y < kSide; ++y)
		for (int x = 0; x < kSide; ++x)
			if ((x < kMargin || y < kMargin || x >= kMargin + w || y >= kMargin + h) && c.At(x, y) != '.')
				return true;
	return false;
}

// Draws one shape a few times: a shape that spills out of its box or comes out differently from
// one drawing to the next is marked " !" (Wine leaves some rows of tall narrow boxes unset).
void WriteShape(FILE* out, Canvas& c, char kind, int w, int h, void (*draw)(Canvas&, int, int))
{
	std::string first;
	bool unsound = false;
	for (int i = 0; i < 3; ++i)
	{
		c.Clear();
		draw(c, w, h);
		::GdiFlush();
		std::string text = ShapeText(c, kind, w, h);
		unsound = unsound || Spills(c, w, h) || (i > 0 && text != first);
		if (i == 0)
			first = text;
	}
	std::fprintf(out, "%s%s\n", first.c_str(), unsound ? " !" : "");
}

void DrawRegion(Canvas& c, int w, int h)
{
	HRGN rgn = ::CreateEllipticRgn(kMargin, kMargin, kMargin + w, kMargin + h);
	::FillRgn(c.dc, rgn, (HBRUSH)::GetStockObject(BLACK_BRUSH));
	::DeleteObject(rgn);
}

void DrawEllipse(Canvas& c, int w, int h, HGDIOBJ pen, HBRUSH brush)
{
	HGDIOBJ oldPen = ::SelectObject(c.dc, pen);
	HGDIOBJ oldBrush = ::SelectObject(c.dc, brush);
	::Ellipse(c.dc, kMargin, kMargin, kMargin + w, kMargin + h);
	::SelectObject(c.dc, oldPen);
	::SelectObject(c.dc, oldBrush);
}

void DrawNullPen(Canvas& c, int w, int h)
{
	DrawEllipse(c, w, h, ::GetStockObject(NULL_PEN), (HBRUSH)::GetStockObject(BLACK_BRUSH));
}

void DrawPen(Canvas& c, int w, int h)
{
	HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
	DrawEllipse(c, w, h, ::GetStockObject(BLACK_PEN), red);
	::DeleteObject(red);
}

void DumpBox(FILE* out, Canvas& c, int w, int h)
{
	WriteShape(out, c, 'R', w, h, DrawRegion);
	WriteShape(out, c, 'N', w, h, DrawNullPen);
	WriteShape(out, c, 'P', w, h, DrawPen);
}

} // namespace

int main(int argc, char** argv)
{
	if (argc < 2)
	{
		std::fprintf(stderr, "usage: kolvane-ellipse-dump OUT [GRID [SQUARES]]\n");
		return 2;
	}
	int grid = argc > 2 ? std::atoi(argv[2]) : 32;
	int squares = argc > 3 ? std::atoi(argv[3]) : 130;
	if (grid < 0 || squares < 0 || grid > kSide - 2 * kMargin || squares > kSide - 2 * kMargin)
	{
		std::fprintf(stderr, "kolvane-ellipse-dump: sizes must lie in 0..%d\n", kSide - 2 * kMargin);
		return 2;
	}
	FILE* out = std::fopen(argv[1], "wb");
	if (!out)
	{
		std::fprintf(stderr, "kolvane-ellipse-dump: cannot write %s\n", argv[1]);
		return 1;
	}
	Canvas c;
	if (!c.bits)
	{
		std::fprintf(stderr, "kolvane-ellipse-dump: no DIB section\n");
		return 1;
	}
	for (int h = 1; h <= grid; ++h)
		for (int w = 1; w <= grid; ++w)
			DumpBox(out, c, w, h);
	for (int s = grid + 1; s <= squares; ++s)
		DumpBox(out, c, s, s);
	return std::fclose(out) == 0 ? 0 : 1;
}
