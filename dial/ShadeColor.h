// The colour of one pixel of a shaded circle, from its direction as seen from the centre.
#ifndef KOLVANE_SHADECOLOR_H
#define KOLVANE_SHADECOLOR_H

#include <windows.h>

// dAngle in radians from the positive x axis towards the positive y axis (clockwise on the
// screen). crFirst dominates the upper left (pure at -2.356), crSecond the lower right.
COLORREF ShadeColor(double dAngle, COLORREF crFirst, COLORREF crSecond);

#endif
