#include "CircleRaster.h"

#include <limits.h>

#include <algorithm>

#include "CircleWalk.h"
#include "ShadedCircle.h"

namespace {
// What the device context can show, relative to the circle's centre, all edges inclusive.
struct VisibleBox
{
	long long x0, x1, y0, y1;

	bool Contains(long long dx, long long dy) const { return x0 <= dx && dx <= x1 && y0 <= dy && dy <= y1; }
};

// FALSE when the device context shows nothing at all.
BOOL GetVisibleBox(HDC hDC, int x, int y, VisibleBox& box)
{
	RECT rc;
	int nKind = ::GetClipBox(hDC, &rc);
	if (nKind == ERROR || nKind == NULLREGION || rc.left >= rc.right || rc.top >= rc.bottom)
		return FALSE;
	box.x0 = (long long)rc.left - x;
	box.x1 = (long long)rc.right - 1 - x;
	box.y0 = (long long)rc.top - y;
	box.y1 = (long long)rc.bottom - 1 - y;
	return TRUE;
}

// Whether every pixel of the circle has int coordinates, so that the kept offsets can simply
// be added to the centre.
bool CircleFitsInt(int x, int y, int nRadius)
{
	long long m = nRadius < 0 ? -(long long)nRadius : nRadius;
	return (long long)x - m >= INT_MIN && (long long)x + m <= INT_MAX && (long long)y - m >= INT_MIN &&
	       (long long)y + m <= INT_MAX;
}

// The magnitudes of the values lo..hi, as an interval.
void MagnitudesOf(long long lo, long long hi, long long& first, long long& last)
{
	if (lo >= 0)
		first = lo, last = hi;
	else if (hi <= 0)
		first = -hi, last = -lo;
	else
		first = 0, last = std::max(-lo, hi);
}

// The steps of the walk that can set a pixel inside the box: no more than the box is wide or
// high, however large the circle. A step (x, y), y <= x, sets (+-x, +-y) and
// (+-y, +-x); for one of them to lie in the box, y and x must be magnitudes of its columns
// and rows, or of its rows and columns. So y is at least the smaller of the two least
// magnitudes and, being no more than x, at most the smaller of the two greatest.
template <class Step> void WalkVisibleSteps(int nRadius, const VisibleBox& box, Step step)
{
	long long a0, a1, b0, b1;
	MagnitudesOf(box.x0, box.x1, a0, a1);
	MagnitudesOf(box.y0, box.y1, b0, b1);
	WalkCircleSteps(nRadius, std::min(a0, b0), std::min(a1, b1), step);
}

// A circle too large to keep, or reaching past the ends of int: each pixel is worked out as
// it is set, and only where the device context can show it. A function of its own, so that
// the cached path's loop keeps the centre and the DC in registers.
void DrawUncachedShadedCircle(HDC hDC, int x, int y, int nRadius, COLORREF crUpperLeft, COLORREF crLowerRight)
{
	VisibleBox box;
	if (!GetVisibleBox(hDC, x, y, box))
		return;
	WalkVisibleSteps(nRadius, box, [&](long long sx, long long sy) {
		ShadedCircleStep(sx, sy, [&](long long dx, long long dy, double dDirection) {
			if (box.Contains(dx, dy))
				::SetPixelV(hDC, (int)(x + dx), (int)(y + dy), ShadeColor(dDirection, crUpperLeft, crLowerRight));
		});
	});
}
} // namespace

void DrawShadedCircle(CDC* pDC, int x, int y, int nRadius, COLORREF crUpperLeft, COLORREF crLowerRight)
{
	HDC hDC = pDC->m_hDC;
	const std::vector<ShadedPixel>* pPixels = NULL;
	if (CircleFitsInt(x, y, nRadius))
		pPixels = CachedShadedCircle(nRadius, crUpperLeft, crLowerRight);
	if (pPixels == NULL)
	{
		DrawUncachedShadedCircle(hDC, x, y, nRadius, crUpperLeft, crLowerRight);
		return;
	}
	for (const ShadedPixel& px : *pPixels)
		::SetPixelV(hDC, x + px.dx, y + px.dy, px.cr);
}

void DrawDottedCircle(CDC* pDC, int x, int y, int nRadius, COLORREF cr, BOOL bDotted)
{
	HDC hDC = pDC->m_hDC;
	VisibleBox box;
	if (!GetVisibleBox(hDC, x, y, box))
		return;
	WalkVisibleSteps(nRadius, box, [&](long long dx, long long dy) {
		// The walk advances on every step; a dotted circle draws every other one, from the first.
		if (bDotted && dy % 2 != 0)
			return;
		const long long kPoints[8][2] = {{dx, dy},   {dy, dx},   {-dy, dx}, {-dx, dy},
		                                 {-dx, -dy}, {-dy, -dx}, {dy, -dx}, {dx, -dy}};
		for (const auto& p : kPoints)
		{
			if (box.Contains(p[0], p[1]))
				::SetPixelV(hDC, (int)(x + p[0]), (int)(y + p[1]), cr);
		}
	});
}
