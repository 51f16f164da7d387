// CTunerCtrl: the dial as a radio tuner. Positions are tenths of a megahertz; a few positions
// show the name of their station instead of the frequency.
#ifndef KOLVANE_TUNERCTRL_H
#define KOLVANE_TUNERCTRL_H

#include "KolvaneCtrl.h"

class CTunerCtrl : public CKolvaneCtrl
{
public:
	virtual ~CTunerCtrl();

	virtual CString FormatLabel();
};

#endif
