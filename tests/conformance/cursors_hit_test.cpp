// Cursors and hit testing: DefWindowProc's WM_SETCURSOR (the parent asked first, then the class
// cursor), SetCursor's answers, WM_NCHITTEST, ChildWindowFromPoint and WindowFromPoint, with and
// without a window region, over hidden and disabled children.
#include "dialog_template.h"
#include "probe.h"

using namespace probe;

namespace {

// Finds the name by comparing handles, which works because the stock cursors are shared: loading
// one again gives the same handle. Names keep the log free of handle values, which differ from run
// to run. NULL gives "0" and a handle outside the list "cursor".
std::string CursorName(HCURSOR c)
{
	if (c == NULL)
		return "0";
	const struct
	{
		LPCSTR id;
		const char* name;
	} kStock[] = {{IDC_ARROW, "IDC_ARROW"}, {IDC_IBEAM, "IDC_IBEAM"}, {IDC_WAIT, "IDC_WAIT"}, {IDC_HAND, "IDC_HAND"}};
	for (const auto& s : kStock)
		if (::LoadCursorA(NULL, s.id) == c)
			return s.name;
	return "cursor";
}

const char* kHandClass = "ConformanceProbeHand";

// The message is sent by hand, so no real mouse is needed: wParam is the window under the cursor,
// the low word of lParam the hit code and the high word the mouse message.
LRESULT SetCursorMessage(HWND h, int hit, UINT mouse)
{
	return ::SendMessageA(h, WM_SETCURSOR, (WPARAM)h, MAKELPARAM(hit, mouse));
}

// WM_NCHITTEST takes screen coordinates, whichever window is asked.
std::string Hit(HWND h, int x, int y)
{
	return HitTest((int)::SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)));
}

} // namespace

