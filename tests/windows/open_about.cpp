// kolvane-open-about: run beside KolvaneCtrlDemo.exe on Windows (or Wine). Waits for the main
// dialog, chooses the about entry of its system menu unless the about box is open already, and
// waits for the box with its link. Exits 0 when the box shows the link with its target as text and
// both dialogs stand where the framework centres them (the main one on the work area, the box on
// the main one), 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "about_box.h"
#include "resource.h"

namespace {

// Whether the centres of two rectangles lie within a pixel of each other: centring halves an odd
// difference of sizes one way or the other.
bool CentredOn(const RECT& inner, const RECT& outer)
{
	long dx = (inner.left + inner.right) - (outer.left + outer.right);
	long dy = (inner.top + inner.bottom) - (outer.top + outer.bottom);
	return dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2;
}

template <class F> bool WaitFor(F ready, int tenths)
{
	for (int i = 0; i < tenths; ++i, ::Sleep(100))
		if (ready())
			return true;
	return false;
}

} // namespace

int main()
{
	HWND hMain = NULL;
	if (!WaitFor([&] { return (hMain = ::FindWindowA(NULL, "KolvaneCtrlDemo")) != NULL; }, 300))
	{
		std::printf("open-about: no main dialog\n");
		return 1;
	}
	HWND hAbout = aboutbox::Find(hMain);
	if (hAbout == NULL)
		::PostMessageA(hMain, WM_SYSCOMMAND, IDM_SHOWINFO, 0);
	if (!WaitFor([&] { return (hAbout = aboutbox::Find(hMain)) != NULL; }, 100))
	{
		std::printf("open-about: no about box\n");
		return 1;
	}
	HWND hLink = ::GetDlgItem(hAbout, IDC_WEB_LINK);
	char text[256] = "";
	::GetWindowTextA(hLink, text, sizeof text);
	RECT r;
	::GetClientRect(hLink, &r);
	std::printf("open-about: link \"%s\", %ld x %ld\n", text, r.right, r.bottom);
	bool ok = std::strcmp(text, "https://kolvane.example.org/ctrldemo") == 0 && ::IsWindowVisible(hLink) &&
	          r.right > 0 && r.bottom > 0;

	RECT rcWork, rcMain, rcAbout;
	::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
	::GetWindowRect(hMain, &rcMain);
	::GetWindowRect(hAbout, &rcAbout);
	bool placed = CentredOn(rcMain, rcWork) && CentredOn(rcAbout, rcMain);
	std::printf("open-about: main dialog (%ld,%ld)-(%ld,%ld) in the work area (%ld,%ld)-(%ld,%ld), "
	            "about box (%ld,%ld)-(%ld,%ld): %s\n",
	            rcMain.left, rcMain.top, rcMain.right, rcMain.bottom, rcWork.left, rcWork.top, rcWork.right,
	            rcWork.bottom, rcAbout.left, rcAbout.top, rcAbout.right, rcAbout.bottom,
	            placed ? "both centred" : "NOT CENTRED");
	return ok && placed ? 0 : 1;
}
