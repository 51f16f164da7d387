// Finds the demo's about box from outside the program: its other dialog, a visible top-level
// window owned by the main one, with the link. Shared by the Wine driver and kolvane-open-about.
#pragma once

#include <windows.h>

#include "resource.h"

namespace aboutbox {

namespace detail {

struct Search
{
	HWND owner;
	HWND found;
};

inline BOOL CALLBACK FindOwned(HWND hWnd, LPARAM lParam)
{
	Search* s = reinterpret_cast<Search*>(lParam);
	if (::GetWindow(hWnd, GW_OWNER) == s->owner && ::IsWindowVisible(hWnd) && ::GetDlgItem(hWnd, IDC_WEB_LINK))
	{
		s->found = hWnd;
		return FALSE;
	}
	return TRUE;
}

} // namespace detail

// The about box over `main`, or NULL while none is open.
inline HWND Find(HWND main)
{
	detail::Search s{main, NULL};
	::EnumWindows(detail::FindOwned, reinterpret_cast<LPARAM>(&s));
	return s.found;
}

} // namespace aboutbox
