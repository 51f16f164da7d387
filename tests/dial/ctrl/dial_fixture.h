// A dial attached to a real trackbar: a frameless top-level parent at (0, 0) with a trackbar child
// at (kLeft, kTop), subclassed by the dial as a dialog's data exchange would do it. Tests watch
// what a host would see: the parent's window procedure (sent) and queue (posted), what reaches
// the dial's window procedure, and what the dial passes on to the trackbar's own procedure. The
// pixel and GDI count tests add the platform's own views of the screen.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KolvaneCtrl.h"

// Opens the protected state of a dial for inspection, without changing any behaviour.
template <class Base> class Probe : public Base
{
public:
	using Base::m_bTracking;
	using Base::m_crLabel;
	using Base::m_fontLabel;
	using Base::m_hFaceBrush;
	using Base::m_hThumbBrush;
	using Base::m_lfLabel;
	using Base::m_nRadius;
	using Base::m_ptCenter;
	using Base::m_ptThumb;
};

struct Scroll
{
	UINT code;
	int pos;
	bool operator==(const Scroll& o) const { return code == o.code && pos == o.pos; }
};

inline std::ostream& operator<<(std::ostream& os, const Scroll& s)
{
	return os << "{code " << s.code << ", pos " << s.pos << "}";
}

// What happened, in order, one line each:
//   "paint"                 WM_PAINT reached the dial's window procedure
//   "set 42", "set 42 quietly"  TBM_SETPOS reached it, with or without the redraw flag
//   "trackbar WM_KEYUP"     an input or paint message reached the trackbar's own procedure
//   "sent ENDTRACK 0"       a WM_HSCROLL sent to the parent (code, position from the high word);
//                           "sent WM_NOTIFY" and the like for other messages to the parent
//   "posted THUMBTRACK 90"  a WM_HSCROLL found in the parent's queue
using Events = std::vector<std::string>;

inline std::string ScrollCodeName(UINT code)
{
	static const char* const kNames[] = {"LINEUP",     "LINEDOWN", "PAGEUP", "PAGEDOWN", "THUMBPOSITION",
	                                     "THUMBTRACK", "TOP",      "BOTTOM", "ENDTRACK"};
	return code < sizeof kNames / sizeof kNames[0] ? kNames[code] : "code " + std::to_string(code);
}

inline std::string WatchedMessageName(UINT msg)
{
	switch (msg)
	{
	case WM_PAINT:
		return "WM_PAINT";
	case WM_ERASEBKGND:
		return "WM_ERASEBKGND";
	case WM_KEYDOWN:
		return "WM_KEYDOWN";
	case WM_KEYUP:
		return "WM_KEYUP";
	case WM_MOUSEMOVE:
		return "WM_MOUSEMOVE";
	case WM_LBUTTONDOWN:
		return "WM_LBUTTONDOWN";
	case WM_LBUTTONUP:
		return "WM_LBUTTONUP";
	case WM_MOUSEWHEEL:
		return "WM_MOUSEWHEEL";
	case WM_HSCROLL:
		return "WM_HSCROLL";
	case WM_VSCROLL:
		return "WM_VSCROLL";
	case WM_NOTIFY:
		return "WM_NOTIFY";
	case WM_COMMAND:
		return "WM_COMMAND";
	default:
		return "";
	}
}

// What the idle time of a message loop does: frees the framework's temporary wrappers.
inline void FreeTemporaries()
{
	AfxLockTempMaps();
	AfxUnlockTempMaps(TRUE);
}

// Wine's trackbar ignores the wheel, which the stand-in's and Windows' own turn into steps.
inline bool RunningOnWine()
{
#ifdef _WIN32
	HMODULE hNtdll = ::GetModuleHandleA("ntdll.dll");
	return hNtdll != NULL && ::GetProcAddress(hNtdll, "wine_get_version") != NULL;
#else
	return false;
#endif
}

inline LPARAM ClientPoint(int x, int y)
{
	return MAKELPARAM(x, y);
}

class DialWindow
{
public:
	static const int kLeft = 10;
	static const int kTop = 20;

