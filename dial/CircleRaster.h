// The dial's circle rasterisers: one-pixel circles, shaded from upper left to lower right or in
// one colour, set pixel by pixel in the device context's logical coordinates. Nothing is clipped
// or checked here; what falls outside the target is dropped by the system.
#ifndef KOLVANE_CIRCLERASTER_H
#define KOLVANE_CIRCLERASTER_H

#include <afxwin.h>

#include "ShadeColor.h"

void DrawShadedCircle(CDC* pDC, int x, int y, int nRadius, COLORREF crUpperLeft, COLORREF crLowerRight);

// With bDotted only every other step of the walk is drawn, starting with the first.
void DrawDottedCircle(CDC* pDC, int x, int y, int nRadius, COLORREF cr, BOOL bDotted);

#endif
