// Focus, activation, enabling and the mouse capture: the messages each call causes and what the
// window manager answers afterwards.
#include "probe.h"

using namespace probe;

namespace {

// Focus and activation are read separately because they can differ: SetFocus(NULL) leaves no focus
// window, yet a window of the thread can still be active.
void State()
{
	Fact("GetFocus", Win(::GetFocus()));
	Fact("GetActiveWindow", Win(::GetActiveWindow()));
}

} // namespace

int main()
{
	Start("focus_activation");

	Case("setup");
	// Created without WS_VISIBLE, so the children below, though styled visible, do not appear
	// until top itself is shown.
	HWND top = Create("top", WS_POPUP, 0, 40, 50, 240, 160);
	HWND a = Create("childA", WS_CHILD | WS_VISIBLE, 0, 10, 10, 50, 40, top, 1);
	HWND b = Create("childB", WS_CHILD | WS_VISIBLE, 0, 70, 10, 50, 40, top, 2);
	// No WS_VISIBLE here, so this child stays hidden even after top is shown; the focus/hidden
	// case depends on that.
	HWND hidden = Create("hiddenChild", WS_CHILD, 0, 130, 10, 50, 40, top, 3);
	HWND disabled = Create("disabledChild", WS_CHILD | WS_VISIBLE | WS_DISABLED, 0, 10, 60, 50, 40, top, 4);
	::ShowWindow(top, SW_SHOW);
	Settle();
	State();

	Case("focus/child");
	{
		// The braces end the watch's lifetime before State() makes its own queries.
		Watch w;
		Fact("SetFocus(childA)", Win(::SetFocus(a)));
	}
	State();

	Case("focus/sibling");
	{
		Watch w;
		Fact("SetFocus(childB)", Win(::SetFocus(b)));
	}

	Case("focus/same");
	{
		Watch w;
		// SetFocus returns the previous focus window, so a repeat on the holder should name childB
		// itself.
		Fact("SetFocus(childB)", Win(::SetFocus(b)));
	}

	Case("focus/hidden");
	{
		Watch w;
		Fact("SetFocus(hiddenChild)", Win(::SetFocus(hidden)));
	}
	State();

	Case("focus/disabled");
	{
		Watch w;
		Fact("SetFocus(disabledChild)", Win(::SetFocus(disabled)));
	}
	State();

	Case("focus/null");
	{
		Watch w;
		Fact("SetFocus(NULL)", Win(::SetFocus(NULL)));
	}
	State();

	Case("enable/disable-focused-child");
	::SetFocus(a);
	{
		// The focus is set before the watch exists, so the watch covers the disabling alone.
		Watch w;
		Fact("EnableWindow(childA, FALSE)", Bool(::EnableWindow(a, FALSE)));
	}
	State();
	Fact("IsWindowEnabled(childA)", Bool(::IsWindowEnabled(a)));

	Case("enable/enable-child");
	{
		Watch w;
		// EnableWindow returns whether the window was disabled before the call, not whether it
		// succeeded. The first call should give true and the second, on a window already enabled,
		// false.
		Fact("EnableWindow(childA, TRUE)", Bool(::EnableWindow(a, TRUE)));
		Fact("EnableWindow(childA, TRUE) again", Bool(::EnableWindow(a, TRUE)));
	}

	Case("enable/disable-parent-of-focus");
	::SetFocus(a);
	{
		Watch w;
		Fact("EnableWindow(top, FALSE)", Bool(::EnableWindow(top, FALSE)));
	}
	State();
	// IsWindowEnabled looks at the window's own WS_DISABLED style, so childA still counts as
	// enabled while its parent is disabled.
	Fact("IsWindowEnabled(childA)", Bool(::IsWindowEnabled(a)));
	Fact("EnableWindow(top, FALSE) again", Bool(::EnableWindow(top, FALSE)));

	Case("enable/enable-parent");
	{
		Watch w;
		Fact("EnableWindow(top, TRUE)", Bool(::EnableWindow(top, TRUE)));
	}
	State();

	Case("activate/owned-popup");
	::SetFocus(a);
	// For a WS_POPUP window the last argument is an owner, not a parent: the popup lies outside
	// top's client area.
	HWND owned = Create("owned", WS_POPUP, 0, 300, 50, 120, 80, top);
	{
		Watch w;
		::ShowWindow(owned, SW_SHOW);
	}
	State();
	Settle();

	Case("activate/back-to-owner");
	{
		Watch w;
		Fact("SetActiveWindow(top)", Win(::SetActiveWindow(top)));
	}
	State();
	Settle();

	Case("activate/destroy-active");
	::SetActiveWindow(owned);
	Settle();
	{
		Watch w;
		::DestroyWindow(owned);
	}
	State();
	Settle();

	// A modal box's end as a framework does it: the box hidden without activating anything, its
	// owner enabled again, activated and only then the box destroyed.
	Case("activate/modal-end");
	::SetFocus(b);
	HWND box = Create("box", WS_POPUP, 0, 300, 50, 120, 80, top);
	::EnableWindow(top, FALSE);
	::ShowWindow(box, SW_SHOW);
	Settle();
	State();
	{
		Watch w;
		::SetWindowPos(box, NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
		// Asked while top is still disabled, so the answer shows what hiding alone did to the
		// activation.
		Fact("GetActiveWindow after hiding", Win(::GetActiveWindow()));
		::EnableWindow(top, TRUE);
		::SetActiveWindow(top);
		::DestroyWindow(box);
	}
	State();
	Settle();

	Case("capture/set");
	{
		Watch w;
		// SetCapture returns the previous holder, so this case expects "0", the steal case childA
		// and the same case childB.
		Fact("SetCapture(childA)", Win(::SetCapture(a)));
	}
	Fact("GetCapture", Win(::GetCapture()));

	Case("capture/steal");
	{
		Watch w;
		Fact("SetCapture(childB)", Win(::SetCapture(b)));
	}

	Case("capture/same");
	{
		Watch w;
		Fact("SetCapture(childB)", Win(::SetCapture(b)));
	}

	Case("capture/release");
	{
		Watch w;
		Fact("ReleaseCapture", Bool(::ReleaseCapture()));
	}
	Fact("GetCapture", Win(::GetCapture()));
	Fact("ReleaseCapture without capture", Bool(::ReleaseCapture()));

	// A disabled window gets no pointer input, but whether it may hold the capture is its own rule.
	Case("capture/disabled");
	{
		Watch w;
		Fact("SetCapture(disabledChild)", Win(::SetCapture(disabled)));
		Fact("GetCapture", Win(::GetCapture()));
		// The return value names whoever held the capture after the attempt on the disabled child,
		// a second reading of the fact above.
		Fact("SetCapture(childA)", Win(::SetCapture(a)));
		::ReleaseCapture();
	}

	Case("capture/destroy-holder");
	::SetCapture(b);
	{
		// childB already holds the capture here; its handle must not be used after this block.
		Watch w;
		::DestroyWindow(b);
	}
	Fact("GetCapture", Win(::GetCapture()));
	Settle();

	// Under the pointer, wherever it rests: the whole screen is covered.
	Case("capture/release-under-pointer");
	HWND cover = Create("cover", WS_POPUP, 0, 0, 0, 4000, 4000);
	::ShowWindow(cover, SW_SHOWNOACTIVATE);
	Settle();
	::SetCapture(cover);
	{
		Watch w;
		w.Only({WM_MOUSEMOVE, WM_CAPTURECHANGED});
		::ReleaseCapture();
		// Settling belongs inside the watch: a mouse move caused by the release would be posted,
		// not sent during the call.
		Settle();
	}
	::DestroyWindow(cover);
	Settle();

	Case("destroy/top-with-focus");
	::SetActiveWindow(top);
	::SetFocus(a);
	{
		// Destroying top also destroys its remaining children, among them childA, which has the
		// focus.
		Watch w;
		::DestroyWindow(top);
	}
	State();
	return Finish();
}
