// Text measurement rules apart from the fonts' own metrics: every result is printed relative to
// what the font itself measures (GetTextMetrics, GetTextExtentPoint32), so that the rule, not the
// font, is compared. Fonts are the desktop's own.
#include "canvas.h"

#include <algorithm>

using namespace probe;

namespace {

// The DC that all the helpers measure and draw with. It belongs to the canvas in main and must be
// set before any helper is called; results depend on the font selected into it at that moment.
HDC g_dc;
TEXTMETRICA g_tm;

// The reference width for most cases. GetTextExtentPoint32 gives no meaning to '&', tabs or line
// breaks and measures them as ordinary characters, so Width("&File") includes the ampersand. A
// failed call gives 0.
int Width(const char* s)
{
	SIZE sz{0, 0};
	::GetTextExtentPoint32A(g_dc, s, lstrlenA(s), &sz);
	return sz.cx;
}

// DrawText with DT_CALCRECT from a rectangle `w` wide: the rectangle's size and the answer.
struct Calc
{
	// The answer is kept apart from the height because the two can differ once DT_VCENTER or
	// DT_BOTTOM is involved.
	int width, height, answer;
};
// The rectangle starts at 10, 20 and not at the origin, so sizes come from differences of its
// sides: text 25 wide moves right to 35 and gives 25. DT_CALCRECT draws nothing, so the canvas
// stays as it was. The default of 1000 is meant to leave the text room; with DT_WORDBREAK, w is
// the width at which lines break.
Calc CalcRect(const char* s, UINT format, int w = 1000)
{
	RECT r{10, 20, 10 + w, 20};
	int answer = ::DrawTextA(g_dc, s, -1, &r, format | DT_CALCRECT);
	return Calc{r.right - r.left, r.bottom - r.top, answer};
}

// Signed difference as the line shows it: "0" when equal.
std::string Diff(long d)
{
	return Format("%+ld", d);
}

// First and last inked (not white) column of rows top to bottom - 1 of the canvas; -1 when none.
struct Ink
{
	int first, last;
};
// Rows must lie within the canvas: outside it GetPixel returns CLR_INVALID, which isn't white and
// would count as ink.
Ink InkColumns(int top, int bottom)
{
	Ink k{-1, -1};
	for (int x = 0; x < 64; ++x)
		for (int y = top; y < bottom; ++y)
			if (::GetPixel(g_dc, x, y) != RGB(255, 255, 255))
			{
				// Columns are visited from left to right, so the first hit fixes first while each
				// later one moves last. Ink in columns 3 and 5 gives {3, 5}, whatever lies
				// between.
				if (k.first < 0)
					k.first = x;
				k.last = x;
				// Leaves only the loop over rows; one inked pixel settles the column and the scan
				// goes on with the next.
				break;
			}
	return k;
}

// Every pixel of the 64 x 64 canvas, to compare two drawings.
std::string Pixels()
{
	// Gives 4096 characters, row by row. Anything that isn't white becomes '#', so two drawings
	// compare equal by shape even if their colours differ.
	std::string s;
	for (int y = 0; y < 64; ++y)
		for (int x = 0; x < 64; ++x)
			s += ::GetPixel(g_dc, x, y) == RGB(255, 255, 255) ? '.' : '#';
	return s;
}

} // namespace

