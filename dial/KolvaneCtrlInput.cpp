// CKolvaneCtrl: the left button, the keys and the wheel, and the scroll notifications posted to
// the parent.
#include "KolvaneCtrl.h"

#include <commctrl.h>

#include "DialMapping.h"

void CKolvaneCtrl::RedrawNow()
{
	// Paints before the handler returns, so the picture follows the pointer and the keys.
	RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CKolvaneCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
	if (m_bGrabThumbOnly)
	{
		// Measured against the thumb as last painted; 64 bits hold any pointer distance.
		LONGLONG dx = (LONGLONG)m_ptThumb.x - point.x;
		LONGLONG dy = (LONGLONG)m_ptThumb.y - point.y;
		LONGLONG r = m_nThumbRadius;
		if (dx * dx + dy * dy > r * r)
			return;
	}

	if (m_bTracking)
	{
		Default();
		return;
	}

	m_bTracking = true;
	m_bMovedWhileTracking = false;
	SetCapture();
	SetFocus();

	if (SetPosFromPoint(point))
	{
		m_bMovedWhileTracking = true;
		NotifyParent(TB_THUMBTRACK);
	}
	// Also when nothing moved: the thumb is now drawn pressed.
	RedrawNow();
}

void CKolvaneCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
	if (!m_bTracking)
	{
		Default();
		return;
	}
	if (SetPosFromPoint(point))
	{
		m_bMovedWhileTracking = true;
		NotifyParent(TB_THUMBTRACK);
		RedrawNow();
	}
}

void CKolvaneCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
	if (!m_bTracking)
	{
		Default();
		return;
	}

	// Cleared first, so the capture change that releasing causes finds no drag to end.
	m_bTracking = false;
	ReleaseCapture();

	if (SetPosFromPoint(point))
	{
		NotifyParent(TB_THUMBTRACK);
		m_bMovedWhileTracking = true;
	}
	if (m_bMovedWhileTracking)
	{
		NotifyParent(TB_THUMBPOSITION);
		m_bMovedWhileTracking = false;
	}
	RedrawNow();
}

void CKolvaneCtrl::OnCaptureChanged(CWnd* pWnd)
{
	// Another window took the mouse during a drag: the drag ends where it stands, as a release
	// would end it, so no stale drag keeps following the pointer.
	if (m_bTracking && (pWnd == NULL || pWnd->m_hWnd != m_hWnd))
	{
		m_bTracking = false;
		if (m_bMovedWhileTracking)
		{
			NotifyParent(TB_THUMBPOSITION);
			m_bMovedWhileTracking = false;
		}
		RedrawNow();
	}
	Default();
}

void CKolvaneCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
	int nMin = (int)SendMessage(TBM_GETRANGEMIN, 0, 0);
	int nMax = (int)SendMessage(TBM_GETRANGEMAX, 0, 0);

	UINT nStepMessage;
	bool bDown;
	UINT nCode;
	switch (nChar)
	{
	case VK_PRIOR:
		nStepMessage = TBM_GETPAGESIZE, bDown = true, nCode = TB_PAGEUP;
		break;
	case VK_NEXT:
		nStepMessage = TBM_GETPAGESIZE, bDown = false, nCode = TB_PAGEDOWN;
		break;
	case VK_LEFT:
	case VK_UP:
		nStepMessage = TBM_GETLINESIZE, bDown = true, nCode = TB_LINEUP;
		break;
	case VK_RIGHT:
	case VK_DOWN:
		nStepMessage = TBM_GETLINESIZE, bDown = false, nCode = TB_LINEDOWN;
		break;
	case VK_HOME:
	case VK_END:
		return; // the dial has no ends to jump to
	default:
		Default();
		return;
	}

	int nPos = (int)SendMessage(TBM_GETPOS, 0, 0);
	int nStep = (int)SendMessage(nStepMessage, 0, 0);
	int nNew = DialWrapStep(nPos, nStep, bDown, nMin, nMax);
	SendMessage(TBM_SETPOS, TRUE, nNew);
	RedrawNow();
	// Also when the step lands where it started (a step of 0 or of a whole span).
	NotifyParent(nCode);
}

void CKolvaneCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
	switch (nChar)
	{
	case VK_PRIOR:
	case VK_NEXT:
	case VK_LEFT:
	case VK_UP:
	case VK_RIGHT:
	case VK_DOWN:
		NotifyParent(TB_ENDTRACK);
		break;
	case VK_HOME:
	case VK_END:
		break;
	default:
		Default();
		break;
	}
}

BOOL CKolvaneCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
	ScreenToClient(&pt);
	CWnd* pUnder = ChildWindowFromPoint(pt);
	if (pUnder == NULL || pUnder->m_hWnd != m_hWnd)
		return TRUE; // not over the dial: swallowed

	// The trackbar moves the position by its own wheel rules.
	BOOL bResult = (BOOL)Default();
	RedrawNow();
	return bResult;
}

void CKolvaneCtrl::NotifyParent(UINT nCode)
{
	CWnd* pParent = GetParent();
	if (pParent == NULL)
		return;
	int nPos = (int)SendMessage(TBM_GETPOS, 0, 0);
	// The high word carries the low 16 bits of the position, two's complement when negative.
	DWORD dwParam = ((DWORD)nPos << 16) | nCode;
	pParent->PostMessage(WM_HSCROLL, (WPARAM)dwParam, (LPARAM)m_hWnd);
}
