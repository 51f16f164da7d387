// The stand-in's ellipses against the record of the pixels Wine drew for the same boxes
// (data/ellipse_rows.txt, written by kolvane-ellipse-dump; its header describes the form).
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int kMargin = 4;
const int kSide = 140;

// A white 32-bit bitmap on a memory DC.
struct Canvas
{
	HDC dc;
	HBITMAP bmp;
	HGDIOBJ old;
	Canvas()
	{
		dc = ::CreateCompatibleDC(NULL);
		bmp = ::CreateBitmap(kSide, kSide, 1, 32, NULL);
		old = ::SelectObject(dc, bmp);
	}
	~Canvas()
	{
		::SelectObject(dc, old);
		::DeleteObject(bmp);
		::DeleteDC(dc);
	}
	void Clear() { ::PatBlt(dc, 0, 0, kSide, kSide, WHITENESS); }
};

// Row y of the bitmap in the record's form, relative to the box's corner.
std::string RowText(const Canvas& c, int y, int w)
{
	std::string px;
	for (int x = 0; x < kMargin + w + kMargin; ++x)
	{
		COLORREF v = ::GetPixel(c.dc, x, y);
		px += v == RGB(255, 255, 255) ? '.' : v == RGB(0, 0, 0) ? 'p' : v == RGB(255, 0, 0) ? 'b' : '?';
	}
	size_t a = px.find_first_not_of('.'), b = px.find_last_not_of('.');
	if (a == std::string::npos)
		return ".";
	std::string in = px.substr(a, b - a + 1);
	size_t c0 = in.find('b'), c1 = in.find_last_of('b');
	std::string text = std::to_string(int(a) - kMargin) + "-" + std::to_string(int(b) - kMargin);
	if (c0 != std::string::npos && in.find_first_not_of('b') != std::string::npos)
		text += "/" + std::to_string(int(a + c0) - kMargin) + "-" + std::to_string(int(a + c1) - kMargin);
	return text;
}

struct Shape
{
	char kind;
	int w, h;
	std::vector<std::string> rows; // one per row from the box's top, "." when empty
	bool unsound;                  // Wine drew outside the box or unsteadily
};

std::vector<Shape> ReadRecord()
{
	std::vector<Shape> out;
	std::ifstream in(KOLVANE_ELLIPSE_ROWS);
	std::string line;
	while (std::getline(in, line))
	{
		std::istringstream s(line);
		Shape shape{};
		s >> shape.kind >> shape.w >> shape.h;
		std::string tok;
		while (s >> tok)
		{
			if (tok == "!")
			{
				shape.unsound = true;
				continue;
			}
			size_t star = tok.find('*');
			int n = star == std::string::npos ? 1 : std::stoi(tok.substr(star + 1));
			shape.rows.insert(shape.rows.end(), n, tok.substr(0, star));
		}
		out.push_back(shape);
	}
	return out;
}

// Whether a recorded row reaches outside the box: Wine's rows left unset in tall narrow boxes.
bool OutsideBox(const std::string& row, int w)
{
	if (row == "." || row[0] == '[')
		return false;
	int a = 0, b = 0;
	return std::sscanf(row.c_str(), "%d-%d", &a, &b) != 2 || a < 0 || b >= w;
}

void Draw(Canvas& c, const Shape& s)
{
	c.Clear();
	int l = kMargin, t = kMargin, r = kMargin + s.w, b = kMargin + s.h;
	if (s.kind == 'R')
	{
		HRGN rgn = ::CreateEllipticRgn(l, t, r, b);
		::FillRgn(c.dc, rgn, (HBRUSH)::GetStockObject(BLACK_BRUSH));
		::DeleteObject(rgn);
		return;
	}
	HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
	HGDIOBJ oldPen = ::SelectObject(c.dc, ::GetStockObject(s.kind == 'N' ? NULL_PEN : BLACK_PEN));
	HGDIOBJ oldBrush = ::SelectObject(c.dc, s.kind == 'N' ? ::GetStockObject(BLACK_BRUSH) : red);
	::Ellipse(c.dc, l, t, r, b);
	::SelectObject(c.dc, oldPen);
	::SelectObject(c.dc, oldBrush);
	::DeleteObject(red);
}

// Every box of the record, each of the three shapes, row for row; rows Wine left unset (drawn
// outside the box) are left out, and the stand-in leaves nothing outside any box.
TEST(EllipseRecord, EveryShapeCoversWinesPixels)
{
	std::vector<Shape> record = ReadRecord();
	ASSERT_GT(record.size(), 3000u) << "cannot read " << KOLVANE_ELLIPSE_ROWS;
	Canvas c;
	int mismatches = 0;
	for (const Shape& s : record)
	{
		Draw(c, s);
		for (int y = -kMargin; y < s.h + kMargin; ++y)
		{
			std::string mine = RowText(c, kMargin + y, s.w);
			bool inBox = y >= 0 && y < s.h;
			std::string wine = inBox && size_t(y) < s.rows.size() ? s.rows[size_t(y)] : ".";
			if (s.unsound && OutsideBox(wine, s.w))
				continue; // a row Wine left unset
			if (mine != wine && mismatches++ < 20)
				ADD_FAILURE() << s.kind << " " << s.w << "x" << s.h << " row " << y << ": stand-in " << mine
							  << ", Wine " << wine;
		}
	}
	EXPECT_EQ(mismatches, 0);
}

} // namespace
