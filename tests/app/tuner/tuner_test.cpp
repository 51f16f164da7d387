// The tuner's label: a frequency in megahertz, or the name of the station at that position.
#include <afxwin.h>
#include <afxcmn.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <vector>

#include "TunerCtrl.h"

namespace {

class Tuner
{
public:
	Tuner()
	{
		::InitCommonControls();
		parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, NULL, NULL, NULL, NULL);
		HWND h = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent, (HMENU)1001,
		                           NULL, NULL);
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
		{875, "87.5MHz"},      {926, "92.6MHz"},    {927, "SWR3"},       {928, "92.8MHz"},   {931, "Easy, Varlo!"},
		{948, "Spice Radio"},  {953, "Radio Gaga"}, {1002, "Classic 1"}, {1003, "100.3MHz"}, {1004, "SWR3"},
		{1020, "Spice Radio"}, {1047, "Radio ISS"}, {1064, "Radio ISS"}, {1065, "106.5MHz"}, {1080, "108.0MHz"},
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

// What a window shows, copied into a memory bitmap and read back there.
std::vector<COLORREF> ClientPixels(HWND hWnd)
{
	RECT rc;
	::GetClientRect(hWnd, &rc);
	HDC hWindow = ::GetDC(hWnd);
	HDC hMem = ::CreateCompatibleDC(hWindow);
	HBITMAP hBmp = ::CreateCompatibleBitmap(hWindow, rc.right, rc.bottom);
	HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
	::BitBlt(hMem, 0, 0, rc.right, rc.bottom, hWindow, 0, 0, SRCCOPY);
	std::vector<COLORREF> out;
	for (int y = 0; y < rc.bottom; ++y)
		for (int x = 0; x < rc.right; ++x)
			out.push_back(::GetPixel(hMem, x, y));
	::SelectObject(hMem, hOld);
	::DeleteObject(hBmp);
	::DeleteDC(hMem);
	::ReleaseDC(hWnd, hWindow);
	return out;
}

// The dial's painting shows the tuner's text: the tuner looks exactly like a plain dial whose
// template is that text written out (a template without a conversion is shown as written), and
// unlike one with another text.
TEST(TunerCtrl, PaintingShowsTheTunersLabel)
{
	::InitCommonControls();
	HWND hParent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 240, 120, NULL, NULL, NULL, NULL);
	HWND hTuner = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, hParent,
	                                (HMENU)1001, NULL, NULL);
	HWND hPlain = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE, 120, 10, 100, 100, hParent,
	                                (HMENU)1002, NULL, NULL);
	{
		CTunerCtrl tuner;
		CKolvaneCtrl plain;
		tuner.SubclassWindow(hTuner);
		plain.SubclassWindow(hPlain);
		struct Case
		{
			int pos;
			const char* text;
		};
		for (Case c : {Case{948, "Spice Radio"}, Case{1003, "100.3MHz"}})
		{
			for (CKolvaneCtrl* pDial : {(CKolvaneCtrl*)&tuner, &plain})
			{
				pDial->SetRange(875, 1080, FALSE);
				pDial->SendMessage(TBM_SETPOS, FALSE, c.pos);
				pDial->SetLabelFormat(c.text);
			}
			tuner.SetLabelFormat("%d"); // plays no part
			::RedrawWindow(hTuner, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
			::RedrawWindow(hPlain, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
			EXPECT_TRUE(ClientPixels(hTuner) == ClientPixels(hPlain)) << c.text;

			plain.SetLabelFormat("Spice Radix");
			::RedrawWindow(hPlain, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
			EXPECT_FALSE(ClientPixels(hTuner) == ClientPixels(hPlain)) << c.text;
		}
		::DestroyWindow(hParent);
	}
	AfxLockTempMaps();
	AfxUnlockTempMaps(TRUE);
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
