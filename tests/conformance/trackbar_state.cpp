// The trackbar's values: range, position, line and page size, what each setting message answers
// and leaves behind, and what its creation and settings send to the parent.
#include "probe.h"

using namespace probe;

namespace {

// Send() addresses whatever window g_tb holds at the moment, and Fresh() replaces that window, so
// a case must not keep an older handle of its own.
HWND g_tb, g_parent;

LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam)
{
	return ::SendMessageA(g_tb, msg, wParam, lParam);
}

// Reads through the getters alone, so it can stand between two cases without changing what the
// next one starts from.
void Values()
{
	Fact("range", Format("%ld..%ld", (long)Send(TBM_GETRANGEMIN, 0, 0), (long)Send(TBM_GETRANGEMAX, 0, 0)));
	Fact("pos", (long)Send(TBM_GETPOS, 0, 0));
	Fact("line", (long)Send(TBM_GETLINESIZE, 0, 0));
	Fact("page", (long)Send(TBM_GETPAGESIZE, 0, 0));
}

// A fresh trackbar with range `min`..`max` and position `pos`.
void Fresh(LONG min, LONG max, LONG pos)
{
	// The old control goes first, so the parent has one trackbar with the id 1001 at a time and no
	// setting carries over from the case before.
	if (g_tb != NULL)
		::DestroyWindow(g_tb);
	g_tb = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | TBS_BOTH | TBS_NOTICKS, 10, 10, 200, 40,
	                         g_parent, (HMENU)1001, ::GetModuleHandleA(NULL), NULL);
	Send(TBM_SETRANGEMIN, FALSE, min);
	Send(TBM_SETRANGEMAX, FALSE, max);
	// The position comes last because TBM_SETPOS clamps into the range in force: 300 of 0..359
	// survives only once the maximum is 359.
	Send(TBM_SETPOS, FALSE, pos);
}

} // namespace

