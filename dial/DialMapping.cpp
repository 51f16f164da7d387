#include "DialMapping.h"

#include <math.h>
#include <stdint.h>

namespace {
const double kPi = 3.141592653589793;
const double kOneOver180 = 0.005555555555555556;
const double kMinusOneOver360 = -0.002777777777777778;

LONGLONG SpanOf(int nMin, int nMax)
{
	return (LONGLONG)nMax + 1 - nMin;
}
} // namespace

int DialAngleOfPosition(int nPos, int nMin, int nMax, int nZeroAngle, bool bReversed)
{
	LONGLONG nSpan = SpanOf(nMin, nMax);
	LONGLONG nOffset = 0;
	if (nSpan >= 1)
		nOffset = ((LONGLONG)nPos - nMin) * 360 / nSpan;
	// The remainder keeps the sign of the dividend, as in the 32-bit form.
	int nAngle = (int)((nOffset + nZeroAngle + 360) % 360);
	if (bReversed)
		nAngle = 360 - nAngle;
	return nAngle;
}

POINT DialThumbCenter(int nPos, int nMin, int nMax, int nZeroAngle, bool bReversed, POINT ptCenter, int nDistance)
{
	int nAngle = DialAngleOfPosition(nPos, nMin, nMax, nZeroAngle, bReversed);
	double dTheta = (nAngle * kPi) * kOneOver180;
	POINT pt;
	// Truncated toward zero, and kept inside int however far out the distance puts it.
	pt.y = DialClampToInt((LONGLONG)(ptCenter.y - cos(dTheta) * nDistance));
	pt.x = DialClampToInt((LONGLONG)(sin(dTheta) * nDistance + ptCenter.x));
	return pt;
}

BOOL DialPositionFromPoint(POINT pt, int nMin, int nMax, int nZeroAngle, bool bReversed, POINT ptCenter,
                           LONGLONG& nNewPos)
{
	LONGLONG nSpan = SpanOf(nMin, nMax);
	if (nSpan < 1)
		return FALSE;

	LONGLONG dx = (LONGLONG)pt.x - ptCenter.x;
	LONGLONG dy = (LONGLONG)pt.y - ptCenter.y;
	if (bReversed)
		dx = -dx;

	double dPhi;
	if (dx == 0)
	{
		// Straight above is 0; straight below, and the centre itself, is 180.
		dPhi = dy < 0 ? 0.0 : 180.0;
	}
	else
	{
		double q = (double)-dy / (double)dx;
		dPhi = 90.0 - (atan(q) * 180.0 / kPi);
		if (dx < 0)
			dPhi += 180.0;
	}

	dPhi = DialNormalizeDegrees(dPhi - nZeroAngle);

	nNewPos = nMin - (LONGLONG)((nSpan * dPhi) * kMinusOneOver360);
	return TRUE;
}

int DialClampToInt(LONGLONG n)
{
	if (n < INT32_MIN)
		return INT32_MIN;
	if (n > INT32_MAX)
		return INT32_MAX;
	return (int)n;
}

int DialTrackRadius(int nSide, int nThumbRadius)
{
	return DialClampToInt((LONGLONG)(nSide / 2) - nThumbRadius - 1);
}

int DialPaintRadius(int nRadius)
{
	const int kLimit = 32767;
	if (nRadius < -kLimit)
		return -kLimit;
	if (nRadius > kLimit)
		return kLimit;
	return nRadius;
}

double DialNormalizeDegrees(double dDegrees)
{
	if (dDegrees >= 0 && dDegrees < 360.0)
		return dDegrees;
	// fmod is exact. So is every step of the loop, but the last addition that lifts a negative
	// value from [-360, 0) to [0, 360], which rounds; here that is the same addition.
	double d = fmod(dDegrees, 360.0);
	if (d < 0)
		d += 360.0;
	if (d >= 360.0)
		d -= 360.0;
	return d == 0 ? 0.0 : d; // no -0 where the loop never made one
}

int DialWrapStep(int nPos, LONGLONG nDelta, bool bDown, int nMin, int nMax)
{
	LONGLONG nSpan = SpanOf(nMin, nMax);
	LONGLONG p = bDown ? (LONGLONG)nPos - nDelta : (LONGLONG)nPos + nDelta;
	// Whole spans at once: the same result as adding or subtracting one span at a time.
	if (nSpan >= 1)
	{
		if (bDown && p < nMin)
			p += ((nMin - p + nSpan - 1) / nSpan) * nSpan;
		else if (!bDown && p > nMax)
			p -= ((p - nMax + nSpan - 1) / nSpan) * nSpan;
	}
	return DialClampToInt(p);
}
