// Control wrappers: trackbar, tooltip, static text and scroll bar.
#include <afxwin.h>
#include <afxcmn.h>

#include <string.h>

#include "thread_state.h"

// Wraps system controls as CWnd objects. The trackbar keeps no state of its own here: its getters
// and setters are messages to the window, so Create or an attachment must come first. The tooltip
// describes a tool in a TOOLINFO filled by FillInToolInfo and registers it through AddTool, after
// which RelayEvent feeds it mouse messages.
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CScrollBar::CScrollBar() {}

CStatic::CStatic() {}
CStatic::~CStatic() {}

CSliderCtrl::CSliderCtrl() {}
CSliderCtrl::~CSliderCtrl() {}
BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT &rect, CWnd *pParentWnd, UINT nID) {
  // The trackbar's window class has to be registered before a window of it can be created.
  afx::RegisterCommonControls();
  return CWnd::Create(TRACKBAR_CLASSA, NULL, dwStyle, rect, pParentWnd, nID);
}
int CSliderCtrl::GetLineSize() const { return (int)::SendMessageA(m_hWnd, TBM_GETLINESIZE, 0, 0); }
int CSliderCtrl::SetLineSize(int nSize) { return (int)::SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, nSize); }
int CSliderCtrl::GetPageSize() const { return (int)::SendMessageA(m_hWnd, TBM_GETPAGESIZE, 0, 0); }
int CSliderCtrl::SetPageSize(int nSize) { return (int)::SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, nSize); }
int CSliderCtrl::GetRangeMax() const { return (int)::SendMessageA(m_hWnd, TBM_GETRANGEMAX, 0, 0); }
int CSliderCtrl::GetRangeMin() const { return (int)::SendMessageA(m_hWnd, TBM_GETRANGEMIN, 0, 0); }
void CSliderCtrl::GetRange(int &nMin, int &nMax) const {
  nMin = GetRangeMin();
  nMax = GetRangeMax();
}
void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) { ::SendMessageA(m_hWnd, TBM_SETRANGEMIN, bRedraw, nMin); }
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) { ::SendMessageA(m_hWnd, TBM_SETRANGEMAX, bRedraw, nMax); }
// The packed TBM_SETRANGE would cut either end to 16 bits; the ends are set one by one instead,
// the redraw (if any) with the second.
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
  // With an upper end of 100000, the packed message would keep only 100000 - 65536 = 34464.
  SetRangeMin(nMin, FALSE);
  SetRangeMax(nMax, bRedraw);
}
int CSliderCtrl::GetPos() const { return (int)::SendMessageA(m_hWnd, TBM_GETPOS, 0, 0); }
void CSliderCtrl::SetPos(int nPos) { ::SendMessageA(m_hWnd, TBM_SETPOS, TRUE, nPos); }

CToolTipCtrl::CToolTipCtrl() {}
CToolTipCtrl::~CToolTipCtrl() {} // the window goes with the CWnd base

BOOL CToolTipCtrl::Create(CWnd *pParentWnd, DWORD dwStyle) {
  afx::RegisterCommonControls();
  return CreateEx(0, TOOLTIPS_CLASSA, NULL, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, pParentWnd == NULL ? NULL : pParentWnd->m_hWnd, NULL);
}

void CToolTipCtrl::FillInToolInfo(TOOLINFO &ti, CWnd *pWnd, UINT_PTR nIDTool) const {
  memset(&ti, 0, sizeof(ti));
  ti.cbSize = sizeof(ti);
  HWND hWnd = pWnd == NULL ? NULL : pWnd->m_hWnd;
  // With TTF_IDISHWND the tooltip reads uId as a window handle, and the parent in hwnd gets its
  // notifications.
  if (nIDTool == 0) {
    ti.hwnd = ::GetParent(hWnd);
    ti.uFlags = TTF_IDISHWND;
    ti.uId = (UINT_PTR)hWnd;
  } else {
    ti.hwnd = hWnd;
    ti.uId = nIDTool;
  }
}

BOOL CToolTipCtrl::AddTool(CWnd *pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  if (pWnd == NULL || m_hWnd == NULL) return FALSE;
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  // Without a rectangle, ti.rect keeps the zeros from FillInToolInfo.
  if (lpRectTool != NULL) ti.rect = *lpRectTool;
  // The default text is the callback marker, which makes the tooltip ask ti.hwnd for the text when
  // it needs it.
  ti.lpszText = (LPSTR)lpszText;
  return (BOOL)::SendMessageA(m_hWnd, TTM_ADDTOOLA, 0, (LPARAM)&ti);
}

// No tool is added with TTF_SUBCLASS, so the tooltip learns of mouse movement through these
// relayed messages.
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) { ::SendMessageA(m_hWnd, TTM_RELAYEVENT, 0, (LPARAM)lpMsg); }
