/*
 * Turns the dial's current position into a compass name whenever its label is requested.
 */
#include "HeadingCtrl.h"

CHeadingCtrl::CHeadingCtrl()
{
}

LPCTSTR CHeadingCtrl::CompassPoint(int nDegrees)
{
	static const LPCTSTR s_aszPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
	// Adding 360 keeps negatives in range; 22 centres the sectors: 338 gives 720 / 45 = 16, index
	// 0, "N".
	int nIndex = ((nDegrees % 360 + 360 + 22) / 45) % 8;
	return s_aszPoints[nIndex];
}

CString CHeadingCtrl::FormatLabel()
{
	return CompassPoint(GetPos());
}
