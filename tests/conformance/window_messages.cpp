// Message sequences of a window's life: creation, showing, moving, a window region, hiding and
// destruction, as a top-level popup and its children receive them.
#include "probe.h"

using namespace probe;

namespace {

// Windows stay away from the middle of the screen, where the pointer rests, so that no pointer
// message comes between the calls.
const int kX = 40, kY = 50, kW = 200, kH = 150;

// The window rectangle is in screen coordinates, also for a child. The client rectangle starts at
// (0, 0), so it tells the size only.
void Geometry(HWND hWnd)
{
	RECT r;
	::GetWindowRect(hWnd, &r);
	Fact("GetWindowRect(" + Win(hWnd) + ")", RectText(r));
	::GetClientRect(hWnd, &r);
	Fact("GetClientRect(" + Win(hWnd) + ")", RectText(r));
}

// The children from the top of the z-order down.
void ZOrder(HWND parent)
{
	std::string order;
	// GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, hidden ones included. A
	// parent without children reports an empty order.
	for (HWND h = ::GetWindow(parent, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
		order += (order.empty() ? "" : " ") + Win(h);
	Fact("z-order of " + Win(parent), order);
}

} // namespace

int main()
{
	Start("window_messages");

	Case("create/popup");
	HWND top;
	{
		Watch w;
		// Without WS_VISIBLE the popup stays hidden until the case show/popup; the cases before
		// that rely on it.
		top = Create("top", WS_POPUP, 0, kX, kY, kW, kH);
	}
	Fact("IsWindowVisible(top)", Bool(::IsWindowVisible(top)));
	Geometry(top);

	Case("create/child");
	HWND a, b;
	{
		Watch w;
		// Both children have WS_VISIBLE but do not count as visible while their parent is hidden.
		// They lie side by side, 10 pixels apart, so neither covers the other.
		a = Create("childA", WS_CHILD | WS_VISIBLE, 0, 10, 20, 50, 40, top, 7);
		b = Create("childB", WS_CHILD | WS_VISIBLE, 0, 70, 20, 50, 40, top, 8);
	}
	Geometry(a);
	ZOrder(top);

	Case("create/child-noparentnotify");
	HWND c;
	{
		Watch w;
		// childC is created hidden, and its extended style keeps WM_PARENTNOTIFY from the parent
		// when it is created and destroyed.
		c = Create("childC", WS_CHILD, WS_EX_NOPARENTNOTIFY, 130, 20, 50, 40, top, 9);
	}

	ZOrder(top);

	// A visible child of the hidden popup changes size (and back, unwatched).
	Case("move/child-of-hidden");
	{
		Watch w;
		::SetWindowPos(a, NULL, 0, 0, 51, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
	}
	::SetWindowPos(a, NULL, 0, 0, 50, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

	Case("create/captioned");
	{
		// The frame's size is the desktop's own; only the order of the first messages is compared.
		Watch w;
		// The filter has to be in place before Create(), because these messages are sent while
		// CreateWindowEx is still running.
		w.Only({WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE});
		// At kY + 200 the window starts at 250, below the popup, which ends at 200.
		HWND captioned = Create("captioned", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, kX, kY + 200, kW, kH);
		::DestroyWindow(captioned);
	}

	Case("create/thick-frame");
	{
		Watch w;
		w.Only({WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE});
		HWND framed = Create("framed", WS_POPUP | WS_THICKFRAME, 0, kX, kY + 200, kW, kH);
		::DestroyWindow(framed);
	}

	Case("create/styles");
	{
		// What CreateWindowEx adds to the styles it is given, and which windows are asked for their
		// sizes before WM_NCCREATE.
		struct Made
		{
			const char* role;
			DWORD style, exStyle;
		} made[] = {
			{"popup", WS_POPUP, 0},
			{"popup-border", WS_POPUP | WS_BORDER, 0},
			{"popup-dlgframe", WS_POPUP | WS_DLGFRAME, 0},
			{"popup-modalframe", WS_POPUP, WS_EX_DLGMODALFRAME},
			{"popup-edge-given", WS_POPUP, WS_EX_WINDOWEDGE},
			{"overlapped", WS_OVERLAPPED, 0},
			{"child-caption", WS_CHILD | WS_CAPTION, 0},
			{"child-thickframe", WS_CHILD | WS_THICKFRAME, 0},
			{"child-edge-given", WS_CHILD, WS_EX_WINDOWEDGE},
		};
		for (const Made& m : made)
		{
			// A child row needs a parent, an id and a position within the popup's client area; the
			// other rows take screen coordinates and neither parent nor id.
			bool child = (m.style & WS_CHILD) != 0;
			HWND h;
			{
				Watch w;
				w.Only({WM_GETMINMAXINFO});
				h = Create(m.role, m.style, m.exStyle, child ? 10 : kX, child ? 80 : kY + 200, 60, 40,
				           child ? top : NULL, child ? 20 : 0);
			}
			// Read back from the window, not taken from the table, because CreateWindowEx may
			// change the styles it was given.
			Fact(std::string("style of ") + m.role, Hex((DWORD)::GetWindowLongA(h, GWL_STYLE)));
			Fact(std::string("exstyle of ") + m.role, Hex((DWORD)::GetWindowLongA(h, GWL_EXSTYLE)));
			::DestroyWindow(h);
		}
	}

	Case("show/popup");
	{
		Watch w;
		// ShowWindow answers whether the window was visible before, so this call reports 0 and the
		// same call in the next case a nonzero value.
		Fact("ShowWindow(top, SW_SHOW)", ::ShowWindow(top, SW_SHOW));
	}
	Fact("IsWindowVisible(top)", Bool(::IsWindowVisible(top)));
	Settle();

	Case("show/again");
	{
		Watch w;
		Fact("ShowWindow(top, SW_SHOW)", ::ShowWindow(top, SW_SHOW));
	}

	Case("show/child");
	{
		Watch w;
		Fact("ShowWindow(childC, SW_SHOW)", ::ShowWindow(c, SW_SHOW));
		// Leaves childC hidden again, as the moving, z-order and region cases below expect.
		Fact("ShowWindow(childC, SW_HIDE)", ::ShowWindow(c, SW_HIDE));
	}

	Case("move/popup");
	{
		Watch w;
		// From here on the popup is at (50, 55) and measures 220 x 160.
		Fact("SetWindowPos(top)",
		     Bool(::SetWindowPos(top, NULL, kX + 10, kY + 5, kW + 20, kH + 10, SWP_NOZORDER | SWP_NOACTIVATE)));
	}
	Geometry(top);

	Case("move/child-movewindow");
	{
		Watch w;
		// The size given is the one childA already has, so only its position changes, from (10,
		// 20) to (12, 22).
		Fact("MoveWindow(childA)", Bool(::MoveWindow(a, 12, 22, 50, 40, TRUE)));
	}

	Case("move/child-size-only");
	{
		Watch w;
		::SetWindowPos(a, NULL, 0, 0, 60, 44, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
	}
	Geometry(a);
	Settle();

	// The arguments that SWP_NOMOVE and SWP_NOSIZE leave unused, a call that changes nothing and
	// the z-order, on the hidden child (each change undone unwatched).
	Case("move/unused-arguments");
	{
		Watch w;
		::SetWindowPos(c, NULL, 5, 6, 50, 42, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
	}
	::SetWindowPos(c, NULL, 0, 0, 50, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
	{
		Watch w;
		::SetWindowPos(c, NULL, 131, 21, 7, 8, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
	}
	::SetWindowPos(c, NULL, 130, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

	Case("move/nothing");
	{
		Watch w;
		Fact("SetWindowPos(childC, no change)",
		     Bool(::SetWindowPos(c, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)));
	}

	Case("move/zorder");
	{
		// Whichever end childC starts from, the move to the top after the move to the bottom is a
		// real change, as childA and childB are its siblings.
		Watch w;
		::SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
		::SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
	}
	ZOrder(top);
	::SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
	Settle();

	Case("region/set");
	{
		Watch w;
		// The ellipse fills the 60 x 44 that childA was given above. Once the call succeeds the
		// system owns the region, so it must not be deleted here.
		Fact("SetWindowRgn(childA, ellipse)", ::SetWindowRgn(a, ::CreateEllipticRgn(0, 0, 60, 44), TRUE));
	}
	{
		// GetWindowRgn copies into a region that must already exist. This copy belongs to the
		// caller, which therefore deletes it.
		HRGN got = ::CreateRectRgn(0, 0, 0, 0);
		Fact("GetWindowRgn(childA)", ::GetWindowRgn(a, got));
		RECT box;
		::GetRgnBox(got, &box);
		Fact("GetWindowRgn(childA) box", RectText(box));
		::DeleteObject(got);
	}
	Geometry(a);

	Case("region/set-hidden-no-redraw");
	{
		Watch w;
		// This region is not cleared later, so childC keeps it when it is shown and until it is
		// destroyed.
		Fact("SetWindowRgn(childC, rect, FALSE)", ::SetWindowRgn(c, ::CreateRectRgn(0, 0, 20, 20), FALSE));
	}

	Case("region/clear");
	{
		Watch w;
		Fact("SetWindowRgn(childA, NULL)", ::SetWindowRgn(a, NULL, TRUE));
	}
	{
		HRGN got = ::CreateRectRgn(0, 0, 0, 0);
		// With no region set the call reports an error value and leaves no box worth reading, so
		// only the result is recorded.
		Fact("GetWindowRgn(childA)", ::GetWindowRgn(a, got));
		::DeleteObject(got);
	}
	Settle();

	Case("region/clear-none");
	{
		Watch w;
		Fact("SetWindowRgn(childB, NULL) without a region", ::SetWindowRgn(b, NULL, TRUE));
	}
	Settle();

	Case("hide/popup");
	{
		Watch w;
		Fact("ShowWindow(top, SW_HIDE)", ::ShowWindow(top, SW_HIDE));
	}
	// childA still has its own WS_VISIBLE, but IsWindowVisible also looks at the parents, and the
	// popup is now hidden.
	Fact("IsWindowVisible(childA)", Bool(::IsWindowVisible(a)));
	Fact("GetActiveWindow", Win(::GetActiveWindow()));
	Settle();

	Case("show/showwindow-flag");
	{
		// SWP_NOACTIVATE is left out on purpose of the case: showing this way may activate the
		// popup too. The next case repeats the call on the visible window.
		Watch w;
		::SetWindowPos(top, NULL, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
	}
	Settle();

	Case("show/showwindow-flag-visible");
	{
		Watch w;
		::SetWindowPos(top, NULL, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
	}
	Settle();

	Case("show/shownormal");
	{
		Watch w;
		// childC was last hidden in show/child, so this is a change from hidden to shown, and it
		// stays shown afterwards.
		Fact("ShowWindow(childC, SW_SHOWNORMAL)", ::ShowWindow(c, SW_SHOWNORMAL));
	}
	Settle();

	// The position messages of showing a popup without activating it.
	Case("show/no-activate");
	{
		HWND other = Create("other", WS_POPUP, 0, 600, 50, 50, 50);
		{
			Watch w;
			// Hiding the window between the two calls makes the second one start from a hidden
			// window as well.
			w.Only({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED});
			::ShowWindow(other, SW_SHOWNA);
			::ShowWindow(other, SW_HIDE);
			::ShowWindow(other, SW_SHOWNOACTIVATE);
		}
		::DestroyWindow(other);
	}
	Settle();

	Case("destroy/child");
	{
		Watch w;
		Fact("DestroyWindow(childB)", Bool(::DestroyWindow(b)));
	}
	Fact("IsWindow(childB)", Bool(::IsWindow(b)));

	Case("destroy/popup-with-children");
	// The handles are not kept: both windows go when their parent is destroyed below.
	Create("childD", WS_CHILD | WS_VISIBLE, 0, 70, 80, 30, 30, top, 10);
	Create("childE", WS_CHILD | WS_VISIBLE, 0, 110, 80, 30, 30, top, 11);
	Settle();
	ZOrder(top);
	{
		Watch w;
		// Destroying the popup also destroys the children it still has, so the handle in a names
		// no window afterwards.
		Fact("DestroyWindow(top)", Bool(::DestroyWindow(top)));
	}
	Fact("IsWindow(childA)", Bool(::IsWindow(a)));
	Fact("GetActiveWindow", Win(::GetActiveWindow()));
	Fact("GetFocus", Win(::GetFocus()));

	Case("destroy/invalid");
	::SetLastError(0);
	// The variable still holds the old handle value, but the window behind it is gone, so the call
	// has to fail.
	Fact("DestroyWindow(destroyed)", Bool(::DestroyWindow(top)));
	Fact("GetLastError", (long)::GetLastError());
	return Finish();
}