	explicit DialWindow(int cx = 100, int cy = 100)
	{
		static bool registered = false;
		if (!registered)
		{
			::InitCommonControls();
			WNDCLASSA wc{};
			wc.lpfnWndProc = &ParentProc;
			wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
			wc.lpszClassName = "DialTestParent";
			registered = ::RegisterClassA(&wc) != 0;
		}
		parent = ::CreateWindowExA(0, "DialTestParent", "parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 300,
		                           300, NULL, NULL, NULL, NULL);
		trackbar = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, kLeft, kTop, cx, cy,
		                             parent, (HMENU)1002, NULL, NULL);
		Windows()[parent] = this;
		Windows()[trackbar] = this;
	}

	~DialWindow()
	{
		if (::IsWindow(parent))
			::DestroyWindow(parent);
		Drain();
		Windows().erase(parent);
		Windows().erase(trackbar);
	}

	// Puts a watch between the window and the trackbar's own procedure: call it before the dial
	// subclasses the window, and WatchDial after, for the watch in front of the dial.
	void WatchTrackbar()
	{
		m_pfnTrackbar = (WNDPROC)::SetWindowLongPtrA(trackbar, GWLP_WNDPROC, (LONG_PTR)&TrackbarWatch);
	}
	void WatchDial() { m_pfnDial = (WNDPROC)::SetWindowLongPtrA(trackbar, GWLP_WNDPROC, (LONG_PTR)&DialWatch); }

	// Sends one message to the dial and tells what happened until its handler returned; *pResult
	// gets the handler's result.
	Events Send(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* pResult = NULL)
	{
		LRESULT lResult = 0;
		Events events = During([&] { lResult = ::SendMessageA(trackbar, msg, wParam, lParam); });
		if (pResult != NULL)
			*pResult = lResult;
		return events;
	}

	// Tells what happened while `act` ran, such as a call that takes the capture away.
	template <class F> Events During(F act)
	{
		TakePosted(); // what was queued before is not this call's doing
		m_events.clear();
		m_bRecording = true;
		act();
		TakePosted();
		m_bRecording = false;
		return m_events;
	}

	// Takes everything queued for the parent; a paint request is answered, not reported.
	std::vector<MSG> Drain()
	{
		TakePosted();
		std::vector<MSG> out;
		out.swap(m_posted);
		MSG msg;
		while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
		{
			// A real system also moves the pointer of its own accord (one after every capture ends).
			if (msg.message == WM_PAINT || msg.message == WM_MOUSEMOVE)
			{
				::DispatchMessageA(&msg);
				continue;
			}
			if (msg.hwnd == parent)
				out.push_back(msg);
		}
		FreeTemporaries();
		return out;
	}

	// The WM_HSCROLLs queued for the parent; every one must carry the trackbar as lParam.
	std::vector<Scroll> Scrolls()
	{
		std::vector<Scroll> out;
		for (const MSG& msg : Drain())
		{
			EXPECT_EQ(msg.message, (UINT)WM_HSCROLL);
			out.push_back(ScrollOf(msg));
		}
		return out;
	}

	int Pos() { return (int)::SendMessageA(trackbar, TBM_GETPOS, 0, 0); }
	void SetPos(int pos) { ::SendMessageA(trackbar, TBM_SETPOS, TRUE, pos); }
	void SetRange(int min, int max)
	{
		::SendMessageA(trackbar, TBM_SETRANGEMIN, FALSE, min);
		::SendMessageA(trackbar, TBM_SETRANGEMAX, TRUE, max);
	}

	void PaintNow() { ::RedrawWindow(trackbar, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW); }

	HWND parent = NULL;
	HWND trackbar = NULL;

private:
	static std::map<HWND, DialWindow*>& Windows()
	{
		static std::map<HWND, DialWindow*> windows;
		return windows;
	}
	static DialWindow* Of(HWND hWnd)
	{
		auto it = Windows().find(hWnd);
		return it == Windows().end() ? NULL : it->second;
	}

	Scroll ScrollOf(const MSG& msg)
	{
		EXPECT_EQ((HWND)msg.lParam, trackbar);
		EXPECT_EQ((unsigned long long)msg.wParam >> 32, 0u); // a 32-bit wParam, as on Windows
		return {LOWORD(msg.wParam), (int)(short)HIWORD(msg.wParam)};
	}

	void Note(const std::string& event)
	{
		if (!m_bRecording)
			return;
		TakePosted(); // whatever was posted before this event comes before it
		m_events.push_back(event);
	}

	// Moves the scroll messages queued for the parent into the record, in the order posted.
	void TakePosted()
	{
		MSG msg;
		while (::PeekMessageA(&msg, parent, WM_HSCROLL, WM_HSCROLL, PM_REMOVE))
		{
			m_posted.push_back(msg);
			if (m_bRecording)
			{
				Scroll s = ScrollOf(msg);
				m_events.push_back("posted " + ScrollCodeName(s.code) + " " + std::to_string(s.pos));
			}
		}
	}

	static LRESULT CALLBACK ParentProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
	{
		DialWindow* w = Of(hWnd);
		if (w != NULL && msg == WM_HSCROLL)
			w->Note("sent " + ScrollCodeName(LOWORD(wParam)) + " " + std::to_string((short)HIWORD(wParam)));
		else if (w != NULL && !WatchedMessageName(msg).empty() && msg != WM_PAINT && msg != WM_ERASEBKGND)
			w->Note("sent " + WatchedMessageName(msg));
		return ::DefWindowProcA(hWnd, msg, wParam, lParam);
	}

	static LRESULT CALLBACK TrackbarWatch(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
	{
		DialWindow* w = Of(hWnd);
		if (w == NULL)
			return ::DefWindowProcA(hWnd, msg, wParam, lParam);
		if (!WatchedMessageName(msg).empty())
			w->Note("trackbar " + WatchedMessageName(msg));
		return ::CallWindowProcA(w->m_pfnTrackbar, hWnd, msg, wParam, lParam);
	}

	static LRESULT CALLBACK DialWatch(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
	{
		DialWindow* w = Of(hWnd);
		if (w == NULL)
			return ::DefWindowProcA(hWnd, msg, wParam, lParam);
		if (msg == WM_PAINT)
			w->Note("paint");
		else if (msg == TBM_SETPOS)
			w->Note("set " + std::to_string((long)lParam) + (wParam ? "" : " quietly"));
		return ::CallWindowProcA(w->m_pfnDial, hWnd, msg, wParam, lParam);
	}

	WNDPROC m_pfnTrackbar = NULL;
	WNDPROC m_pfnDial = NULL;
	bool m_bRecording = false;
	Events m_events;
	std::vector<MSG> m_posted;
};

// A dial of class T attached to a fresh trackbar, with both watches in place. The window goes
// first, as a dialog's window goes before its member controls, so the dial is destroyed without
// a window.
template <class T = Probe<CKolvaneCtrl>> struct AttachedDial
{
	explicit AttachedDial(int cx = 100, int cy = 100) : w(cx, cy)
	{
		w.WatchTrackbar();
		dial.SubclassWindow(w.trackbar);
		w.WatchDial();
		w.Drain();
	}
	~AttachedDial()
	{
		if (::IsWindow(w.parent))
			::DestroyWindow(w.parent);
		FreeTemporaries();
	}
	T dial;
	DialWindow w;
};
