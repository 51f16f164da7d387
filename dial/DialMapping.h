// The two mappings between trackbar positions and directions on the dial, free of any window so
// that painting, pointer input and their tests share one definition.
#ifndef KOLVANE_DIALMAPPING_H
#define KOLVANE_DIALMAPPING_H

#include <windows.h>

// Dial angle in degrees (0 up, growing clockwise on the screen) at which a position is drawn.
// Formed in 64 bits so that any range works, even the full 32-bit one. A range whose maximum lies
// below its minimum has no positions; it is drawn as a single-position range.
int DialAngleOfPosition(int nPos, int nMin, int nMax, int nZeroAngle, bool bReversed);

// Centre of the thumb for a position, at nDistance pixels from ptCenter.
POINT DialThumbCenter(int nPos, int nMin, int nMax, int nZeroAngle, bool bReversed, POINT ptCenter, int nDistance);

// Position that a client point selects by its direction from ptCenter. The result may be one
// past nMax for a direction a hair short of a full turn; the trackbar clamps it when it is set.
// Returns FALSE (and leaves nNewPos alone) for a range without positions.
BOOL DialPositionFromPoint(POINT pt, int nMin, int nMax, int nZeroAngle, bool bReversed, POINT ptCenter,
                           LONGLONG& nNewPos);

// The nearest int to n: what a 64-bit intermediate becomes when an int must hold it.
int DialClampToInt(LONGLONG n);

// Track radius of a dial whose square has the side nSide: side / 2 - thumb radius - 1, the
// nearest int when the thumb radius is so far from sane that int cannot hold the result.
int DialTrackRadius(int nSide, int nThumbRadius);

// A track or thumb radius as painting uses it: unchanged up to 32767 pixels either way, beyond
// that the nearest of those. Ellipses wider than 16-bit coordinates reach are refused by some
// platforms and walked row by row, for seconds, by others; and the paint's arithmetic on radius
// and centre (four fifths of a radius, the thumb's distance and box) stays inside int.
int DialPaintRadius(int nRadius);

// A direction in degrees brought into [0, 360) with one remainder: the same value as adding 360
// while it is below 0 and then subtracting 360 while it is 360 or more, however many turns away
// it starts.
double DialNormalizeDegrees(double dDegrees);

// One key step from nPos: a step down (nDelta subtracted) wraps past nMin by adding whole spans,
// a step up (nDelta added) wraps past nMax by subtracting them. The result is clamped to what a
// 32-bit position holds; a range without positions does not wrap.
int DialWrapStep(int nPos, LONGLONG nDelta, bool bDown, int nMin, int nMax);

#endif