int main()
{
	Start("cursors_hit_test");
	RegisterClasses();
	WNDCLASSA hand{};
	hand.lpfnWndProc = WindowProc;
	hand.hInstance = ::GetModuleHandleA(NULL);
	hand.hCursor = ::LoadCursorA(NULL, IDC_HAND);
	hand.lpszClassName = kHandClass;
	::RegisterClassA(&hand);
	const HCURSOR wait = ::LoadCursorA(NULL, IDC_WAIT);

	// The handler holds this flag by reference, so a case can switch the parent's answer while the
	// window lives.
	bool parentAnswers = false;
	HWND top = Create("top", WS_POPUP | WS_VISIBLE, 0, 40, 50, 240, 160, NULL, 0,
	                  [&parentAnswers](HWND, UINT msg, WPARAM, LPARAM, LRESULT& result) {
						  if (msg != WM_SETCURSOR || !parentAnswers)
							  return false;
						  result = TRUE;
						  return true;
					  });
	// Child positions count from the corner of `top` at (40,50), which has no border. The plain
	// child therefore covers (140,70)-(200,114) on the screen.
	HWND child = Create("handChild", WS_CHILD | WS_VISIBLE, 0, 10, 20, 60, 44, top, 1, nullptr, kHandClass);
	HWND plain = Create("plainChild", WS_CHILD | WS_VISIBLE, 0, 100, 20, 60, 44, top, 2);
	Settle();

	Case("setcursor/class-cursor");
	// SetCursor returns the cursor it replaces, so this logs the one from before the case. The
	// wait cursor is a known start: if GetCursor still gives it after the message, nothing was
	// set.
	Fact("SetCursor(IDC_WAIT)", CursorName(::SetCursor(wait)));
	{
		Watch w;
		w.Include(WM_SETCURSOR);
		Fact("WM_SETCURSOR answer", (long)SetCursorMessage(child, HTCLIENT, WM_MOUSEMOVE));
	}
	Fact("GetCursor", CursorName(::GetCursor()));

	Case("setcursor/parent-answers-true");
	::SetCursor(wait);
	parentAnswers = true;
	{
		Watch w;
		w.Include(WM_SETCURSOR);
		Fact("WM_SETCURSOR answer", (long)SetCursorMessage(child, HTCLIENT, WM_MOUSEMOVE));
	}
	// Switched off again before the next case, whose window has the same parent.
	parentAnswers = false;
	Fact("GetCursor", CursorName(::GetCursor()));

	Case("setcursor/no-class-cursor");
	::SetCursor(wait);
	{
		Watch w;
		w.Include(WM_SETCURSOR);
		Fact("WM_SETCURSOR answer", (long)SetCursorMessage(plain, HTCLIENT, WM_MOUSEMOVE));
	}
	Fact("GetCursor", CursorName(::GetCursor()));

	// In a dialog, as the link sits in the about box.
	Case("setcursor/in-dialog");
	{
		DialogTemplate t(false, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 200, 10, 100, 50, "Dialog", "MS Sans Serif", 8);
		// The dialog can only be created because this class is registered above. With a class name
		// given, the atom 0 is not used.
		t.Item(kHandClass, 0, 0, 5, 5, 40, 10, 1003, "");
		// Comes before the creation, since the dialog gets its first messages before the call
		// returns its handle.
		Expect("dialog");
		HWND dlg = ::CreateDialogIndirectParamA(::GetModuleHandleA(NULL), t.Get(), NULL, DialogProc, 0);
		Settle(dlg);
		HWND link = ::GetDlgItem(dlg, 1003);
		Name(link, "link");
		::SetCursor(wait);
		{
			Watch w;
			w.Include(WM_SETCURSOR);
			Fact("WM_SETCURSOR answer", (long)SetCursorMessage(link, HTCLIENT, WM_MOUSEMOVE));
		}
		Fact("GetCursor", CursorName(::GetCursor()));
		::DestroyWindow(dlg);
		Settle();
	}

	Case("setcursor/nonclient");
	const int kHits[] = {HTCAPTION, HTNOWHERE, HTBORDER};
	// The wait cursor is put back for each hit code, so that one answer does not colour the next.
	for (int hit : kHits)
	{
		::SetCursor(wait);
		Fact("WM_SETCURSOR " + HitTest(hit) + " answer", (long)SetCursorMessage(top, hit, WM_MOUSEMOVE));
		Fact("GetCursor after " + HitTest(hit), CursorName(::GetCursor()));
	}

	Case("setcursor/set-null");
	::SetCursor(wait);
	Fact("SetCursor(NULL)", CursorName(::SetCursor(NULL)));
	Fact("GetCursor", CursorName(::GetCursor()));
	// The answer here is the cursor left by SetCursor(NULL) above, not the arrow being set.
	Fact("SetCursor(IDC_ARROW)", CursorName(::SetCursor(::LoadCursorA(NULL, IDC_ARROW))));

	Case("load/shared");
	Fact("LoadCursor(IDC_HAND) twice is the same",
	     Bool(::LoadCursorA(NULL, IDC_HAND) == ::LoadCursorA(NULL, IDC_HAND)));
	Fact("LoadCursor of an unknown id", CursorName(::LoadCursorA(NULL, MAKEINTRESOURCEA(31999))));

	// Screen points of the child at (50,70)-(110,114): its corner lies outside its ellipse.
	Case("hit/no-region");
	Fact("WM_NCHITTEST top inside", Hit(top, 45, 55));
	Fact("WM_NCHITTEST top outside", Hit(top, 500, 500));
	Fact("WM_NCHITTEST child corner", Hit(child, 51, 71));
	// Client coordinates of `top`: (11,21) is the screen point (51,71) used in the lines around
	// it, as 40+11=51 and 50+21=71.
	Fact("ChildWindowFromPoint corner", Win(::ChildWindowFromPoint(top, POINT{11, 21})));
	Fact("WindowFromPoint corner", Win(::WindowFromPoint(POINT{51, 71})));

	// The ellipse has its centre at (30,22) in the child, which is (80,92) on the screen and
	// (40,42) in `top`. The child's point (1,1) lies outside it. The region belongs to the system
	// once it is set, so it is not deleted here.
	Case("hit/region");
	::SetWindowRgn(child, ::CreateEllipticRgn(0, 0, 60, 44), TRUE);
	Settle();
	Fact("WM_NCHITTEST child corner", Hit(child, 51, 71));
	Fact("WM_NCHITTEST child centre", Hit(child, 80, 92));
	Fact("ChildWindowFromPoint corner", Win(::ChildWindowFromPoint(top, POINT{11, 21})));
	Fact("ChildWindowFromPoint centre", Win(::ChildWindowFromPoint(top, POINT{40, 42})));
	// As the dial asks about a wheel's point: the window itself at its own corner.
	Fact("ChildWindowFromPoint of the child at its own corner", Win(::ChildWindowFromPoint(child, POINT{1, 1})));
	Fact("WindowFromPoint corner", Win(::WindowFromPoint(POINT{51, 71})));
	Fact("WindowFromPoint centre", Win(::WindowFromPoint(POINT{80, 92})));

	Case("hit/points");
	Fact("ChildWindowFromPoint on the parent only", Win(::ChildWindowFromPoint(top, POINT{5, 5})));
	Fact("ChildWindowFromPoint outside", Win(::ChildWindowFromPoint(top, POINT{300, 5})));
	// The plain child starts at 100 and is 60 wide, so its last column is 159 and 160 is already
	// the parent's.
	Fact("ChildWindowFromPoint at the child's right edge", Win(::ChildWindowFromPoint(top, POINT{160, 30})));
	Fact("ChildWindowFromPoint at the child's last column", Win(::ChildWindowFromPoint(top, POINT{159, 30})));

	Case("hit/hidden-and-disabled");
	::ShowWindow(plain, SW_HIDE);
	Fact("ChildWindowFromPoint hidden child", Win(::ChildWindowFromPoint(top, POINT{120, 30})));
	// The same spot as (120,30) in `top`, given in screen coordinates.
	Fact("WindowFromPoint hidden child", Win(::WindowFromPoint(POINT{160, 80})));
	::ShowWindow(plain, SW_SHOW);
	::EnableWindow(plain, FALSE);
	// The child is shown again first, so that being disabled is all that sets it apart.
	Fact("ChildWindowFromPoint disabled child", Win(::ChildWindowFromPoint(top, POINT{120, 30})));
	Fact("WindowFromPoint disabled child", Win(::WindowFromPoint(POINT{160, 80})));
	Settle();

	Case("hit/border");
	HWND framed = Create("framed", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 300, 50, 100, 80);
	Settle();
	// The window starts at x=300, so this is its leftmost column, where the border is; y=90 keeps
	// clear of the corners.
	Fact("WM_NCHITTEST on the border", Hit(framed, 300, 90));
	Fact("WM_NCHITTEST inside", Hit(framed, 350, 90));

	::DestroyWindow(framed);
	::DestroyWindow(top);
	// This value is the exit status, and the compare tool rejects a run that ends with anything
	// but 0.
	return Finish();
}
