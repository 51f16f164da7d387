#include "CircleRaster.h"

#include "CircleWalk.h"
#include "ShadedCircle.h"

void DrawShadedCircle(CDC* pDC, int x, int y, int nRadius, COLORREF crUpperLeft,
	COLORREF crLowerRight)
{
	HDC hDC = pDC->m_hDC;
	for (const ShadedPixel& px : CachedShadedCircle(nRadius, crUpperLeft, crLowerRight))
		::SetPixelV(hDC, x + px.dx, y + px.dy, px.cr);
}

void DrawDottedCircle(CDC* pDC, int x, int y, int nRadius, COLORREF cr, BOOL bDotted)
{
	HDC hDC = pDC->m_hDC;
	bool bDraw = true;
	WalkCircle(nRadius, [&](int dx, int dy) {
		if (bDraw)
		{
			::SetPixelV(hDC, x + dx, y + dy, cr);
			::SetPixelV(hDC, x + dy, y + dx, cr);
			::SetPixelV(hDC, x - dy, y + dx, cr);
			::SetPixelV(hDC, x - dx, y + dy, cr);
			::SetPixelV(hDC, x - dx, y - dy, cr);
			::SetPixelV(hDC, x - dy, y - dx, cr);
			::SetPixelV(hDC, x + dy, y - dx, cr);
			::SetPixelV(hDC, x + dx, y - dy, cr);
		}
		// The walk advances on every step; a dotted circle draws every other one.
		if (bDotted)
			bDraw = !bDraw;
	});
}