int main()
{
	Start("text_rules");
	Canvas canvas(64, 64);
	g_dc = canvas.dc;

	Case("font/default");
	// Must come before the first SelectObject, or it would report the font chosen here.
	Fact("font of a new memory DC", Object(::GetCurrentObject(g_dc, OBJ_FONT)));

	LOGFONTA lf{};
	// A negative height asks for the character height without internal leading, so the line height
	// can be more than 11. That is why h is read from the metrics below.
	lf.lfHeight = -11;
	lf.lfWeight = FW_NORMAL;
	lstrcpyA(lf.lfFaceName, "MS Sans Serif");
	HFONT font = ::CreateFontIndirectA(&lf);
	// Kept so that the DC can be given its old font back at the end, before the new one is
	// deleted; a font shouldn't be deleted while it is selected.
	HGDIOBJ oldFont = ::SelectObject(g_dc, font);
	::GetTextMetricsA(g_dc, &g_tm);
	// Both are copied once and stay valid because the font isn't changed again until the end of
	// main.
	const int h = g_tm.tmHeight, ave = g_tm.tmAveCharWidth;

	Case("extent");
	SIZE sz{0, 0};
	Fact("GetTextExtentPoint32 answer", Bool(::GetTextExtentPoint32A(g_dc, "Hello", 5, &sz)));
	Fact("height - tmHeight", Diff(sz.cy - h));
	::GetTextExtentPoint32A(g_dc, "", 0, &sz);
	// sz still held the size of "Hello" before this call, so zeros here were written by the call
	// itself.
	Fact("empty string", Format("cx=%ld cy=%ld", (long)sz.cx, (long)sz.cy));
	// Zero only if widths simply add up, with no kerning or overhang between the two letters.
	Fact("width(ab) - width(a) - width(b)", Diff(Width("ab") - Width("a") - Width("b")));

	Case("calcrect/single-line");
	{
		Calc c = CalcRect("Hello", DT_SINGLELINE);
		Fact("width - extent", Diff(c.width - Width("Hello")));
		Fact("height - tmHeight", Diff(c.height - h));
		Fact("answer - tmHeight", Diff(c.answer - h));
	}

	Case("calcrect/empty");
	{
		Calc c = CalcRect("", DT_SINGLELINE);
		Fact("width", (long)c.width);
		Fact("height - tmHeight", Diff(c.height - h));
		Fact("answer - tmHeight", Diff(c.answer - h));
	}

	Case("calcrect/two-lines");
	{
		Calc c = CalcRect("Hello\nWorld!", 0);
		Fact("width - extent of the longer line", Diff(c.width - std::max(Width("Hello"), Width("World!"))));
		// Exactly twice tmHeight means that no external leading is put between the lines.
		Fact("height - 2 x tmHeight", Diff(c.height - 2 * h));
		Fact("answer - 2 x tmHeight", Diff(c.answer - 2 * h));
		// The same text with DT_SINGLELINE: the line break must no longer start a second line.
		Calc s = CalcRect("Hello\nWorld!", DT_SINGLELINE);
		Fact("DT_SINGLELINE height - tmHeight", Diff(s.height - h));
	}

	Case("calcrect/wordbreak");
	{
		// "aaa b" leaves too little room for "aaa bbb", so the line has to break at the space. The
		// result should be as wide as the wider word, without the space.
		Calc c = CalcRect("aaa bbb", DT_WORDBREAK, Width("aaa b"));
		Fact("height - 2 x tmHeight", Diff(c.height - 2 * h));
		Fact("width - extent(aaa)", Diff(c.width - std::max(Width("aaa"), Width("bbb"))));
	}

	// Tab stops every eight average character widths.
	Case("tabs/expand");
	{
		Calc c = CalcRect("a\tb", DT_SINGLELINE | DT_EXPANDTABS);
		// With an average width of 5 the first stop is at 40, so the text should measure 40 plus
		// the width of "b", however narrow "a" is.
		Fact("width - width(b) - 8 x tmAveCharWidth", Diff(c.width - Width("b") - 8 * ave));
		Calc two = CalcRect("a\t\tb", DT_SINGLELINE | DT_EXPANDTABS);
		// A tab that starts exactly on a stop goes on to the next: from 40 to 80 for the same
		// average.
		Fact("two tabs: width - width(b) - 16 x tmAveCharWidth", Diff(two.width - Width("b") - 16 * ave));
		Calc past = CalcRect("abcdefghijkl\tb", DT_SINGLELINE | DT_EXPANDTABS);
		// The next stop strictly beyond the text. With an average of 5 and text 55 wide, 55 / 40
		// is 1, plus 1 is 2, times 40 is 80. Text exactly 40 wide also gives 80, in line with the
		// two tabs above.
		int stop = ((Width("abcdefghijkl") / (8 * ave)) + 1) * 8 * ave;
		Fact("past the first stop: width - width(b) - next stop", Diff(past.width - Width("b") - stop));
	}

	Case("tabs/not-expanded");
	{
		Calc c = CalcRect("a\tb", DT_SINGLELINE);
		Fact("width - extent(a<tab>b)", Diff(c.width - Width("a\tb")));
	}

	// The answer with DT_VCENTER and DT_BOTTOM is the offset of the text's bottom from the top.
	Case("vertical/answer");
	{
		const struct
		{
			UINT format;
			const char* name;
			int bottom; // where the text's bottom belongs in a rectangle 40 high
		} kCases[] = {
			{DT_TOP, "DT_TOP", h}, {DT_VCENTER, "DT_VCENTER", (40 - h) / 2 + h}, {DT_BOTTOM, "DT_BOTTOM", 40}};
		for (const auto& k : kCases)
		{
			RECT r{0, 0, 64, 40};
			int answer = ::DrawTextA(g_dc, "Hi", -1, &r, k.format | DT_SINGLELINE);
			Fact(std::string(k.name) + " answer - bottom of the text", Diff(answer - k.bottom));
			// Tells the usual answer, the text's height, from the offset. For DT_TOP the two are
			// the same.
			Fact(std::string(k.name) + " answer is tmHeight", Bool(answer == h));
			Fact(std::string(k.name) + " rectangle after", RectText(r));
		}
		RECT r{0, 0, 64, 40};
		int answer = ::DrawTextA(g_dc, "Hi", -1, &r, DT_VCENTER | DT_SINGLELINE | DT_CALCRECT);
		Fact("DT_VCENTER with DT_CALCRECT answer is tmHeight", Bool(answer == h));
	}

	Case("prefix");
	{
		Fact("&File width - width(File)", Diff(CalcRect("&File", DT_SINGLELINE).width - Width("File")));
		Fact("&File DT_NOPREFIX width - width(&File)",
		     Diff(CalcRect("&File", DT_SINGLELINE | DT_NOPREFIX).width - Width("&File")));
		// A doubled ampersand stands for one real one, so the reference string contains a single
		// '&'.
		Fact("a&&b width - width(a&b)", Diff(CalcRect("a&&b", DT_SINGLELINE).width - Width("a&b")));
		Fact("trailing & width - width(ab)", Diff(CalcRect("ab&", DT_SINGLELINE).width - Width("ab")));
		// DT_HIDEPREFIX only suppresses the underline; the ampersand is still taken out of the
		// text and must add no width.
		Fact("&File DT_HIDEPREFIX width - width(File)",
		     Diff(CalcRect("&File", DT_SINGLELINE | DT_HIDEPREFIX).width - Width("File")));
	}

	Case("count");
	{
		RECT r{0, 0, 1000, 0};
		::DrawTextA(g_dc, "Hello", 3, &r, DT_SINGLELINE | DT_CALCRECT);
		Fact("3 of Hello: width - width(Hel)", Diff(r.right - r.left - Width("Hel")));
		RECT e{5, 5, 50, 50};
		Fact("empty count answer", (long)::DrawTextA(g_dc, "Hello", 0, &e, DT_SINGLELINE));
	}

	// Where a line goes in its rectangle: the first inked column lies in the cell the rule gives.
	Case("align/horizontal");
	{
		const struct
		{
			UINT format;
			const char* name;
		} kCases[] = {{DT_LEFT, "DT_LEFT"}, {DT_CENTER, "DT_CENTER"}, {DT_RIGHT, "DT_RIGHT"}};
		int w = Width("I");
		for (const auto& k : kCases)
		{
			// Needed in each round, as ink left by the previous alignment would be found first.
			canvas.Clear();
			RECT r{0, 0, 64, 64};
			::SetBkMode(g_dc, TRANSPARENT);
			::DrawTextA(g_dc, "I", 1, &r, k.format | DT_SINGLELINE);
			int first = -1;
			// The inner break leaves only the rows; the test of first in the loop condition is
			// what stops the columns.
			for (int x = 0; x < 64 && first < 0; ++x)
				for (int y = 0; y < 64; ++y)
					if (::GetPixel(g_dc, x, y) != RGB(255, 255, 255))
					{
						first = x;
						break;
					}
			// With "I" 3 wide the cells start at 0, 30 and 61. A glyph seldom fills its cell, so
			// its ink only has to begin somewhere within it, at 30 to 32 when centred.
			int cell = k.format == DT_LEFT ? 0 : k.format == DT_CENTER ? (64 - w) / 2 : 64 - w;
			Fact(std::string(k.name) + " ink within the cell", Bool(first >= cell && first < cell + w));
		}
	}

	// The answer and the rectangle of DT_CALCRECT with DT_VCENTER or DT_BOTTOM in a rectangle 40 high.
	Case("vertical/calcrect");
	{
		RECT r{0, 0, 64, 40};
		int answer = ::DrawTextA(g_dc, "Hi", -1, &r, DT_VCENTER | DT_SINGLELINE | DT_CALCRECT);
		Fact("DT_VCENTER answer - bottom of the text", Diff(answer - ((40 - h) / 2 + h)));
		// The temporary strings from Diff live until the whole statement ends, so their c_str()
		// pointers are still valid while Format reads them.
		Fact("DT_VCENTER rectangle after",
		     Format("top=%ld width-width(Hi)=%s bottom-answer=%s", (long)r.top,
		            Diff(r.right - r.left - Width("Hi")).c_str(), Diff(r.bottom - answer).c_str()));
		RECT b{0, 0, 64, 40};
		answer = ::DrawTextA(g_dc, "Hi", -1, &b, DT_BOTTOM | DT_SINGLELINE | DT_CALCRECT);
		Fact("DT_BOTTOM answer - bottom of the text", Diff(answer - 40));
		Fact("DT_BOTTOM rectangle after",
		     Format("top=%ld bottom-answer=%s", (long)b.top, Diff(b.bottom - answer).c_str()));
		RECT m{0, 0, 64, 40};
		// There is no DT_CALCRECT here, so this call really draws. The next case clears the canvas
		// before it draws anything.
		answer = ::DrawTextA(g_dc, "Hi", -1, &m, DT_VCENTER);
		Fact("DT_VCENTER without DT_SINGLELINE answer - tmHeight", Diff(answer - h));
	}

	// A line broken at a space, aligned: does it end where its word ends, or past the space?
	Case("wordbreak/aligned");
	{
		const int w = Width("aaa b");
		const struct
		{
			UINT format;
			const char* name;
		} kCases[] = {{DT_RIGHT, "DT_RIGHT"}, {DT_CENTER, "DT_CENTER"}};
		for (const auto& k : kCases)
		{
			::SetBkMode(g_dc, TRANSPARENT);
			// The wrapped line is compared with "aaa" and "aaa " drawn alone in the same
			// rectangle. Spaces leave no ink, so a counted space shows only as a shift to the
			// left: with DT_RIGHT and a space 3 wide, the last inked column lies 3 further left.
			Ink broken, word, spaced;
			RECT r{0, 0, w, 2 * h};
			canvas.Clear();
			::DrawTextA(g_dc, "aaa bbb", -1, &r, k.format | DT_WORDBREAK);
			// Only the rows of the first line are read; "bbb" lies below them and doesn't disturb
			// the result.
			broken = InkColumns(0, h);
			canvas.Clear();
			::DrawTextA(g_dc, "aaa", -1, &r, k.format | DT_SINGLELINE);
			word = InkColumns(0, h);
			canvas.Clear();
			::DrawTextA(g_dc, "aaa ", -1, &r, k.format | DT_SINGLELINE);
			spaced = InkColumns(0, h);
			Fact(std::string(k.name) + " first line placed as 'aaa'", Bool(broken.last == word.last));
			Fact(std::string(k.name) + " first line placed as 'aaa '", Bool(broken.last == spaced.last));
		}
		// The CalcRect calls that follow draw nothing, so the canvas is still blank for the
		// two-space drawing below.
		canvas.Clear();
		Calc two = CalcRect("aaa  bbb", DT_WORDBREAK, Width("aaa  b"));
		Fact("two spaces: width - extent(aaa)", Diff(two.width - std::max(Width("aaa"), Width("bbb"))));
		// The rectangle ends inside the run of spaces, so the third one doesn't fit. This asks
		// whether the spaces that do fit are counted in the line.
		Calc inside = CalcRect("aaa   bbb", DT_WORDBREAK, Width("aaa  "));
		Fact("three spaces, two fit: width - extent(aaa)", Diff(inside.width - std::max(Width("aaa"), Width("bbb"))));
		::SetBkMode(g_dc, TRANSPARENT);
		RECT r{0, 0, Width("aaa  b"), 2 * h};
		::DrawTextA(g_dc, "aaa  bbb", -1, &r, DT_RIGHT | DT_WORDBREAK);
		Ink broken = InkColumns(0, h);
		canvas.Clear();
		::DrawTextA(g_dc, "aaa", -1, &r, DT_RIGHT | DT_SINGLELINE);
		Fact("two spaces: DT_RIGHT first line placed as 'aaa'", Bool(broken.last == InkColumns(0, h).last));
		canvas.Clear();
		::DrawTextA(g_dc, "aaa ", -1, &r, DT_RIGHT | DT_SINGLELINE);
		Fact("two spaces: DT_RIGHT first line placed as 'aaa '", Bool(broken.last == InkColumns(0, h).last));
		canvas.Clear();
		RECT in{0, 0, Width("aaa  "), 2 * h};
		::DrawTextA(g_dc, "aaa   bbb", -1, &in, DT_RIGHT | DT_WORDBREAK);
		broken = InkColumns(0, h);
		canvas.Clear();
		// The wrapped line is held in broken while the candidates with none, one and two trailing
		// spaces are drawn in turn. The clearing at the end of each round keeps them from
		// overlapping.
		for (const char* ref : {"aaa", "aaa ", "aaa  "})
		{
			::DrawTextA(g_dc, ref, -1, &in, DT_RIGHT | DT_SINGLELINE);
			Fact(std::string("three spaces, two fit: DT_RIGHT first line placed as '") + ref + "'",
			     Bool(broken.last == InkColumns(0, h).last));
			canvas.Clear();
		}
		// The limit itself: a word exactly as wide as the rectangle should still fit, with the
		// break after it.
		Calc tight = CalcRect("aaa bbb", DT_WORDBREAK, Width("aaa"));
		Fact("rectangle as wide as aaa: width - extent(aaa)", Diff(tight.width - std::max(Width("aaa"), Width("bbb"))));
		Fact("rectangle as wide as aaa: height - 2 x tmHeight", Diff(tight.height - 2 * h));
	}

	// Tab stops count from the rectangle's left edge; a tab at the end reaches its stop.
	Case("tabs/drawn");
	{
		::SetBkMode(g_dc, TRANSPARENT);
		// The left edge is 5 and not 0, so that stops counted from the DC's origin would put "b" 5
		// pixels away from the expected place and the drawings would differ.
		RECT r{5, 0, 64, h};
		::DrawTextA(g_dc, "a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS);
		std::string tabbed = Pixels();
		canvas.Clear();
		::TextOutA(g_dc, 5, 0, "a", 1);
		::TextOutA(g_dc, 5 + 8 * ave, 0, "b", 1);
		Fact("a<tab>b drawn as b at the first stop", Bool(tabbed == Pixels()));
		canvas.Clear();
		Fact("a<tab> width - 8 x tmAveCharWidth", Diff(CalcRect("a\t", DT_SINGLELINE | DT_EXPANDTABS).width - 8 * ave));
	}

	// A lone ampersand at the end is drawn as itself.
	Case("prefix/drawn");
	{
		::SetBkMode(g_dc, TRANSPARENT);
		RECT r{0, 0, 64, 64};
		::DrawTextA(g_dc, "ab&", -1, &r, DT_SINGLELINE);
		// Taken before the canvas is cleared for the second drawing, which it is then compared
		// with.
		std::string prefixed = Pixels();
		canvas.Clear();
		::DrawTextA(g_dc, "ab&", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
		Fact("trailing & drawn as with DT_NOPREFIX", Bool(prefixed == Pixels()));
		canvas.Clear();
	}

	Case("count/calcrect");
	{
		// The rectangle starts with a size of its own, so the line shows whether measuring no
		// characters shrinks it or leaves it alone.
		RECT r{5, 5, 50, 50};
		int answer = ::DrawTextA(g_dc, "Hello", 0, &r, DT_SINGLELINE | DT_CALCRECT);
		Fact("empty count answer", (long)answer);
		Fact("rectangle after", RectText(r));
	}

	::SelectObject(g_dc, oldFont);
	::DeleteObject(font);
	return Finish();
}
