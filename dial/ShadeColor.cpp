#include "ShadeColor.h"

#include <math.h>

COLORREF ShadeColor(double dAngle, COLORREF crFirst, COLORREF crSecond)
{
	// The constants are those the dial's look was tuned with; 6.293 is deliberately not 2 pi.
	double t = -2.356 - dAngle;
	if (t < -3.1415)
		t = t + 6.293;
	else if (t > 3.1415)
		t = 6.293 - t;

	double w = (cos(t) + 1) * 0.5;
	double w2 = 1.0 - w;

	int r = (int)(GetRValue(crFirst) * w + GetRValue(crSecond) * w2) & 0xFF;
	int g = (int)(GetGValue(crFirst) * w + GetGValue(crSecond) * w2) & 0xFF;
	int b = (int)(GetBValue(crFirst) * w + GetBValue(crSecond) * w2) & 0xFF;
	return (COLORREF)(r + g * 256 + b * 65536);
}
