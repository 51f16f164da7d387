// The integer midpoint walk shared by the circle rasterisers: one eighth of the circle, from the
// rightmost point down to the diagonal, each step mirrored into all eight octants by the caller.
#ifndef KOLVANE_CIRCLEWALK_H
#define KOLVANE_CIRCLEWALK_H

// Calls step(x, y) for every step of the walk. The first step is always made, so a radius of 0
// or less gives exactly one step. The decision value is kept in 64 bits so that no radius
// overflows it.
template <class Step>
void WalkCircle(int nRadius, Step step)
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

#endif
