// Pixels, fills, shapes and blits on memory DCs: what each call answers and the pixels it leaves,
// the DC's defaults, object selection and deletion.
#include "canvas.h"

using namespace probe;

namespace {

// CLR_INVALID is how the GDI colour calls report failure, so it is spelled out. In a COLORREF red
// sits in the low byte: RGB(255, 0, 0) prints as 0x0000FF and RGB(0, 0, 255) as 0xFF0000.
std::string Colour(COLORREF c)
{
	return c == CLR_INVALID ? "CLR_INVALID" : Format("0x%06lX", (unsigned long)c);
}

} // namespace

int main()
{
	// Runs before the first case because it starts the watchdog: if main has not reached Finish
	// after the default 10 seconds, the process ends with code 124 and names the case it hung in.
	Start("pixels");
	HBRUSH black = (HBRUSH)::GetStockObject(BLACK_BRUSH);
	// The cases only borrow red and bluePen, which are deleted once at the end of main, so no case
	// may delete them. black is a stock object and needs no deletion.
	HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
	HPEN bluePen = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 255));

	Case("dc/defaults");
	{
		// Nothing is selected or set yet, so the queries down to GetTextAlign see the DC's initial
		// state. They have to stay ahead of the setters below.
		HDC dc = ::CreateCompatibleDC(NULL);
		Fact("GetObjectType", (long)::GetObjectType(dc));
		BITMAP bm{};
		::GetObjectA(::GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm);
		Fact("default bitmap", Format("%ldx%ld %d bpp", (long)bm.bmWidth, (long)bm.bmHeight, (int)bm.bmBitsPixel));
		Fact("default pen", Object(::GetCurrentObject(dc, OBJ_PEN)));
		Fact("default brush", Object(::GetCurrentObject(dc, OBJ_BRUSH)));
		Fact("default font", Object(::GetCurrentObject(dc, OBJ_FONT)));
		Fact("GetTextColor", Colour(::GetTextColor(dc)));
		Fact("GetBkColor", Colour(::GetBkColor(dc)));
		Fact("GetBkMode", (long)::GetBkMode(dc));
		Fact("GetTextAlign", (long)::GetTextAlign(dc));
		// The three setters answer the value they replace. These lines therefore log the defaults
		// a second time, and the new values show only in later queries.
		Fact("SetBkMode(TRANSPARENT)", (long)::SetBkMode(dc, TRANSPARENT));
		Fact("SetTextColor(red)", Colour(::SetTextColor(dc, RGB(255, 0, 0))));
		Fact("SetBkColor(blue)", Colour(::SetBkColor(dc, RGB(0, 0, 255))));
		// SaveDC answers the level it saved, counting from 1. Level 1 holds red text and level 2,
		// saved after the next call, holds green.
		Fact("SaveDC", (long)::SaveDC(dc));
		::SetTextColor(dc, RGB(0, 255, 0));
		Fact("SaveDC again", (long)::SaveDC(dc));
		// -1 pops the newest level, which was saved with green already set, so the text colour
		// stays 0x00FF00.
		Fact("RestoreDC(-1)", Bool(::RestoreDC(dc, -1)));
		Fact("GetTextColor after RestoreDC(-1)", Colour(::GetTextColor(dc)));
		// Level 1 brings back red, 0x0000FF, and leaves no saved level, so the 5 tried next names
		// a level that does not exist.
		Fact("RestoreDC(1)", Bool(::RestoreDC(dc, 1)));
		Fact("GetTextColor after RestoreDC(1)", Colour(::GetTextColor(dc)));
		Fact("RestoreDC(5)", Bool(::RestoreDC(dc, 5)));
		Fact("GetDeviceCaps(PLANES)", (long)::GetDeviceCaps(dc, PLANES));
		::DeleteDC(dc);
	}

	Case("pixel/set-get");
	{
		Canvas c;
		Fact("SetPixel(3,4,red)", Colour(::SetPixel(c.dc, 3, 4, RGB(255, 0, 0))));
		Fact("GetPixel(3,4)", Colour(::GetPixel(c.dc, 3, 4)));
		// SetPixel answers a colour, or CLR_INVALID when nothing could be set, so points just past
		// an edge are told apart by the answer as well as by the logged pixels.
		Fact("SetPixel(-1,0)", Colour(::SetPixel(c.dc, -1, 0, RGB(255, 0, 0))));
		Fact("SetPixel(16,0)", Colour(::SetPixel(c.dc, 16, 0, RGB(255, 0, 0))));
		Fact("GetPixel(-1,0)", Colour(::GetPixel(c.dc, -1, 0)));
		Fact("GetPixel(0,16)", Colour(::GetPixel(c.dc, 0, 16)));
		// SetPixelV answers a BOOL and not the colour, so it is logged through Bool, once for a
		// plain point and once for one far to the right.
		Fact("SetPixelV(5,5,blue)", Bool(::SetPixelV(c.dc, 5, 5, RGB(0, 0, 255))));
		Fact("SetPixelV(20,5)", Bool(::SetPixelV(c.dc, 20, 5, RGB(0, 0, 255))));
		c.Log("pixels");
	}

	Case("pixel/outside-clip");
	{
		Canvas c;
		::IntersectClipRect(c.dc, 0, 0, 8, 8);
		// The clip leaves columns and rows 0 to 7. (10,10) is refused for the clip alone, which
		// separates this from the off-surface points of the case before; (2,2) is the control.
		Fact("SetPixel(10,10) outside the clip", Colour(::SetPixel(c.dc, 10, 10, RGB(255, 0, 0))));
		Fact("SetPixelV(10,10) outside the clip", Bool(::SetPixelV(c.dc, 10, 10, RGB(255, 0, 0))));
		Fact("GetPixel(10,10) outside the clip", Colour(::GetPixel(c.dc, 10, 10)));
		Fact("SetPixel(2,2) inside the clip", Colour(::SetPixel(c.dc, 2, 2, RGB(255, 0, 0))));
		c.Log("pixels");
	}

	Case("pixel/window-origin");
	{
		Canvas c;
		POINT old;
		// A device point is the logical point minus the window origin plus the viewport origin.
		// With window origin (2,3), logical (2,3) lands on device (0,0); once the viewport origin
		// is (4,0) the same point lands on (4,0), so the log should hold two dots.
		Fact("SetWindowOrgEx", Bool(::SetWindowOrgEx(c.dc, 2, 3, &old)));
		Fact("old origin", Format("(%ld,%ld)", (long)old.x, (long)old.y));
		::SetPixel(c.dc, 2, 3, RGB(0, 0, 0));
		Fact("GetPixel(2,3)", Colour(::GetPixel(c.dc, 2, 3)));
		::SetViewportOrgEx(c.dc, 4, 0, NULL);
		::SetPixel(c.dc, 2, 3, RGB(255, 0, 0));
		c.Log("pixels");
	}

	Case("fill/rect");
	{
		Canvas c;
		// Right and bottom are exclusive: this covers columns 2 to 5 and rows 3 to 4.
		RECT r{2, 3, 6, 5};
		Fact("FillRect", (long)::FillRect(c.dc, &r, red));
		// Both directions are turned round here; fill/inverted-one-way tries each alone. Black
		// keeps whatever is painted apart from the red fill.
		RECT inverted{12, 12, 9, 9};
		Fact("FillRect inverted", (long)::FillRect(c.dc, &inverted, black));
		// FillRect also takes a system colour index plus one in place of a brush; the one added
		// keeps index 0 from looking like a NULL handle.
		RECT sys{8, 1, 10, 2};
		Fact("FillRect with COLOR_WINDOWTEXT + 1",
		     (long)::FillRect(c.dc, &sys, (HBRUSH)(INT_PTR)(COLOR_WINDOWTEXT + 1)));
		c.Log("pixels");
	}

	Case("fill/frame-rect");
	{
		Canvas c;
		// The frame is one pixel wide and lies inside the rectangle, on columns 1 to 5 and rows 1
		// to 4, leaving columns 2 to 4 of rows 2 and 3 alone.
		RECT r{1, 1, 6, 5};
		Fact("FrameRect", (long)::FrameRect(c.dc, &r, black));
		c.Log("pixels");
	}

	Case("fill/patblt");
	{
		Canvas c;
		::SelectObject(c.dc, red);
		// PATCOPY paints with the selected brush, hence the red one selected first. BLACKNESS
		// ignores the brush, and DSTINVERT flips what is already in row 0.
		Fact("PatBlt PATCOPY", Bool(::PatBlt(c.dc, 1, 1, 4, 2, PATCOPY)));
		Fact("PatBlt BLACKNESS", Bool(::PatBlt(c.dc, 6, 1, 3, 2, BLACKNESS)));
		Fact("PatBlt DSTINVERT", Bool(::PatBlt(c.dc, 0, 0, 8, 1, DSTINVERT)));
		// Negative extents run left and up from (12,8). The log shows which pixels along the edges
		// belong to the area.
		Fact("PatBlt negative size", Bool(::PatBlt(c.dc, 12, 8, -3, -2, PATCOPY)));
		c.Log("pixels");
	}

	Case("shape/rectangle");
	{
		Canvas c;
		::SelectObject(c.dc, red);
		::SelectObject(c.dc, bluePen);
		// The pen draws on the outermost pixels inside the box: blue on the rim of columns 1 to 6
		// and rows 1 to 4, red in columns 2 to 5 of rows 2 and 3.
		Fact("Rectangle", Bool(::Rectangle(c.dc, 1, 1, 7, 5)));
		::SelectObject(c.dc, ::GetStockObject(NULL_PEN));
		// With a null pen the filled area is one pixel smaller each way, so columns 8 to 12 and
		// rows 1 to 3 turn red, not 8 to 13 and 1 to 4.
		Fact("Rectangle without a pen", Bool(::Rectangle(c.dc, 8, 1, 14, 5)));
		::SelectObject(c.dc, ::GetStockObject(NULL_BRUSH));
		::SelectObject(c.dc, bluePen);
		Fact("Rectangle without a brush", Bool(::Rectangle(c.dc, 1, 7, 7, 11)));
		::SelectObject(c.dc, black);
		// The brush is black and the pen blue so that the colour of the single pixel tells which
		// of them painted it.
		Fact("Rectangle 1 x 1", Bool(::Rectangle(c.dc, 9, 8, 10, 9)));
		::SelectObject(c.dc, ::GetStockObject(BLACK_PEN));
		// The stock pen selected just above takes bluePen out of this DC; a pen that is still
		// selected somewhere cannot be deleted at the end of main.
		c.Log("pixels");
	}

	Case("shape/ellipse");
	{
		Canvas c;
		::SelectObject(c.dc, red);
		::SelectObject(c.dc, bluePen);
		Fact("Ellipse", Bool(::Ellipse(c.dc, 1, 1, 11, 8)));
		::SelectObject(c.dc, ::GetStockObject(NULL_PEN));
		// Without the outline only the brush paints, so the log shows how far the fill alone
		// reaches into its 6 x 6 box.
		Fact("Ellipse without a pen", Bool(::Ellipse(c.dc, 3, 9, 9, 15)));
		::SelectObject(c.dc, ::GetStockObject(BLACK_PEN));
		c.Log("pixels");
	}

	Case("shape/ellipse-empty");
	{
		Canvas c;
		::SelectObject(c.dc, black);
		// The first box has no width at all, the second is a single pixel: the two smallest steps
		// at which an ellipse may vanish.
		Fact("Ellipse(4,4,4,8)", Bool(::Ellipse(c.dc, 4, 4, 4, 8)));
		Fact("Ellipse(6,6,7,7)", Bool(::Ellipse(c.dc, 6, 6, 7, 7)));
		c.Log("pixels");
	}

	Case("blit/rops");
	{
		// The source is black in columns 0 to 7 and the destination gets a red band in rows 4 to
		// 7, so each operation meets black and untouched source over red and untouched destination
		// in one picture.
		Canvas src, c;
		RECT half{0, 0, 8, 16};
		::FillRect(src.dc, &half, black);
		RECT band{0, 4, 16, 8};
		const struct
		{
			DWORD rop;
			const char* name;
		} kRops[] = {{SRCCOPY, "SRCCOPY"},
		             {SRCAND, "SRCAND"},
		             {SRCPAINT, "SRCPAINT"},
		             {SRCINVERT, "SRCINVERT"},
		             {NOTSRCCOPY, "NOTSRCCOPY"}};
		for (const auto& r : kRops)
		{
			// Most of these operations read the destination, so it is cleared and the band
			// repainted each round. Over the black half, SRCAND gives black, SRCPAINT and
			// SRCINVERT keep the destination, and NOTSRCCOPY gives white.
			c.Clear();
			::FillRect(c.dc, &band, red);
			Fact(std::string("BitBlt ") + r.name, Bool(::BitBlt(c.dc, 0, 0, 16, 12, src.dc, 0, 0, r.rop)));
			c.Log(r.name);
		}
	}

	Case("blit/clipped-source");
	{
		Canvas src, c;
		::SetPixel(src.dc, 0, 0, RGB(0, 0, 0));
		::SetPixel(src.dc, 15, 15, RGB(0, 0, 255));
		// Source (0,0) maps to (6,6), so the black marker belongs there; destination pixels left
		// of column 6 or above row 6 have no source pixel.
		Fact("BitBlt from outside the source", Bool(::BitBlt(c.dc, 2, 2, 8, 8, src.dc, -4, -4, SRCCOPY)));
		// The shift is +2 each way, so the blue marker at (15,15) maps to (17,17) and shows only
		// on a surface that reaches that far.
		Fact("BitBlt to outside the destination", Bool(::BitBlt(c.dc, 10, 10, 10, 10, src.dc, 8, 8, SRCCOPY)));
		c.Log("pixels");
	}

	// Between a black-and-white bitmap and a colour one: the DC's text and background colours.
	Case("blit/mono-to-colour");
	{
		HDC mono = ::CreateCompatibleDC(NULL);
		// Created without bits, so its contents are undefined until the two PatBlt calls set every
		// pixel: columns 0 to 3 black, 4 to 7 white.
		HBITMAP mbmp = ::CreateBitmap(8, 2, 1, 1, NULL);
		HGDIOBJ old = ::SelectObject(mono, mbmp);
		::PatBlt(mono, 0, 0, 8, 2, WHITENESS);
		::PatBlt(mono, 0, 0, 4, 2, BLACKNESS);
		Canvas c;
		::SetTextColor(c.dc, RGB(255, 0, 0));
		::SetBkColor(c.dc, RGB(0, 0, 255));
		::BitBlt(c.dc, 0, 0, 8, 2, mono, 0, 0, SRCCOPY);
		// Black source bits take the text colour and white ones the background colour of the
		// destination DC: columns 0 to 3 come out red, 4 to 7 blue.
		c.Log("pixels");
		::SelectObject(mono, old);
		::DeleteObject(mbmp);
		::DeleteDC(mono);
	}

	Case("blit/colour-to-mono");
	{
		Canvas c;
		::SetPixel(c.dc, 0, 0, RGB(255, 0, 0));
		::SetPixel(c.dc, 1, 0, RGB(0, 0, 255));
		::SetPixel(c.dc, 2, 0, RGB(0, 0, 0));
		::SetBkColor(c.dc, RGB(255, 0, 0));
		HDC mono = ::CreateCompatibleDC(NULL);
		HBITMAP mbmp = ::CreateBitmap(4, 1, 1, 1, NULL);
		HGDIOBJ old = ::SelectObject(mono, mbmp);
		::BitBlt(mono, 0, 0, 4, 1, c.dc, 0, 0, SRCCOPY);
		std::string row;
		for (int x = 0; x < 4; ++x)
			row += Canvas::Letter(::GetPixel(mono, x, 0));
		Fact("mono pixels (background red)", row);
		::SelectObject(mono, old);
		::DeleteObject(mbmp);
		::DeleteDC(mono);
	}

	Case("objects/select");
	{
		Canvas c;
		HBRUSH b = ::CreateSolidBrush(RGB(0, 255, 0));
		NameObject(b, "green");
		NameObject(red, "red");
		// SelectObject answers the object it replaces, so this logs the brush the canvas had, and
		// the next line logs green, which is then free to be deleted.
		Fact("SelectObject(green)", Object(::SelectObject(c.dc, b)));
		Fact("SelectObject(red)", Object(::SelectObject(c.dc, red)));
		Fact("DeleteObject(green), not selected", Bool(::DeleteObject(b)));
		// A second brush, as b is gone. It is deleted while selected, and its type is asked before
		// and after black replaces it, to show whether the deletion was refused, delayed or done
		// at once.
		HBRUSH sel = ::CreateSolidBrush(RGB(0, 255, 0));
		::SelectObject(c.dc, sel);
		Fact("DeleteObject of the selected brush", Bool(::DeleteObject(sel)));
		Fact("GetObjectType of it", (long)::GetObjectType(sel));
		::SelectObject(c.dc, black);
		Fact("GetObjectType of it deselected", (long)::GetObjectType(sel));
		::DeleteObject(sel);
		Fact("DeleteObject of a stock object", Bool(::DeleteObject(::GetStockObject(WHITE_BRUSH))));
		Fact("stock brush still usable", Object(::GetStockObject(WHITE_BRUSH)));
		Fact("DeleteObject(NULL)", Bool(::DeleteObject(NULL)));
		HRGN rgn = ::CreateRectRgn(0, 0, 4, 4);
		// For a region SelectObject answers a complexity code and not a handle, hence the cast.
		// The DC takes a copy, so rgn is still the caller's to delete.
		Fact("SelectObject of a region", RegionType((int)(INT_PTR)::SelectObject(c.dc, rgn)));
		::DeleteObject(rgn);
	}

	Case("objects/bitmap-in-two-dcs");
	{
		HDC screen = ::GetDC(NULL);
		HDC a = ::CreateCompatibleDC(screen), b = ::CreateCompatibleDC(screen);
		HBITMAP bmp = ::CreateCompatibleBitmap(screen, 4, 4);
		::ReleaseDC(NULL, screen);
		HGDIOBJ oldA = ::SelectObject(a, bmp);
		Fact("first SelectObject", Bool(oldA != NULL));
		// A bitmap can be in only one DC at a time, so this call should fail and leave b as it
		// was; only a needs its old bitmap put back before the deletion.
		HGDIOBJ oldB = ::SelectObject(b, bmp);
		Fact("second SelectObject", Object(oldB));
		::SelectObject(a, oldA);
		::DeleteObject(bmp);
		::DeleteDC(a);
		::DeleteDC(b);
	}

	Case("bitmap/compatible");
	{
		HDC mem = ::CreateCompatibleDC(NULL);
		// A new memory DC holds a monochrome bitmap, and compatibility follows that bitmap, so
		// this gives 1 bpp. The colour bitmap below is made from the screen DC for that reason.
		HBITMAP mono = ::CreateCompatibleBitmap(mem, 4, 4);
		BITMAP bm{};
		::GetObjectA(mono, sizeof bm, &bm);
		Fact("CreateCompatibleBitmap of a new memory DC", Format("%d bpp", (int)bm.bmBitsPixel));
		HBITMAP zero = ::CreateCompatibleBitmap(mem, 0, 0);
		Fact("CreateCompatibleBitmap 0 x 0", Object(zero));
		::DeleteObject(zero);
		::DeleteObject(mono);
		::DeleteDC(mem);
		HDC screen = ::GetDC(NULL);
		HBITMAP colour = ::CreateCompatibleBitmap(screen, 4, 4);
		::GetObjectA(colour, sizeof bm, &bm);
		Fact("CreateCompatibleBitmap of the screen",
		     Format("%d bpp, %ld bytes a row", (int)bm.bmBitsPixel, (long)bm.bmWidthBytes));
		Fact("GetDeviceCaps(screen, BITSPIXEL)", (long)::GetDeviceCaps(screen, BITSPIXEL));
		::ReleaseDC(NULL, screen);
		::DeleteObject(colour);
	}

	// Rectangles turned round in one direction only, and PatBlt with one negative extent.
	Case("fill/inverted-one-way");
	{
		Canvas c;
		// Only top and bottom are swapped here, and only left and right in the next rectangle, so
		// a check of just one direction shows up.
		RECT rows{2, 4, 6, 2};
		Fact("FillRect bottom above top", (long)::FillRect(c.dc, &rows, black));
		RECT cols{12, 6, 9, 8};
		Fact("FillRect right left of left", (long)::FillRect(c.dc, &cols, black));
		::SelectObject(c.dc, red);
		Fact("PatBlt negative width", Bool(::PatBlt(c.dc, 4, 10, -3, 2, PATCOPY)));
		Fact("PatBlt negative height", Bool(::PatBlt(c.dc, 10, 13, 3, -2, PATCOPY)));
		Fact("PatBlt zero width", Bool(::PatBlt(c.dc, 14, 10, 0, 3, PATCOPY)));
		c.Log("pixels");
	}

	// Boxes too small for a frame and an inside, with a pen and a brush.
	Case("shape/rectangle-small");
	{
		Canvas c;
		::SelectObject(c.dc, red);
		::SelectObject(c.dc, bluePen);
		// A box needs three pixels each way to have an inside: 3 x 3 leaves one red pixel at
		// (2,8), the smaller ones are all pen. The last box has both pairs swapped and stands for
		// the pixel (6,7).
		const struct
		{
			RECT box;
			const char* name;
		} kBoxes[] = {{{1, 1, 2, 2}, "1 x 1"},
		              {{3, 1, 5, 3}, "2 x 2"},
		              {{6, 1, 7, 5}, "1 x 4"},
		              {{8, 1, 12, 2}, "4 x 1"},
		              {{13, 1, 15, 2}, "2 x 1"},
		              {{1, 7, 4, 10}, "3 x 3"},
		              {{7, 8, 6, 7}, "1 x 1 given right to left and bottom up"}};
		for (const auto& k : kBoxes)
			Fact(std::string("Rectangle ") + k.name,
			     Bool(::Rectangle(c.dc, k.box.left, k.box.top, k.box.right, k.box.bottom)));
		::SelectObject(c.dc, ::GetStockObject(BLACK_PEN));
		c.Log("pixels");
	}

	::DeleteObject(red);
	::DeleteObject(bluePen);
	// Finish sets the flag the watchdog polls and answers 0 whatever was logged; the facts are not
	// judged here.
	return Finish();
}
