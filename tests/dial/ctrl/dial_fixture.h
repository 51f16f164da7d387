// A dial attached to a real trackbar: a frameless top-level parent at (0, 0) with a trackbar child
// at (kLeft, kTop), subclassed by the dial as a dialog's data exchange would do it. Tests watch
// the parent's queue; the pixel and GDI count tests add the platform's own views of the screen.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KolvaneCtrl.h"

// Opens the protected state of a dial for inspection, without changing any behaviour.
template <class Base>
class Probe : public Base
{
public:
	using Base::m_bTracking;
	using Base::m_fontLabel;
	using Base::m_hFaceBrush;
	using Base::m_hThumbBrush;
	using Base::m_lfLabel;
	using Base::m_nRadius;
	using Base::m_ptCenter;
	using Base::m_ptThumb;
	using Base::m_crLabel;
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
			wc.lpfnWndProc = &::DefWindowProcA;
			wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
			wc.lpszClassName = "DialTestParent";
			registered = ::RegisterClassA(&wc) != 0;
		}
		parent = ::CreateWindowExA(0, "DialTestParent", "parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 300, 300,
			NULL, NULL, NULL, NULL);
		trackbar = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, kLeft,
			kTop, cx, cy, parent, (HMENU)1002, NULL, NULL);
	}

	~DialWindow()
	{
		if (::IsWindow(parent))
			::DestroyWindow(parent);
		Drain();
	}

	// Takes everything queued for the parent; a paint request is answered, not reported.
	std::vector<MSG> Drain()
	{
		std::vector<MSG> out;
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
			EXPECT_EQ((HWND)msg.lParam, trackbar);
			EXPECT_EQ((unsigned long long)msg.wParam >> 32, 0u); // a 32-bit wParam, as on Windows
			out.push_back({LOWORD(msg.wParam), (int)(short)HIWORD(msg.wParam)});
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

	void PaintNow()
	{
		::RedrawWindow(trackbar, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
	}

	HWND parent = NULL;
	HWND trackbar = NULL;
};

// A dial of class T attached to a fresh trackbar. The window goes first, as a dialog's window goes
// before its member controls, so the dial is destroyed without a window.
template <class T = Probe<CKolvaneCtrl>>
struct AttachedDial
{
	explicit AttachedDial(int cx = 100, int cy = 100) : w(cx, cy)
	{
		dial.SubclassWindow(w.trackbar);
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
