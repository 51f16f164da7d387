/*
 * Labels the dial with a station's name when its position is in the table, and otherwise with the
 * position as a frequency.
 */
#include "TunerCtrl.h"

#include <commctrl.h>

namespace {
struct Station
{
	int nPos;
	LPCTSTR pszName;
};

const Station s_stations[] = {
	{927, "SWR3"},  {931, "Easy, Varlo!"}, {948, "Spice Radio"}, {953, "Radio Gaga"}, {1002, "Classic 1"},
	{1004, "SWR3"}, {1020, "Spice Radio"}, {1047, "Radio ISS"},  {1064, "Radio ISS"},
};
} // namespace

CTunerCtrl::~CTunerCtrl()
{
}

CString CTunerCtrl::FormatLabel()
{
	int nPos = (int)SendMessage(TBM_GETPOS, 0, 0);
	for (const Station& station : s_stations)
	{
		// Only an exact match counts: 947 falls through to 94.7MHz.
		if (station.nPos == nPos)
			return CString(station.pszName);
	}
	CString strLabel;
	strLabel.Format("%.1fMHz", (double)nPos * 0.1);
	return strLabel;
}
