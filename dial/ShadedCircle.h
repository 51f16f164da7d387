// The pixels of a shaded circle around (0, 0), in the order they are set, with a small cache:
// painting draws the same few circles in the same system colours over and over.
#ifndef KOLVANE_SHADEDCIRCLE_H
#define KOLVANE_SHADEDCIRCLE_H

#include <windows.h>

#include <vector>

struct ShadedPixel
{
	int dx;
	int dy;
	COLORREF cr;
};

// Computes the pixels by the rule, every time.
void ComputeShadedCircle(int nRadius, COLORREF crUpperLeft, COLORREF crLowerRight,
	std::vector<ShadedPixel>& pixels);

// The same pixels, from the cache when this radius and colour pair were drawn lately. The
// reference stays valid until the next call.
const std::vector<ShadedPixel>& CachedShadedCircle(int nRadius, COLORREF crUpperLeft,
	COLORREF crLowerRight);

#endif
