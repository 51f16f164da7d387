// The integer midpoint walk shared by the circle rasterisers: one eighth of the circle, from the
// rightmost point down to the diagonal, each step mirrored into all eight octants by the caller.
#ifndef KOLVANE_CIRCLEWALK_H
#define KOLVANE_CIRCLEWALK_H

#include <math.h>

// Calls step(x, y) for every step of the walk. The first step is always made, so a radius of 0
// or less gives exactly one step. The decision value is kept in 64 bits so that no radius
// overflows it.
template <class Step> void WalkCircle(int nRadius, Step step)
{
	long long x = nRadius;
	long long y = 0;
	long long d = -(long long)nRadius;
	do
	{
		step((int)x, (int)y);
		d += 2 * y + 1;
		++y;
		if (d >= 0)
		{
			--x;
			d -= 2 * x;
		}
	} while (y <= x);
}

// The same walk, but only its steps with yFirst <= y <= yLast, without making the steps before
// them: step(x, y) gets 64-bit values, since -x of a negative radius may not fit an int. The walk
// keeps d = x * x - x + y * y - r * r, and x moves by at most one per step, so at its step y it
// stands at the largest x with x * x - x + y * y < r * r; step y exists while y <= x.
template <class Step> void WalkCircleSteps(int nRadius, long long yFirst, long long yLast, Step step)
{
	long long r = nRadius;
	if (r <= 0)
	{
		if (yFirst <= 0 && 0 <= yLast)
			step(r, 0LL);
		return;
	}
	long long y = yFirst > 0 ? yFirst : 0;
	if (y > r || y > yLast)
		return;
	long long rest = r * r - y * y; // the x of step y is the largest with x * x - x < rest
	long long x = (long long)((1 + sqrt(1 + 4.0 * (double)rest)) / 2);
	while (x > 0 && x * x - x >= rest)
		--x;
	while (x < r && (x + 1) * x < rest)
		++x;
	long long d = (x * x - x) - rest;
	while (y <= x && y <= yLast)
	{
		step(x, y);
		d += 2 * y + 1;
		++y;
		if (d >= 0)
		{
			--x;
			d -= 2 * x;
		}
	}
}

#endif
