// CWnd: the permanent and temporary maps, attaching, subclassing, creation and destruction.
#include <afxwin.h>

#include "handle_map.h"
#include "thread_state.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() : m_hWnd(NULL), m_nFlags(0), m_pfnSuper(NULL), m_nModalResult(-1) {}

CWnd::~CWnd() {
  if (m_hWnd != NULL && afx::WndMap().LookupPermanent(m_hWnd) == this) DestroyWindow();
  if (m_hWnd != NULL) Detach();
  CWinApp *pApp = AfxGetApp();
  if (pApp != NULL && pApp->m_pMainWnd == this) pApp->m_pMainWnd = NULL; // never left dangling
}

CWnd *PASCAL CWnd::FromHandle(HWND hWnd) { return afx::WndMap().FromHandle(hWnd); }

CWnd *PASCAL CWnd::FromHandlePermanent(HWND hWnd) { return hWnd == NULL ? NULL : afx::WndMap().LookupPermanent(hWnd); }

BOOL CWnd::Attach(HWND hWndNew) {
  if (hWndNew == NULL || m_hWnd != NULL || !::IsWindow(hWndNew)) return FALSE;
  if (afx::WndMap().LookupPermanent(hWndNew) != NULL) return FALSE; // another object has it
  afx::WndMap().SetPermanent(hWndNew, this);
  m_hWnd = hWndNew;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  if (hWnd != NULL) afx::WndMap().RemovePermanent(hWnd, this);
  m_hWnd = NULL;
  return hWnd;
}

namespace afx {
BOOL HookWindow(CWnd *pWnd, HWND hWnd) {
  if (!pWnd->Attach(hWnd)) return FALSE;
  WNDPROC pfnOld = (WNDPROC)::GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
  if (pfnOld != AfxWndProc) {
    ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
    pWnd->m_pfnSuper = pfnOld;
  }
  return TRUE;
}
} // namespace afx

// PreSubclassWindow runs once the object holds the handle and before any message reaches the
// object's map; the previous procedure is kept for Default.
BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!Attach(hWnd)) return FALSE;
  PreSubclassWindow();
  WNDPROC pfnOld = (WNDPROC)::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
  if (pfnOld == NULL || pfnOld == AfxWndProc) {
    // Refused, or routed through the framework already: there would be no procedure to chain to.
    if (pfnOld != NULL) ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)pfnOld);
    Detach();
    return FALSE;
  }
  m_pfnSuper = pfnOld;
  return TRUE;
}

HWND CWnd::UnsubclassWindow() {
  if (m_hWnd == NULL) return NULL;
  if (m_pfnSuper != NULL) ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
  m_pfnSuper = NULL;
  return Detach();
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::PreCreateWindow(CREATESTRUCT &cs) { return TRUE; }

// The window is routed through the object once CreateWindowExA has returned; the messages of
// creation itself reach the window's own procedure only.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd != NULL) return FALSE;
  CREATESTRUCT cs;
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = (LONG)dwStyle;
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) return FALSE;
  HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  if (hWnd == NULL) return FALSE;
  if (!SubclassWindow(hWnd)) {
    ::DestroyWindow(hWnd);
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect, CWnd *pParentWnd,
                  UINT nID, CCreateContext *pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd == NULL ? NULL : pParentWnd->m_hWnd, (HMENU)(UINT_PTR)nID);
}

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == NULL) return FALSE;
  BOOL bResult = ::DestroyWindow(m_hWnd);
  // A window this object only attached (not routed) never shows it WM_NCDESTROY.
  if (m_hWnd != NULL && !::IsWindow(m_hWnd)) Detach();
  return bResult;
}

void CWnd::PostNcDestroy() {}
