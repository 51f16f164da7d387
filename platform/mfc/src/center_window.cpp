// CWnd::CenterWindow: a window placed in the middle of its owner, its parent or the work area.
#include <afxwin.h>

void CWnd::CenterWindow(CWnd *pAlternateOwner) {
  DWORD dwStyle = GetStyle();
  HWND hWndCenter = pAlternateOwner != NULL ? pAlternateOwner->m_hWnd : NULL;
  CRect rectWindow, rectArea, rectCenter;
  GetWindowRect(&rectWindow);
  if (dwStyle & WS_CHILD) {
    // In the parent's client coordinates, which SetWindowPos takes for a child.
    HWND hWndParent = ::GetParent(m_hWnd);
    ::GetClientRect(hWndParent, &rectArea);
    rectCenter = rectArea;
    if (hWndCenter != NULL) {
      ::GetWindowRect(hWndCenter, &rectCenter);
      ::MapWindowPoints(NULL, hWndParent, (LPPOINT)&rectCenter, 2);
    }
    ::MapWindowPoints(NULL, hWndParent, (LPPOINT)&rectWindow, 2);
  } else {
    if (hWndCenter == NULL) hWndCenter = ::GetWindow(m_hWnd, GW_OWNER);
    // A hidden or minimised owner is no place to be centred on.
    if (hWndCenter != NULL && (!::IsWindowVisible(hWndCenter) || ::IsIconic(hWndCenter))) hWndCenter = NULL;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rectArea, 0);
    rectCenter = rectArea;
    if (hWndCenter != NULL) ::GetWindowRect(hWndCenter, &rectCenter);
  }

  int x = (rectCenter.left + rectCenter.right) / 2 - rectWindow.Width() / 2;
  int y = (rectCenter.top + rectCenter.bottom) / 2 - rectWindow.Height() / 2;
  // Kept inside the area where it fits; its top-left corner stays visible where it does not.
  if (x + rectWindow.Width() > rectArea.right) x = rectArea.right - rectWindow.Width();
  if (x < rectArea.left) x = rectArea.left;
  if (y + rectWindow.Height() > rectArea.bottom) y = rectArea.bottom - rectWindow.Height();
  if (y < rectArea.top) y = rectArea.top;
  SetWindowPos(NULL, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
