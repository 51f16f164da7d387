// The trackbar's own handling of keys, the mouse and the wheel: the notifications its parent
// receives (WM_HSCROLL and WM_NOTIFY), in order, the focus and capture it takes, and the position
// it leaves. Drags go to points far outside the channel, so that the positions do not depend on
// the trackbar's look.
#include "probe.h"

using namespace probe;

namespace {

// The horizontal trackbar, which all the helpers below address. The vertical one in the last case
// has to be sent its messages directly.
HWND g_tb;

// The window belongs to this thread, so its procedure runs at once and the notifications it sends
// to the parent arrive before this returns.
LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam)
{
	return ::SendMessageA(g_tb, msg, wParam, lParam);
}

// Sets the starting point of a case. It is called before the Watch is made, so that the focus
// change and any message caused by the setup don't appear among the results.
void Reset(LONG pos)
{
	Send(TBM_SETPOS, TRUE, pos);
	::SetFocus(g_tb);
}

void WatchInput(Watch& w)
{
	w.Only({WM_HSCROLL, WM_VSCROLL, WM_NOTIFY, WM_SETFOCUS, WM_KILLFOCUS, WM_CAPTURECHANGED});
}

// Records the state left behind once the input is over. A capture still held here would carry over
// into the next case.
void Result()
{
	Fact("pos", (long)Send(TBM_GETPOS, 0, 0));
	Fact("GetCapture", Win(::GetCapture()));
	Fact("GetFocus", Win(::GetFocus()));
}

// In client coordinates and for the present position only: call it after the position is set, or a
// press will miss the thumb.
POINT ThumbCentre()
{
	RECT r{0, 0, 0, 0};
	Send(TBM_GETTHUMBRECT, 0, (LPARAM)&r);
	return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Sends the message directly, without moving the real cursor or pressing a button, so keys is what
// tells the trackbar about buttons. Coordinates are client ones cut to 16 bits: -100 becomes
// 0xFF9C, and is -100 again when read as signed.
void Mouse(UINT msg, int x, int y, WPARAM keys)
{
	Send(msg, keys, MAKELPARAM(x, y));
}

} // namespace

