// The pixels of a shaded circle around (0, 0), in the order they are set, with a small cache:
// painting draws the same few circles in the same system colours over and over.
#ifndef KOLVANE_SHADEDCIRCLE_H
#define KOLVANE_SHADEDCIRCLE_H

#include <windows.h>

#include <math.h>
#include <stddef.h>

#include <vector>

struct ShadedPixel
{
	int dx;
	int dy;
	COLORREF cr;
};

// The eight pixels of the walk's step (x, y), in the order they are set, each with the direction
// whose colour it takes.
template <class Set> void ShadedCircleStep(long long x, long long y, Set set)
{
	const double kHalfPi = 1.570796327;
	const double kPiRounded = 3.141592654;
	double a = atan2((double)y, (double)x);
	set(+x, +y, a);
	set(+y, +x, kHalfPi - a);
	set(-y, +x, a + kHalfPi);
	set(-x, +y, kPiRounded - a);
	set(-x, -y, a - kPiRounded);
	set(-y, -x, -kHalfPi - a);
	set(+y, -x, a - kHalfPi);
	set(+x, -y, -a);
}

// Computes the pixels by the rule, every time.
void ComputeShadedCircle(int nRadius, COLORREF crUpperLeft, COLORREF crLowerRight, std::vector<ShadedPixel>& pixels);

// The most the cache holds, in bytes of pixels; a circle that would take more than a quarter of
// it is never kept.
const size_t kShadedCircleCacheBytes = 1024 * 1024;

// The same pixels, from the cache when this radius and colour pair were drawn lately. The pointer
// stays valid until the next call. NULL for a circle too large to keep, or when there is no
// memory for it: the caller then draws it without the cache.
const std::vector<ShadedPixel>* CachedShadedCircle(int nRadius, COLORREF crUpperLeft, COLORREF crLowerRight);

// What the cache holds now, in bytes of pixels.
size_t ShadedCircleCacheBytes();

#endif
