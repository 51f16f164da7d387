// CWnd: the window-manager calls on the held handle.
#include <afxwin.h>

// Passes each call to the window manager with m_hWnd, using the ANSI variants where text is
// involved. Window, menu and font handles that come back go through FromHandle, so the result is
// NULL for no handle, the attached object if there is one, or else a temporary wrapper. Temporary
// ones are freed between messages, so callers should not keep these pointers.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}
void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
  return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}
void CWnd::GetWindowText(CString &rString) const {
  int nLength = ::GetWindowTextLengthA(m_hWnd);
  if (nLength <= 0) {
    rString.Empty();
    return;
  }
  // The count includes the terminator: for 5 characters GetBuffer provides room for 5 plus the
  // terminator, and 6 is passed.
  int nCopied = ::GetWindowTextA(m_hWnd, rString.GetBuffer(nLength), nLength + 1);
  // The length reported earlier may exceed the real one, so the copied count decides.
  rString.ReleaseBuffer(nCopied < 0 ? 0 : nCopied);
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
// The window does not take ownership of the font, so the CFont must outlive its use there. NULL
// selects the system font.
void CWnd::SetFont(CFont *pFont, BOOL bRedraw) {
  ::SendMessageA(m_hWnd, WM_SETFONT, (WPARAM)(pFont == NULL ? NULL : pFont->m_hObject), bRedraw);
}
CFont *CWnd::GetFont() const { return CFont::FromHandle((HFONT)::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)); }

DWORD CWnd::GetStyle() const { return (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE); }
DWORD CWnd::GetExStyle() const { return (DWORD)::GetWindowLongA(m_hWnd, GWL_EXSTYLE); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

CWnd *CWnd::GetParent() const { return CWnd::FromHandle(::GetParent(m_hWnd)); }
CWnd *CWnd::GetDlgItem(int nID) const { return CWnd::FromHandle(::GetDlgItem(m_hWnd, nID)); }
// A point inside the client area but over no child gives this window itself.
CWnd *CWnd::ChildWindowFromPoint(POINT point) const { return CWnd::FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }
CMenu *CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ClientToScreen(LPRECT lpRect) const {
  if (lpRect == NULL) return;
  // Both corners are converted as points. With the client origin at screen (100, 50), the
  // rectangle (0, 0, 20, 10) becomes (100, 50, 120, 60).
  POINT pts[2] = {{lpRect->left, lpRect->top}, {lpRect->right, lpRect->bottom}};
  ::ClientToScreen(m_hWnd, &pts[0]);
  ::ClientToScreen(m_hWnd, &pts[1]);
  ::SetRect(lpRect, pts[0].x, pts[0].y, pts[1].x, pts[1].y);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const {
  if (lpRect == NULL) return;
  POINT pts[2] = {{lpRect->left, lpRect->top}, {lpRect->right, lpRect->bottom}};
  ::ScreenToClient(m_hWnd, &pts[0]);
  ::ScreenToClient(m_hWnd, &pts[1]);
  ::SetRect(lpRect, pts[0].x, pts[0].y, pts[1].x, pts[1].y);
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
// Turns edges into a size: (10, 20, 110, 70) gives width 100 and height 50.
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  if (lpRect == NULL) return;
  ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd *pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  // NULL equals HWND_TOP, so the window rises to the top unless nFlags has SWP_NOZORDER.
  return ::SetWindowPos(m_hWnd, pWndInsertAfter == NULL ? NULL : pWndInsertAfter->m_hWnd, x, y, cx, cy, nFlags);
}
// After success the system owns the region, so a handle held by a CRgn must be detached from it.
int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw) { return ::SetWindowRgn(m_hWnd, hRgn, bRedraw); }

// The result tells whether the window was visible before, not whether the call worked.
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
// Returns nonzero if the window was disabled before the call.
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

// The result is the window that had the focus before, not this one.
CWnd *CWnd::SetFocus() { return CWnd::FromHandle(::SetFocus(m_hWnd)); }
CWnd *PASCAL CWnd::GetFocus() { return CWnd::FromHandle(::GetFocus()); }
CWnd *CWnd::SetCapture() { return CWnd::FromHandle(::SetCapture(m_hWnd)); }

// Each call needs a matching ReleaseDC, because freeing a temporary wrapper does not release its
// DC.
CDC *CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC *pDC) { return pDC == NULL ? 0 : ::ReleaseDC(m_hWnd, pDC->m_hDC); }
// A NULL rectangle marks the whole client area.
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, NULL, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn *prgnUpdate, UINT flags) {
  return ::RedrawWindow(m_hWnd, lpRectUpdate, prgnUpdate == NULL ? NULL : (HRGN)prgnUpdate->m_hObject, flags);
}