int main()
{
	Start("trackbar_state");
	::InitCommonControls();
	// g_parent must be set before the first Fresh(), which creates its trackbars under it.
	HWND parent = g_parent = Create("parent", WS_POPUP | WS_VISIBLE, 0, 40, 50, 300, 200);
	Settle();

	Case("create");
	{
		// The braces end the watch before Values() sends its own messages to the control.
		Watch w;
		g_tb = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | TBS_BOTH | TBS_NOTICKS, 10, 10, 200,
		                         40, parent, (HMENU)1001, ::GetModuleHandleA(NULL), NULL);
	}
	Values();
	Fact("WM_GETDLGCODE", Hex((unsigned long)Send(WM_GETDLGCODE, 0, 0)));
	Fact("style", Hex((unsigned long)(DWORD)::GetWindowLongA(g_tb, GWL_STYLE)));
	Fact("WM_GETFONT", Object((HGDIOBJ)Send(WM_GETFONT, 0, 0)));

	// The page size follows the range (a fifth of it) until it is set.
	Case("page/default-follows-range");
	// The rows build on each other, since the control is not recreated between them. In whole
	// numbers a fifth of 359 is 71 and a fifth of 3 is 0; {10, 10} has no span, and {100, 0} ends
	// with the maximum below the minimum.
	const LONG kRanges[][2] = {{0, 359}, {0, 9}, {0, 3}, {-179, 180}, {10, 10}, {0, 1000}, {100, 0}};
	for (const auto& r : kRanges)
	{
		Send(TBM_SETRANGEMIN, FALSE, r[0]);
		Send(TBM_SETRANGEMAX, FALSE, r[1]);
		Fact(Format("page for %ld..%ld", (long)r[0], (long)r[1]), (long)Send(TBM_GETPAGESIZE, 0, 0));
	}
	// The low word is the minimum and the high word the maximum. No page size has been set so far,
	// so the default still applies here.
	Send(TBM_SETRANGE, FALSE, MAKELPARAM(0, 50));
	Fact("page for TBM_SETRANGE 0..50", (long)Send(TBM_GETPAGESIZE, 0, 0));

	Case("page/set");
	Fact("TBM_SETPAGESIZE 10", (long)Send(TBM_SETPAGESIZE, 0, 10));
	// The minimum is still 0, so a page that followed the range would now be 100 and could not be
	// mistaken for the 10 just set.
	Send(TBM_SETRANGEMAX, FALSE, 500);
	Fact("page after the range changes", (long)Send(TBM_GETPAGESIZE, 0, 0));
	Fact("TBM_SETPAGESIZE 0", (long)Send(TBM_SETPAGESIZE, 0, 0));
	Fact("page", (long)Send(TBM_GETPAGESIZE, 0, 0));
	Fact("TBM_SETPAGESIZE -5", (long)Send(TBM_SETPAGESIZE, 0, -5));
	Fact("page", (long)Send(TBM_GETPAGESIZE, 0, 0));

	Case("page/set-minus-one-restores-default");
	// A known size other than the default has to be in force first, or the -1 would have nothing
	// to undo.
	Send(TBM_SETPAGESIZE, 0, 10);
	Fact("TBM_SETPAGESIZE -1", (long)Send(TBM_SETPAGESIZE, 0, -1));
	Fact("page", (long)Send(TBM_GETPAGESIZE, 0, 0));
	// The range shrinks from 0..500 to 0..100, so a fifth of it drops from 100 to 20 and shows
	// whether the page follows again.
	Send(TBM_SETRANGEMAX, FALSE, 100);
	Fact("page after the range changes", (long)Send(TBM_GETPAGESIZE, 0, 0));

	Case("line/set");
	// Each answer is the size before the call, so the second line reports the 5 and the third what
	// the 0 left behind; the getter then shows the effect of the -3.
	Fact("TBM_SETLINESIZE 5", (long)Send(TBM_SETLINESIZE, 0, 5));
	Fact("TBM_SETLINESIZE 0", (long)Send(TBM_SETLINESIZE, 0, 0));
	Fact("TBM_SETLINESIZE -3", (long)Send(TBM_SETLINESIZE, 0, -3));
	Fact("line", (long)Send(TBM_GETLINESIZE, 0, 0));
	Send(TBM_SETRANGEMAX, FALSE, 1000);
	Fact("line after the range changes", (long)Send(TBM_GETLINESIZE, 0, 0));

	// TBM_SETPOS clamps into the range; it notifies nobody.
	Case("pos/clamp");
	Fresh(0, 100, 50);
	{
		Watch w;
		// Values on both ends and one beyond them, then 50, so that the largest LONG is clamped
		// from a position inside the range.
		const LONG kPositions[] = {-5, 0, 100, 101, 50, 0x7FFFFFFF};
		for (LONG p : kPositions)
		{
			Send(TBM_SETPOS, TRUE, p);
			Fact(Format("TBM_SETPOS %ld", (long)p), (long)Send(TBM_GETPOS, 0, 0));
		}
	}

	// A range change moves a position outside it to the nearer end.
	Case("range/moves-pos");
	const struct
	{
		// In the third row the new minimum -179 leaves 300 inside -179..359, and only the new
		// maximum brings it down to 180. In the fourth the new minimum 0 already lifts -100.
		LONG min, max, pos, newMin, newMax;
	} kMoves[] = {{0, 100, 50, 60, 100}, {0, 100, 50, 0, 40}, {0, 359, 300, -179, 180}, {-179, 180, -100, 0, 359}};
	for (const auto& m : kMoves)
	{
		Fresh(m.min, m.max, m.pos);
		Send(TBM_SETRANGEMIN, FALSE, m.newMin);
		Send(TBM_SETRANGEMAX, FALSE, m.newMax);
		Fact(Format("pos %ld of %ld..%ld in %ld..%ld", (long)m.pos, (long)m.min, (long)m.max, (long)m.newMin,
		            (long)m.newMax),
		     (long)Send(TBM_GETPOS, 0, 0));
	}

	// A minimum above the maximum.
	Case("range/min-above-max");
	Fresh(0, 100, 50);
	Send(TBM_SETRANGEMIN, FALSE, 200);
	Fact("after TBM_SETRANGEMIN 200", Format("range %ld..%ld pos %ld", (long)Send(TBM_GETRANGEMIN, 0, 0),
	                                         (long)Send(TBM_GETRANGEMAX, 0, 0), (long)Send(TBM_GETPOS, 0, 0)));
	// 150 lies above the old maximum 100 and below the new minimum 200.
	Send(TBM_SETPOS, FALSE, 150);
	Fact("TBM_SETPOS 150", (long)Send(TBM_GETPOS, 0, 0));
	Fresh(0, 100, 50);
	Send(TBM_SETRANGEMAX, FALSE, -10);
	Fact("after TBM_SETRANGEMAX -10", Format("range %ld..%ld pos %ld", (long)Send(TBM_GETRANGEMIN, 0, 0),
	                                         (long)Send(TBM_GETRANGEMAX, 0, 0), (long)Send(TBM_GETPOS, 0, 0)));
	Fresh(0, 100, 50);
	// Both ends arrive in one message here, so the control passes through no half-changed range as
	// it does with the two separate messages.
	Send(TBM_SETRANGE, FALSE, MAKELPARAM(80, 20));
	Fact("after TBM_SETRANGE 80..20", Format("range %ld..%ld pos %ld", (long)Send(TBM_GETRANGEMIN, 0, 0),
	                                         (long)Send(TBM_GETRANGEMAX, 0, 0), (long)Send(TBM_GETPOS, 0, 0)));

	// TBM_SETRANGE carries 16-bit ends.
	Case("range/setrange-words");
	Fresh(0, 100, 0);
	// As a word, -179 is 0xFF4D (65357); it is -179 again only when the word is read as signed.
	Send(TBM_SETRANGE, FALSE, MAKELPARAM(-179, 180));
	Fact("TBM_SETRANGE -179..180",
	     Format("%ld..%ld", (long)Send(TBM_GETRANGEMIN, 0, 0), (long)Send(TBM_GETRANGEMAX, 0, 0)));
	// 40000 is 0x9C40, which read as a signed word is -25536.
	Send(TBM_SETRANGE, FALSE, MAKELPARAM(0, 40000));
	Fact("TBM_SETRANGE 0..40000",
	     Format("%ld..%ld", (long)Send(TBM_GETRANGEMIN, 0, 0), (long)Send(TBM_GETRANGEMAX, 0, 0)));
	Fact("TBM_SETRANGEMIN answer", (long)Send(TBM_SETRANGEMIN, FALSE, 3));
	// This message has the whole LPARAM for its one end, so 70000, too large for 16 bits, can be
	// passed.
	Fact("TBM_SETRANGEMAX answer", (long)Send(TBM_SETRANGEMAX, FALSE, 70000));
	Fact("range", Format("%ld..%ld", (long)Send(TBM_GETRANGEMIN, 0, 0), (long)Send(TBM_GETRANGEMAX, 0, 0)));

	Case("notify/settings");
	{
		// None of the setting messages notifies the parent.
		Watch w;
		Send(TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
		Send(TBM_SETPOS, TRUE, 7);
		Send(TBM_SETPAGESIZE, 0, 3);
		Send(TBM_SETLINESIZE, 0, 2);
	}
	Values();

	Case("destroy");
	{
		Watch w;
		::DestroyWindow(g_tb);
	}
	::DestroyWindow(parent);
	return Finish();
}
