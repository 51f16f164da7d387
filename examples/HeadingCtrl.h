// CHeadingCtrl: a dial that shows a compass heading, its label the nearest of the eight points.
#ifndef KOLVANE_EXAMPLE_HEADINGCTRL_H
#define KOLVANE_EXAMPLE_HEADINGCTRL_H

#include <KolvaneCtrl.h>

class CHeadingCtrl : public CKolvaneCtrl
{
public:
	CHeadingCtrl();

	// The point of the compass nearest to a heading of 0 to 359 degrees: "N", "NE", ... "NW".
	static LPCTSTR CompassPoint(int nDegrees);

	// Painting asks for the label text here instead of formatting the label template.
	virtual CString FormatLabel();
};

#endif
