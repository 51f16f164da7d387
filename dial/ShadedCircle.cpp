#include "ShadedCircle.h"

#include <new>

#include "CircleWalk.h"
#include "ShadeColor.h"

namespace {
struct CacheEntry
{
	int nRadius;
	COLORREF crUpperLeft;
	COLORREF crLowerRight;
	std::vector<ShadedPixel> pixels;
};

// One paint draws at most six different circles; twice that keeps two looks warm.
const size_t kCacheEntries = 12;

// Oldest first.
std::vector<CacheEntry> s_entries;
size_t s_nBytes = 0;

size_t BytesOf(const std::vector<ShadedPixel>& pixels)
{
	return pixels.capacity() * sizeof(ShadedPixel);
}

// No more than eight pixels a step, and the walk makes at most r / sqrt(2) + 2 steps. A
// negative radius makes one step, but its pixels lie as far out: it is bounded alike, so that
// every kept pixel offset is far from the ends of int.
size_t PixelsAtMost(int nRadius)
{
	double dMagnitude = nRadius < 0 ? -(double)nRadius : (double)nRadius;
	return 8 * ((size_t)(dMagnitude * 0.7072) + 2);
}

void DropOldest()
{
	s_nBytes -= BytesOf(s_entries.front().pixels);
	s_entries.erase(s_entries.begin());
}
} // namespace

void ComputeShadedCircle(int nRadius, COLORREF crUpperLeft, COLORREF crLowerRight, std::vector<ShadedPixel>& pixels)
{
	pixels.clear();
	WalkCircle(nRadius, [&](int x, int y) {
		ShadedCircleStep(x, y, [&](long long dx, long long dy, double dDirection) {
			pixels.push_back(ShadedPixel{(int)dx, (int)dy, ShadeColor(dDirection, crUpperLeft, crLowerRight)});
		});
	});
}

const std::vector<ShadedPixel>* CachedShadedCircle(int nRadius, COLORREF crUpperLeft, COLORREF crLowerRight)
{
	for (const CacheEntry& entry : s_entries)
	{
		if (entry.nRadius == nRadius && entry.crUpperLeft == crUpperLeft && entry.crLowerRight == crLowerRight)
			return &entry.pixels;
	}

	size_t nPixels = PixelsAtMost(nRadius);
	if (nPixels > kShadedCircleCacheBytes / 4 / sizeof(ShadedPixel))
		return NULL;
	try
	{
		std::vector<ShadedPixel> pixels;
		pixels.reserve(nPixels);
		ComputeShadedCircle(nRadius, crUpperLeft, crLowerRight, pixels);
		while (!s_entries.empty() &&
		       (s_entries.size() >= kCacheEntries || s_nBytes + BytesOf(pixels) > kShadedCircleCacheBytes))
			DropOldest();
		s_entries.push_back(CacheEntry{nRadius, crUpperLeft, crLowerRight, std::move(pixels)});
		s_nBytes += BytesOf(s_entries.back().pixels);
		return &s_entries.back().pixels;
	}
	catch (const std::bad_alloc&)
	{
		return NULL;
	}
}

size_t ShadedCircleCacheBytes()
{
	return s_nBytes;
}
