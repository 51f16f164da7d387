#include "ShadedCircle.h"

#include <math.h>

#include "CircleWalk.h"
#include "ShadeColor.h"

namespace
{
	const double kHalfPi = 1.570796327;
	const double kPiRounded = 3.141592654;

	struct CacheEntry
	{
		int nRadius;
		COLORREF crUpperLeft;
		COLORREF crLowerRight;
		std::vector<ShadedPixel> pixels;
	};

	// One paint draws at most six different circles; twice that keeps two looks warm.
	const size_t kCacheEntries = 12;
}

void ComputeShadedCircle(int nRadius, COLORREF crUpperLeft, COLORREF crLowerRight,
	std::vector<ShadedPixel>& pixels)
{
	pixels.clear();
	WalkCircle(nRadius, [&](int x, int y) {
		double a = atan2((double)y, (double)x);
		auto set = [&](int dx, int dy, double dDirection) {
			pixels.push_back(ShadedPixel{dx, dy, ShadeColor(dDirection, crUpperLeft, crLowerRight)});
		};
		set(+x, +y, a);
		set(+y, +x, kHalfPi - a);
		set(-y, +x, a + kHalfPi);
		set(-x, +y, kPiRounded - a);
		set(-x, -y, a - kPiRounded);
		set(-y, -x, -kHalfPi - a);
		set(+y, -x, a - kHalfPi);
		set(+x, -y, -a);
	});
}

const std::vector<ShadedPixel>& CachedShadedCircle(int nRadius, COLORREF crUpperLeft,
	COLORREF crLowerRight)
{
	static std::vector<CacheEntry> s_entries;
	static size_t s_nNext = 0;

	for (CacheEntry& entry : s_entries)
	{
		if (entry.nRadius == nRadius && entry.crUpperLeft == crUpperLeft &&
			entry.crLowerRight == crLowerRight)
			return entry.pixels;
	}

	CacheEntry* pEntry;
	if (s_entries.size() < kCacheEntries)
	{
		s_entries.push_back(CacheEntry{});
		pEntry = &s_entries.back();
	}
	else
	{
		pEntry = &s_entries[s_nNext];
		s_nNext = (s_nNext + 1) % kCacheEntries;
	}
	pEntry->nRadius = nRadius;
	pEntry->crUpperLeft = crUpperLeft;
	pEntry->crLowerRight = crLowerRight;
	ComputeShadedCircle(nRadius, crUpperLeft, crLowerRight, pEntry->pixels);
	return pEntry->pixels;
}