int main()
{
	Start("trackbar_input");
	::InitCommonControls();
	HWND parent = Create("parent", WS_POPUP | WS_VISIBLE, 0, 40, 50, 300, 200);
	// The size of 200 by 40 is repeated as plain numbers in the mouse cases, which must change
	// along with it. No range is set, so the control's default of 0 to 100 applies.
	g_tb = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | TBS_BOTH | TBS_NOTICKS, 10, 10, 200, 40,
	                         parent, (HMENU)1001, ::GetModuleHandleA(NULL), NULL);
	Spy(g_tb, "trackbar");
	Settle();

	Case("keys");
	const UINT kKeys[] = {VK_RIGHT, VK_LEFT, VK_UP, VK_DOWN, VK_NEXT, VK_PRIOR, VK_HOME, VK_END, VK_SPACE, 'A'};
	for (UINT vk : kKeys)
	{
		Case("keys/" + VirtualKey(vk));
		Reset(50);
		{
			Watch w;
			WatchInput(w);
			SendKey(g_tb, vk);
		}
		Result();
	}

	Case("keys/right-at-max");
	// The position is already the maximum, so the step can't move it; the case shows which
	// notifications still come.
	Reset(100);
	{
		Watch w;
		WatchInput(w);
		SendKey(g_tb, VK_RIGHT);
	}
	Result();

	// Keys that find the position already at the end they go towards, and a step of nothing.
	const struct
	{
		LONG pos;
		UINT vk;
	} kAtEnds[] = {{0, VK_LEFT}, {0, VK_PRIOR}, {0, VK_HOME}, {100, VK_NEXT}, {100, VK_END}};
	for (const auto& e : kAtEnds)
	{
		Case(Format("keys/at-end/%s-at-%ld", VirtualKey(e.vk).c_str(), (long)e.pos));
		Reset(e.pos);
		{
			Watch w;
			WatchInput(w);
			SendKey(g_tb, e.vk);
		}
		Fact("pos", (long)Send(TBM_GETPOS, 0, 0));
	}

	Case("keys/line-size-0");
	Send(TBM_SETLINESIZE, 0, 0);
	Reset(50);
	{
		Watch w;
		WatchInput(w);
		SendKey(g_tb, VK_RIGHT);
	}
	Fact("pos", (long)Send(TBM_GETPOS, 0, 0));
	// All the cases share this trackbar, so the default step is put back before the next one.
	Send(TBM_SETLINESIZE, 0, 1);

	Case("keys/page-after-setpagesize");
	// Steps of 7 and 3 tell page and line apart: from 50, VK_NEXT gives 57 and VK_LEFT then 54.
	Send(TBM_SETPAGESIZE, 0, 7);
	Send(TBM_SETLINESIZE, 0, 3);
	Reset(50);
	{
		Watch w;
		WatchInput(w);
		SendKey(g_tb, VK_NEXT);
		SendKey(g_tb, VK_LEFT);
	}
	Result();
	Send(TBM_SETPAGESIZE, 0, 20); // the default of the range 0..100
	Send(TBM_SETLINESIZE, 0, 1);

	Case("keys/repeat-held");
	Reset(50);
	{
		Watch w;
		WatchInput(w);
		// The low word is the repeat count, 1. Bit 30 marks a key that was already down, so the
		// second message is a repeat, and bits 30 and 31 together mark the release. Two steps from
		// 50 end at 52.
		Send(WM_KEYDOWN, VK_RIGHT, 0x00000001);
		Send(WM_KEYDOWN, VK_RIGHT, 0x40000001);
		Send(WM_KEYUP, VK_RIGHT, (LPARAM)0xC0000001u);
	}
	Result();

	Case("mouse/thumb-rect");
	Reset(50);
	{
		RECT r{0, 0, 0, 0};
		Send(TBM_GETTHUMBRECT, 0, (LPARAM)&r);
		Fact("thumb is inside the client area", Bool(r.left >= 0 && r.right <= 200 && r.top >= 0 && r.bottom <= 40 &&
		                                             r.right > r.left && r.bottom > r.top));
	}

	Case("mouse/channel-right");
	::SetFocus(parent);
	// Done by hand and not with Reset, which would give the trackbar the focus; the parent has it,
	// so that the press can be seen to take it.
	Send(TBM_SETPOS, TRUE, 50);
	{
		POINT c = ThumbCentre();
		Watch w;
		WatchInput(w);
		// 40 pixels from the thumb's centre, so that the press lands on the channel beside the
		// thumb and asks for a page step.
		Mouse(WM_LBUTTONDOWN, c.x + 40, c.y, MK_LBUTTON);
		Fact("GetCapture while pressed", Win(::GetCapture()));
		Mouse(WM_LBUTTONUP, c.x + 40, c.y, 0);
	}
	Result();

	Case("mouse/channel-left");
	Reset(50);
	{
		POINT c = ThumbCentre();
		Watch w;
		WatchInput(w);
		Mouse(WM_LBUTTONDOWN, c.x - 40, c.y, MK_LBUTTON);
		Mouse(WM_LBUTTONUP, c.x - 40, c.y, 0);
	}
	Result();

	Case("mouse/thumb-drag");
	Reset(50);
	{
		POINT c = ThumbCentre();
		Watch w;
		WatchInput(w);
		Mouse(WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
		Fact("GetCapture while pressed", Win(::GetCapture()));
		// Far beyond the 200 pixels of the window, so the thumb should stop at 100; the move to
		// -100 should likewise end at 0.
		Mouse(WM_MOUSEMOVE, 1000, c.y, MK_LBUTTON);
		Fact("pos after moving right", (long)Send(TBM_GETPOS, 0, 0));
		Mouse(WM_MOUSEMOVE, -100, c.y, MK_LBUTTON);
		Fact("pos after moving left", (long)Send(TBM_GETPOS, 0, 0));
		// A further move with the thumb already at the end, to show whether a notification comes
		// when the position doesn't change.
		Mouse(WM_MOUSEMOVE, -200, c.y, MK_LBUTTON);
		Mouse(WM_LBUTTONUP, -200, c.y, 0);
	}
	Result();

	Case("mouse/thumb-press-release");
	Reset(50);
	{
		POINT c = ThumbCentre();
		Watch w;
		WatchInput(w);
		Mouse(WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
		Mouse(WM_LBUTTONUP, c.x, c.y, 0);
	}
	Result();

	// The capture taken away in the middle of a drag, and the drag's further messages.
	Case("mouse/thumb-capture-released");
	Reset(50);
	{
		POINT c = ThumbCentre();
		Mouse(WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
		Mouse(WM_MOUSEMOVE, 1000, c.y, MK_LBUTTON);
		// Made only after the press and the first move, so that what is recorded starts with the
		// loss of the capture.
		Watch w;
		WatchInput(w);
		::ReleaseCapture();
		Fact("pos after losing the capture", (long)Send(TBM_GETPOS, 0, 0));
		Mouse(WM_MOUSEMOVE, -100, c.y, MK_LBUTTON);
		Fact("pos after a later move", (long)Send(TBM_GETPOS, 0, 0));
		Mouse(WM_LBUTTONUP, -100, c.y, 0);
	}
	Result();

	Case("mouse/thumb-capture-taken");
	Reset(50);
	{
		POINT c = ThumbCentre();
		Mouse(WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
		Watch w;
		WatchInput(w);
		::SetCapture(parent);
		// The parent holds the capture now, but the message is sent straight to the trackbar and
		// reaches it all the same. The capture is released before Result, which would otherwise
		// report the parent's.
		Mouse(WM_LBUTTONUP, c.x, c.y, 0);
	}
	::ReleaseCapture();
	Result();

	Case("mouse/channel-capture-released");
	Reset(50);
	{
		POINT c = ThumbCentre();
		Mouse(WM_LBUTTONDOWN, c.x + 40, c.y, MK_LBUTTON);
		Watch w;
		WatchInput(w);
		::ReleaseCapture();
		Mouse(WM_LBUTTONUP, c.x + 40, c.y, 0);
	}
	Result();

	// A press on the channel beside a thumb at the end it points to, and one outside the window.
	Case("mouse/channel-right-at-max");
	Reset(100);
	{
		RECT r{0, 0, 0, 0};
		Send(TBM_GETTHUMBRECT, 0, (LPARAM)&r);
		int x = r.right + 1, y = (r.top + r.bottom) / 2;
		// If the thumb at its maximum touched the window's edge, the press would fall outside and
		// test something else; this line rules that out.
		Fact("the press is inside the client area", Bool(x < 200));
		Watch w;
		WatchInput(w);
		Mouse(WM_LBUTTONDOWN, x, y, MK_LBUTTON);
		Mouse(WM_LBUTTONUP, x, y, 0);
	}
	Result();

	Case("mouse/channel-right-beyond-the-end");
	Reset(100);
	{
		RECT r{0, 0, 0, 0};
		// The thumb is measured at its maximum and only then moved back to 50. That puts the press
		// just past the furthest place the thumb reaches, while it still has room to move.
		Send(TBM_GETTHUMBRECT, 0, (LPARAM)&r);
		Reset(50);
		int x = r.right + 1, y = (r.top + r.bottom) / 2;
		Watch w;
		WatchInput(w);
		Mouse(WM_LBUTTONDOWN, x, y, MK_LBUTTON);
		Mouse(WM_LBUTTONUP, x, y, 0);
	}
	Result();

	Case("mouse/channel-right-outside");
	::SetFocus(parent);
	Send(TBM_SETPOS, TRUE, 50);
	{
		POINT c = ThumbCentre();
		Watch w;
		WatchInput(w);
		// 250 lies to the right of the 200 pixel wide window, at the height of the thumb.
		Mouse(WM_LBUTTONDOWN, 250, c.y, MK_LBUTTON);
		Mouse(WM_LBUTTONUP, 250, c.y, 0);
	}
	Result();

	// Moves that say the button is up, during a drag and after the drag lost the capture.
	Case("mouse/thumb-move-without-button");
	Reset(50);
	{
		POINT c = ThumbCentre();
		Watch w;
		WatchInput(w);
		Mouse(WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
		// The same far move as in a drag, but with no button in keys. The next move has it again,
		// so the two positions show whether the drag was ended, ignored or carried on.
		Mouse(WM_MOUSEMOVE, 1000, c.y, 0);
		Fact("pos after a move without the button", (long)Send(TBM_GETPOS, 0, 0));
		Mouse(WM_MOUSEMOVE, -100, c.y, MK_LBUTTON);
		Fact("pos after a move with the button", (long)Send(TBM_GETPOS, 0, 0));
		Mouse(WM_LBUTTONUP, -100, c.y, 0);
	}
	Result();

	Case("mouse/thumb-capture-released-move-without-button");
	Reset(50);
	{
		POINT c = ThumbCentre();
		Mouse(WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
		Watch w;
		WatchInput(w);
		::ReleaseCapture();
		Mouse(WM_MOUSEMOVE, 1000, c.y, 0);
		Fact("pos after a move without the button", (long)Send(TBM_GETPOS, 0, 0));
		Mouse(WM_LBUTTONUP, 1000, c.y, 0);
	}
	Result();

	// The capture taken and lost without a press of the trackbar's own, as a window that uses the
	// trackbar's window for its own drag does.
	Case("mouse/capture-without-press");
	Reset(50);
	{
		Watch w;
		// Covers both ways of losing the capture: given up by ReleaseCapture, and taken over by
		// another window.
		WatchInput(w);
		::SetCapture(g_tb);
		::ReleaseCapture();
		::SetCapture(g_tb);
		::SetCapture(parent);
		::ReleaseCapture();
	}
	Result();

	Case("mouse/up-without-press-holding-capture");
	Reset(50);
	::SetCapture(g_tb);
	{
		POINT c = ThumbCentre();
		Watch w;
		WatchInput(w);
		Mouse(WM_LBUTTONUP, c.x + 40, c.y, 0);
		// Shows whether the trackbar gives up a capture it didn't take itself. The release that
		// follows ends it in either case.
		Fact("GetCapture after the release", Win(::GetCapture()));
	}
	::ReleaseCapture();
	Result();

	Case("mouse/move-and-up-without-press");
	Reset(50);
	{
		POINT c = ThumbCentre();
		Watch w;
		WatchInput(w);
		Mouse(WM_MOUSEMOVE, c.x + 40, c.y, 0);
		Mouse(WM_MOUSEMOVE, c.x + 40, c.y, MK_LBUTTON);
		Mouse(WM_LBUTTONUP, c.x + 40, c.y, 0);
	}
	Result();

	// One notch of the wheel is 120. A second value of 0 means that there is no second message;
	// two halves of 60 show whether parts of a notch are added up.
	const int kDeltas[][2] = {{120, 0}, {-120, 0}, {240, 0}, {60, 60}};
	for (const auto& d : kDeltas)
	{
		Case(d[1] ? Format("wheel/%d-then-%d", d[0], d[1]) : Format("wheel/%d", d[0]));
		Reset(50);
		{
			Watch w;
			WatchInput(w);
			// The delta travels in the high word, so -120 becomes 0xFF88. Wheel messages carry
			// screen coordinates: the parent is at 40, 50 and the trackbar at 10, 10 inside it,
			// which makes 150, 80 the centre of the trackbar.
			for (int delta : d)
				if (delta != 0)
					Send(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(150, 80));
		}
		Result();
	}

	Case("vertical/keys");
	HWND vert = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | TBS_VERT | TBS_BOTH | TBS_NOTICKS,
	                              220, 10, 40, 150, parent, (HMENU)1002, ::GetModuleHandleA(NULL), NULL);
	::SendMessageA(vert, TBM_SETPOS, TRUE, 50);
	::SetFocus(vert);
	{
		Watch w;
		WatchInput(w);
		// With the default line of 1 and page of 20, three steps forward from 50 give 51, 52 and
		// 72.
		SendKey(vert, VK_DOWN);
		SendKey(vert, VK_RIGHT);
		SendKey(vert, VK_NEXT);
	}
	// Result would report the position of g_tb, so this one is asked for directly.
	Fact("pos", (long)::SendMessageA(vert, TBM_GETPOS, 0, 0));

	::DestroyWindow(parent);
	return Finish();
}
