// The tuner's label: a frequency in megahertz, or the name of the station at that position.
#include <afxwin.h>
#include <afxcmn.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "TunerCtrl.h"

namespace {

class Tuner
{
public:
	Tuner()
	{
		::InitCommonControls();
		parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, NULL, NULL, NULL, NULL);
		HWND h = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent,
			(HMENU)1001, NULL, NULL);
		tuner.SubclassWindow(h);
		tuner.SetRange(875, 1080, FALSE);
	}
	~Tuner()
	{
		::DestroyWindow(parent);
		// What a message loop's idle time does: free the framework's temporary wrappers.
		AfxLockTempMaps();
		AfxUnlockTempMaps(TRUE);
	}

	CString LabelAt(int pos)
	{
		tuner.SendMessage(TBM_SETPOS, TRUE, pos);
		return tuner.FormatLabel();
	}

	CTunerCtrl tuner;
	HWND parent;
};

TEST(TunerCtrl, LabelsByPosition)
{
	struct Case
	{
		int pos;
		const char* label;
	};
	const Case kCases[] = {
		{875, "87.5MHz"}, {926, "92.6MHz"}, {927, "SWR3"}, {928, "92.8MHz"}, {931, "Easy, Varlo!"},
		{948, "Spice Radio"}, {953, "Radio Gaga"}, {1002, "Classic 1"}, {1003, "100.3MHz"},
		{1004, "SWR3"}, {1020, "Spice Radio"}, {1047, "Radio ISS"}, {1064, "Radio ISS"},
		{1065, "106.5MHz"}, {1080, "108.0MHz"},
	};
	Tuner t;
	for (const Case& c : kCases)
		EXPECT_STREQ((LPCTSTR)t.LabelAt(c.pos), c.label) << c.pos;
}

TEST(TunerCtrl, LabelFormatOfTheDialPlaysNoPart)
{
	Tuner t;
	t.tuner.SetLabelFormat("%ld\xB0 %%");
	EXPECT_STREQ((LPCTSTR)t.LabelAt(1003), "100.3MHz");
	EXPECT_STREQ((LPCTSTR)t.LabelAt(948), "Spice Radio");
}

// The painting of the dial calls the tuner's label through the virtual mechanism.
TEST(TunerCtrl, DialCallsTheTunersLabel)
{
	Tuner t;
	CKolvaneCtrl& dial = t.tuner;
	t.tuner.SendMessage(TBM_SETPOS, TRUE, 1003);
	EXPECT_STREQ((LPCTSTR)dial.FormatLabel(), "100.3MHz");
}

TEST(TunerCtrl, AnswersTheDialsRuntimeClass)
{
	CTunerCtrl tuner;
	EXPECT_EQ(tuner.GetRuntimeClass(), RUNTIME_CLASS(CKolvaneCtrl));
}

TEST(TunerCtrl, OneKeyStepIsATenthOfAMegahertz)
{
	Tuner t;
	t.tuner.SendMessage(TBM_SETPOS, TRUE, 1003);
	t.tuner.SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
	EXPECT_STREQ((LPCTSTR)t.tuner.FormatLabel(), "SWR3");
	t.tuner.SendMessage(WM_KEYDOWN, VK_NEXT, 1);
	EXPECT_STREQ((LPCTSTR)t.tuner.FormatLabel(), "101.4MHz");
}

} // namespace
