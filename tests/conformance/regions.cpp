// Regions: creation, the combinations, offsets, boxes, hit tests, equality and filling, and the
// clip regions of a DC.
#include "canvas.h"

using namespace probe;

namespace {

void Box(const std::string& what, HRGN rgn)
{
	RECT r;
	// The answer is the region's kind, and the box arrives through r. The region must exist, since
	// r is printed whatever the call answers.
	int type = ::GetRgnBox(rgn, &r);
	Fact(what, RegionType(type) + " " + RectText(r));
}

// The pixels of the region, filled black.
void Pixels(const std::string& what, HRGN rgn)
{
	// A canvas of its own for each call, so one fill cannot show up in the next log.
	Canvas c;
	::FillRgn(c.dc, rgn, (HBRUSH)::GetStockObject(BLACK_BRUSH));
	c.Log(what);
}

} // namespace

int main()
{
	Start("regions");

	Case("rect/create");
	// Kept beyond this case: combine/invalid borrows it as a source and offset moves it.
	HRGN r = ::CreateRectRgn(2, 3, 9, 7);
	Box("box", r);
	// Left and top edges belong to a region, right and bottom do not: (2,3) and (8,6) are the
	// extreme corners inside, the other three lie one step outside.
	const POINT kPoints[] = {{2, 3}, {8, 6}, {9, 6}, {8, 7}, {1, 3}};
	for (POINT p : kPoints)
		Fact(Format("PtInRegion(%ld,%ld)", (long)p.x, (long)p.y), Bool(::PtInRegion(r, p.x, p.y)));
	Pixels("fill", r);

	Case("rect/inverted");
	// The corners of r in the opposite order; they are sorted on creation, so the box should again
	// be (2,3) to (9,7).
	HRGN inv = ::CreateRectRgn(9, 7, 2, 3);
	Box("box", inv);

	Case("rect/empty");
	HRGN empty = ::CreateRectRgn(5, 5, 5, 10);
	Box("box", empty);
	Fact("PtInRegion(5,5)", Bool(::PtInRegion(empty, 5, 5)));

	Case("combine");
	const struct
	{
		int mode;
		const char* name;
	} kModes[] = {
		{RGN_AND, "RGN_AND"}, {RGN_OR, "RGN_OR"}, {RGN_XOR, "RGN_XOR"}, {RGN_DIFF, "RGN_DIFF"}, {RGN_COPY, "RGN_COPY"}};
	for (const auto& m : kModes)
	{
		Case(std::string("combine/") + m.name);
		// The two overlap in (5,4) to (9,8), which is the box for RGN_AND. RGN_OR and RGN_XOR span
		// (1,1) to (13,12), and RGN_DIFF keeps the box of a, as only a corner is cut off. dst must
		// already exist, so it starts empty.
		HRGN a = ::CreateRectRgn(1, 1, 9, 8), b = ::CreateRectRgn(5, 4, 13, 12), dst = ::CreateRectRgn(0, 0, 0, 0);
		// RGN_COPY uses the first source only, so a simply fills the second place.
		Fact("CombineRgn", RegionType(::CombineRgn(dst, a, m.mode == RGN_COPY ? a : b, m.mode)));
		Box("box", dst);
		Pixels("fill", dst);
		::DeleteObject(a), ::DeleteObject(b), ::DeleteObject(dst);
	}

	Case("combine/and-disjoint");
	{
		HRGN a = ::CreateRectRgn(0, 0, 4, 4), b = ::CreateRectRgn(6, 6, 9, 9), dst = ::CreateRectRgn(0, 0, 0, 0);
		Fact("CombineRgn", RegionType(::CombineRgn(dst, a, b, RGN_AND)));
		Box("box", dst);
		::DeleteObject(a), ::DeleteObject(b), ::DeleteObject(dst);
	}

	Case("combine/or-adjacent");
	{
		// The squares share the edge x = 4 without overlapping; joined they form one plain
		// rectangle, (0,0) to (8,4).
		HRGN a = ::CreateRectRgn(0, 0, 4, 4), b = ::CreateRectRgn(4, 0, 8, 4), dst = ::CreateRectRgn(0, 0, 0, 0);
		Fact("CombineRgn", RegionType(::CombineRgn(dst, a, b, RGN_OR)));
		Box("box", dst);
		::DeleteObject(a), ::DeleteObject(b), ::DeleteObject(dst);
	}

	Case("combine/into-source");
	{
		HRGN a = ::CreateRectRgn(0, 0, 4, 4), b = ::CreateRectRgn(2, 2, 8, 8);
		// The destination is also a source, so a must be read before it is overwritten. The joined
		// box is (0,0) to (8,8).
		Fact("CombineRgn", RegionType(::CombineRgn(a, a, b, RGN_OR)));
		Box("box", a);
		::DeleteObject(a), ::DeleteObject(b);
	}

	Case("combine/invalid");
	{
		HRGN a = ::CreateRectRgn(0, 0, 4, 4), dst = ::CreateRectRgn(0, 0, 0, 0);
		// Both sources and the destination are valid, which leaves the mode as the only reason to
		// fail.
		Fact("CombineRgn with mode 99", RegionType(::CombineRgn(dst, a, r, 99)));
		::DeleteObject(a), ::DeleteObject(dst);
	}

	Case("offset");
	// Moves r itself, from (2,3)-(9,7) to (5,1)-(12,5).
	Fact("OffsetRgn", RegionType(::OffsetRgn(r, 3, -2)));
	Box("box", r);
	Fact("OffsetRgn empty", RegionType(::OffsetRgn(empty, 3, 3)));

	Case("ellipse/boxes");
	const int kSizes[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {8, 5}, {12, 12}};
	for (const auto& s : kSizes)
	{
		HRGN e = ::CreateEllipticRgn(0, 0, s[0], s[1]);
		Box(Format("CreateEllipticRgn(0,0,%d,%d)", s[0], s[1]), e);
		::DeleteObject(e);
	}

	Case("ellipse/pixels-12");
	// Stays alive as the reference that the inverted, indirect and equal cases compare with.
	HRGN e12 = ::CreateEllipticRgn(0, 0, 12, 12);
	Pixels("fill", e12);

	Case("ellipse/inverted");
	HRGN einv = ::CreateEllipticRgn(12, 12, 0, 0);
	Box("box", einv);
	Fact("EqualRgn with the upright one", Bool(::EqualRgn(einv, e12)));

	Case("ellipse/indirect");
	// Used again in clip/select as the rectangle to fill.
	RECT er{0, 0, 12, 12};
	HRGN eind = ::CreateEllipticRgnIndirect(&er);
	Fact("EqualRgn with CreateEllipticRgn", Bool(::EqualRgn(eind, e12)));

	// The same pixels built another way: EqualRgn compares size and shape.
	Case("equal");
	{
		HRGN a = ::CreateRectRgn(0, 0, 4, 4), b = ::CreateRectRgn(0, 0, 4, 4);
		Fact("EqualRgn of equal rectangles", Bool(::EqualRgn(a, b)));
		HRGN left = ::CreateRectRgn(0, 0, 2, 4), right = ::CreateRectRgn(2, 0, 4, 4),
			 joined = ::CreateRectRgn(0, 0, 0, 0);
		::CombineRgn(joined, left, right, RGN_OR);
		Fact("EqualRgn of a rectangle and its two halves joined", Bool(::EqualRgn(a, joined)));
		// Both must exist before CombineRgn can write to them, so they start as empty regions.
		HRGN copy = ::CreateRectRgn(0, 0, 0, 0), rebuilt = ::CreateRectRgn(0, 0, 0, 0);
		::CombineRgn(copy, e12, NULL, RGN_COPY);
		Fact("EqualRgn of an ellipse and its copy", Bool(::EqualRgn(copy, e12)));
		// Row by row, as a union of one-row rectangles.
		for (int y = 0; y < 12; ++y)
			for (int x = 0; x < 12; ++x)
				if (::PtInRegion(e12, x, y))
				{
					// rebuilt takes over the pixel's area, so the one-pixel region can go at once
					// and the loops hold no more than one of them.
					HRGN px = ::CreateRectRgn(x, y, x + 1, y + 1);
					::CombineRgn(rebuilt, rebuilt, px, RGN_OR);
					::DeleteObject(px);
				}
		Fact("EqualRgn of an ellipse and its pixels joined", Bool(::EqualRgn(rebuilt, e12)));
		Fact("EqualRgn of different rectangles", Bool(::EqualRgn(a, left)));
		Fact("EqualRgn of two empty regions", Bool(::EqualRgn(empty, ::CreateRectRgn(7, 7, 7, 7))));
		::DeleteObject(a), ::DeleteObject(b), ::DeleteObject(left), ::DeleteObject(right), ::DeleteObject(joined);
		::DeleteObject(copy), ::DeleteObject(rebuilt);
	}

	Case("clip/select");
	{
		Canvas c;
		Fact("GetClipBox without a clip", ClipBox(c.dc));
		HRGN clip = ::CreateRectRgn(4, 4, 10, 10);
		Fact("SelectClipRgn", RegionType(::SelectClipRgn(c.dc, clip)));
		::OffsetRgn(clip, 20, 20); // the DC keeps a copy
		Fact("GetClipBox", ClipBox(c.dc));
		// (4,4)-(10,10) cut with (6,0)-(16,8) leaves (6,4)-(10,8), so the 12 x 12 fill below
		// reaches only columns 6 to 9 and rows 4 to 7.
		Fact("IntersectClipRect", RegionType(::IntersectClipRect(c.dc, 6, 0, 16, 8)));
		Fact("GetClipBox after IntersectClipRect", ClipBox(c.dc));
		::FillRect(c.dc, &er, (HBRUSH)::GetStockObject(BLACK_BRUSH));
		c.Log("fill through the clip");
		// Shares nothing with the current clip, so no pixel can be drawn until the NULL region on
		// the next line removes the clip.
		Fact("IntersectClipRect outside", RegionType(::IntersectClipRect(c.dc, 12, 12, 14, 14)));
		Fact("SelectClipRgn(NULL)", RegionType(::SelectClipRgn(c.dc, NULL)));
		Fact("GetClipBox after SelectClipRgn(NULL)", ClipBox(c.dc));
		HRGN e = ::CreateEllipticRgn(0, 0, 12, 12);
		Fact("SelectClipRgn(ellipse)", RegionType(::SelectClipRgn(c.dc, e)));
		::DeleteObject(e);
		::DeleteObject(clip);
	}

	Case("clip/window-origin");
	{
		// The clip is in device units; the window origin moves what is drawn, not the clip.
		Canvas c;
		HRGN clip = ::CreateRectRgn(0, 0, 8, 8);
		::SelectClipRgn(c.dc, clip);
		::SetWindowOrgEx(c.dc, 4, 4, NULL);
		// The box is answered in logical units: device (0,0)-(8,8) with window origin (4,4) reads
		// (4,4)-(12,12).
		Fact("GetClipBox", ClipBox(c.dc));
		// Lands on device -4 to 12 both ways, and the clip then cuts it to columns and rows 0 to
		// 7.
		RECT fill{0, 0, 16, 16};
		::FillRect(c.dc, &fill, (HBRUSH)::GetStockObject(BLACK_BRUSH));
		c.Log("fill");
		::DeleteObject(clip);
	}

	Case("fill/offset-region");
	{
		// Moved before it is filled, so the black square belongs at columns 5 to 7 and rows 6 to
		// 8.
		HRGN o = ::CreateRectRgn(0, 0, 3, 3);
		::OffsetRgn(o, 5, 6);
		Pixels("fill", o);
		::DeleteObject(o);
	}
	::DeleteObject(r), ::DeleteObject(inv), ::DeleteObject(empty), ::DeleteObject(e12), ::DeleteObject(einv),
		::DeleteObject(eind);
	return Finish();
}
