// System metrics and colours. Their values are the desktop's own; what is compared is whether an
// index answers at all (0 or not), the sizes the system draws with, and the rules tying the values
// together.
#include "probe.h"

using namespace probe;

namespace {

// Keeps only the sign, so 1024 and 1920 give the same line. "0" has two meanings: an index that
// isn't known, and a true zero such as SM_SWAPBUTTON when the buttons aren't swapped.
std::string Sign(int v)
{
	return v == 0 ? "0" : v > 0 ? "positive" : "negative";
}

} // namespace

int main()
{
	Start("system_metrics");

	Case("metrics/answered");
	// Each index is paired with its name as text, since the macro's name is gone after
	// preprocessing and the line must show it.
	const struct
	{
		int index;
		const char* name;
	} kMetrics[] = {
		{SM_CXSCREEN, "SM_CXSCREEN"},
		{SM_CYSCREEN, "SM_CYSCREEN"},
		{SM_CXVSCROLL, "SM_CXVSCROLL"},
		{SM_CYHSCROLL, "SM_CYHSCROLL"},
		{SM_CYCAPTION, "SM_CYCAPTION"},
		{SM_CXBORDER, "SM_CXBORDER"},
		{SM_CYBORDER, "SM_CYBORDER"},
		{SM_CXDLGFRAME, "SM_CXDLGFRAME"},
		{SM_CYDLGFRAME, "SM_CYDLGFRAME"},
		{SM_CXICON, "SM_CXICON"},
		{SM_CYICON, "SM_CYICON"},
		{SM_CXCURSOR, "SM_CXCURSOR"},
		{SM_CYCURSOR, "SM_CYCURSOR"},
		{SM_CYMENU, "SM_CYMENU"},
		{SM_CXFULLSCREEN, "SM_CXFULLSCREEN"},
		{SM_CYFULLSCREEN, "SM_CYFULLSCREEN"},
		{SM_MOUSEPRESENT, "SM_MOUSEPRESENT"},
		{SM_CXMIN, "SM_CXMIN"},
		{SM_CYMIN, "SM_CYMIN"},
		{SM_CXSIZE, "SM_CXSIZE"},
		{SM_CYSIZE, "SM_CYSIZE"},
		{SM_CXFRAME, "SM_CXFRAME"},
		{SM_CYFRAME, "SM_CYFRAME"},
		{SM_CXMINTRACK, "SM_CXMINTRACK"},
		{SM_CYMINTRACK, "SM_CYMINTRACK"},
		{SM_CXDOUBLECLK, "SM_CXDOUBLECLK"},
		{SM_CYDOUBLECLK, "SM_CYDOUBLECLK"},
		{SM_CXICONSPACING, "SM_CXICONSPACING"},
		{SM_CYICONSPACING, "SM_CYICONSPACING"},
		{SM_CMOUSEBUTTONS, "SM_CMOUSEBUTTONS"},
		{SM_CXEDGE, "SM_CXEDGE"},
		{SM_CYEDGE, "SM_CYEDGE"},
		{SM_CXSMICON, "SM_CXSMICON"},
		{SM_CYSMICON, "SM_CYSMICON"},
		{SM_CYSMCAPTION, "SM_CYSMCAPTION"},
		{SM_CXMINIMIZED, "SM_CXMINIMIZED"},
		{SM_CYMINIMIZED, "SM_CYMINIMIZED"},
		{SM_MOUSEWHEELPRESENT, "SM_MOUSEWHEELPRESENT"},
	};
	for (const auto& m : kMetrics)
		Fact(Format("GetSystemMetrics(%s)", m.name), Sign(::GetSystemMetrics(m.index)));

	// More indexes, which the stand-in answered with 0 before it named them.
	Case("metrics/answered-more");
	const struct
	{
		int index;
		const char* name;
	} kMore[] = {
		{SM_CYVTHUMB, "SM_CYVTHUMB"},
		{SM_CXHTHUMB, "SM_CXHTHUMB"},
		{SM_CYVSCROLL, "SM_CYVSCROLL"},
		{SM_CXHSCROLL, "SM_CXHSCROLL"},
		{SM_SWAPBUTTON, "SM_SWAPBUTTON"},
		{SM_CXSMSIZE, "SM_CXSMSIZE"},
		{SM_CYSMSIZE, "SM_CYSMSIZE"},
		{SM_CXMENUSIZE, "SM_CXMENUSIZE"},
		{SM_CYMENUSIZE, "SM_CYMENUSIZE"},
		{SM_CXMAXTRACK, "SM_CXMAXTRACK"},
		{SM_CYMAXTRACK, "SM_CYMAXTRACK"},
		{SM_CXMAXIMIZED, "SM_CXMAXIMIZED"},
		{SM_CYMAXIMIZED, "SM_CYMAXIMIZED"},
		{SM_CXDRAG, "SM_CXDRAG"},
		{SM_CYDRAG, "SM_CYDRAG"},
		{SM_CXMENUCHECK, "SM_CXMENUCHECK"},
		{SM_CYMENUCHECK, "SM_CYMENUCHECK"},
		{SM_CXVIRTUALSCREEN, "SM_CXVIRTUALSCREEN"},
		{SM_CYVIRTUALSCREEN, "SM_CYVIRTUALSCREEN"},
		{SM_CMONITORS, "SM_CMONITORS"},
		{SM_CXFOCUSBORDER, "SM_CXFOCUSBORDER"},
		{SM_CYFOCUSBORDER, "SM_CYFOCUSBORDER"},
	};
	for (const auto& m : kMore)
		Fact(Format("GetSystemMetrics(%s)", m.name), Sign(::GetSystemMetrics(m.index)));

	// The sizes the system draws icons and cursors with.
	Case("metrics/sizes");
	// From here the numbers themselves are printed, not their sign, so these lines change with the
	// desktop's scaling and resolution.
	Fact("icon", Format("%dx%d", ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)));
	Fact("small icon", Format("%dx%d", ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)));
	Fact("cursor", Format("%dx%d", ::GetSystemMetrics(SM_CXCURSOR), ::GetSystemMetrics(SM_CYCURSOR)));
	Fact("screen", Format("%dx%d", ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
	Fact("border", Format("%dx%d", ::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER)));
	Fact("edge", Format("%dx%d", ::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE)));
	// GetSystemMetrics has no separate error answer; 0 is how it reports an index it doesn't know.
	Fact("unknown index 9999", (long)::GetSystemMetrics(9999));

	Case("metrics/rules");
	{
		// AdjustWindowRectEx grows a client rectangle outwards, so with left and top at 0 the
		// frame's thickness comes back as negative coordinates. Adding the metrics that should
		// make up the frame brings the sum to zero.
		RECT r{0, 0, 100, 50};
		::AdjustWindowRectEx(&r, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
		// With a dialog frame of 3 and an edge of 2, fx is 5; a left of -5 then prints as "+0",
		// and any other result shows by how many pixels the rule is missed.
		int fx = ::GetSystemMetrics(SM_CXDLGFRAME) + ::GetSystemMetrics(SM_CXEDGE);
		Fact("AdjustWindowRectEx modal frame: left + frame + edge", Format("%+ld", (long)(r.left + fx)));
		// The top carries the caption as well: a caption of 19, a frame of 3 and an edge of 2 make
		// 24, to be cancelled by a top of -24.
		int top = ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYDLGFRAME) + ::GetSystemMetrics(SM_CYEDGE);
		Fact("AdjustWindowRectEx modal frame: top + caption + frame + edge", Format("%+ld", (long)(r.top + top)));
		// A popup without border or caption has no frame to add, so the rectangle itself is
		// printed and should still be 0, 0, 100, 50.
		RECT p{0, 0, 100, 50};
		::AdjustWindowRectEx(&p, WS_POPUP, FALSE, 0);
		Fact("AdjustWindowRectEx bare popup", RectText(p));
		RECT b{0, 0, 100, 50};
		::AdjustWindowRectEx(&b, WS_POPUP | WS_BORDER, FALSE, 0);
		Fact("AdjustWindowRectEx border: left + border",
		     Format("%+ld", (long)(b.left + ::GetSystemMetrics(SM_CXBORDER))));
		Fact("full screen within the screen",
		     Bool(::GetSystemMetrics(SM_CXFULLSCREEN) <= ::GetSystemMetrics(SM_CXSCREEN) &&
		          ::GetSystemMetrics(SM_CYFULLSCREEN) <= ::GetSystemMetrics(SM_CYSCREEN)));
	}

	// The base units come from the system font.
	Case("dialog-base-units");
	{
		// One value holds both units: the horizontal one in the low word, the vertical one in the
		// high word.
		LONG units = ::GetDialogBaseUnits();
		HDC dc = ::GetDC(NULL);
		// The font has to be selected before either measurement, as both use the DC's current
		// font. The previous one goes back before the DC is released.
		HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(SYSTEM_FONT));
		TEXTMETRICA tm;
		::GetTextMetricsA(dc, &tm);
		SIZE sz;
		::GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &sz);
		::SelectObject(dc, old);
		::ReleaseDC(NULL, dc);
		// The string has 52 letters, so dividing by 26 gives twice the average width, and adding 1
		// before halving rounds to the nearest pixel. A total of 390 gives 15, then 16 / 2 = 8 for
		// an average of 7.5; a total of 364 gives 14, then 15 / 2 = 7.
		Fact("width - system font's alphabet average", Format("%+ld", (long)(LOWORD(units) - (sz.cx / 26 + 1) / 2)));
		// The font's own average is a second candidate for the same unit. It need not equal the
		// alphabet average, so the two lines together show which of them the unit follows.
		Fact("width - system font's tmAveCharWidth", Format("%+ld", (long)(LOWORD(units) - tm.tmAveCharWidth)));
		Fact("height - system font's tmHeight", Format("%+ld", (long)(HIWORD(units) - tm.tmHeight)));
	}

	// The colours the system paints with; the values are the desktop's.
	Case("colours");
	const struct
	{
		int index;
		const char* name;
	} kColours[] = {
		{COLOR_BTNFACE, "COLOR_BTNFACE"},
		{COLOR_BTNSHADOW, "COLOR_BTNSHADOW"},
		{COLOR_BTNHIGHLIGHT, "COLOR_BTNHIGHLIGHT"},
		{COLOR_3DLIGHT, "COLOR_3DLIGHT"},
		{COLOR_3DDKSHADOW, "COLOR_3DDKSHADOW"},
		{COLOR_WINDOWTEXT, "COLOR_WINDOWTEXT"},
		{COLOR_WINDOW, "COLOR_WINDOW"},
		{COLOR_GRAYTEXT, "COLOR_GRAYTEXT"},
		{COLOR_BTNTEXT, "COLOR_BTNTEXT"},
		{COLOR_HIGHLIGHT, "COLOR_HIGHLIGHT"},
	};
	for (const auto& c : kColours)
	{
		COLORREF v = ::GetSysColor(c.index);
		// A COLORREF keeps red in its lowest byte: 0x00112233 prints as 51,34,17.
		Fact(Format("GetSysColor(%s)", c.name), Format("%d,%d,%d", GetRValue(v), GetGValue(v), GetBValue(v)));
	}
	// Stays true only while every colour passes; one mismatch makes the single line below false,
	// without saying which colour it was.
	bool brushes = true;
	for (const auto& c : kColours)
	{
		// Zeroed so that a failed GetObjectA leaves known values to compare, not whatever was on
		// the stack.
		LOGBRUSH lb{};
		::GetObjectA(::GetSysColorBrush(c.index), sizeof lb, &lb);
		brushes = brushes && lb.lbColor == ::GetSysColor(c.index) && lb.lbStyle == BS_SOLID;
	}
	Fact("GetSysColorBrush is a solid brush of GetSysColor", Bool(brushes));
	// Two calls giving the same handle means that the brush belongs to the system and callers
	// don't own it.
	Fact("GetSysColorBrush is shared", Bool(::GetSysColorBrush(COLOR_BTNFACE) == ::GetSysColorBrush(COLOR_BTNFACE)));
	// Comes after the comparisons above, so that they can't be affected by what the deletion does.
	// The next line asks for the brush again and prints its object type: 2 for a brush, 0 for a
	// handle that is no longer an object.
	Fact("DeleteObject of a system colour brush", Bool(::DeleteObject(::GetSysColorBrush(COLOR_BTNFACE))));
	Fact("GetSysColorBrush still a brush", (long)::GetObjectType(::GetSysColorBrush(COLOR_BTNFACE)));

	Case("device");
	{
		HDC dc = ::GetDC(NULL);
		// The pixels per logical inch, 96 on a desktop without scaling; font heights given in
		// points are converted with it.
		Fact("LOGPIXELSY", (long)::GetDeviceCaps(dc, LOGPIXELSY));
		Fact("LOGPIXELSX equals LOGPIXELSY", Bool(::GetDeviceCaps(dc, LOGPIXELSX) == ::GetDeviceCaps(dc, LOGPIXELSY)));
		::ReleaseDC(NULL, dc);
	}
	return Finish();
}
