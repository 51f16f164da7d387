// CWnd: a window as an object. A window the framework has subclassed is in the permanent map
// and its messages go through the object's message map; any other window handed out through
// FromHandle is wrapped by a temporary object that is freed when the program is idle.
#ifndef KOLVANE_AFX_WND_H
#define KOLVANE_AFX_WND_H

#include "base.h"
#include "cstring.h"
#include "gdi.h"
#include "geometry.h"
#include "menu.h"
#include "msgmap.h"

class CScrollBar;
class CDataExchange;
struct CCreateContext;

// The reflected form of a message a parent passes back to the child it is about.
#define WM_REFLECT_BASE 0xBC00
// The colour queries (WM_CTLCOLORMSGBOX ... WM_CTLCOLORSTATIC) in one, as their reflected form uses it.
#define WM_CTLCOLOR 0x0019

#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

// What a reflected colour query carries.
struct AFX_CTLCOLOR {
  HWND hWnd;
  HDC hDC;
  UINT nCtlType;
};

// m_nFlags of a window.
#define WF_MODALLOOP 0x0008
#define WF_CONTINUEMODAL 0x0010

// RunModalLoop flags: show the window when it is not visible yet.
#define MLF_SHOWONIDLE 0x0004

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

namespace afx {
BOOL HookWindow(CWnd *pWnd, HWND hWnd);
}

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

public:
  HWND m_hWnd;

  CWnd();
  virtual ~CWnd(); // destroys a window still attached to it

  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }
  BOOL operator==(const CWnd &wnd) const { return wnd.m_hWnd == m_hWnd; }
  BOOL operator!=(const CWnd &wnd) const { return wnd.m_hWnd != m_hWnd; }

  // The permanent object of the window, else a temporary one; NULL for NULL.
  static CWnd *PASCAL FromHandle(HWND hWnd);
  // The permanent object of the window, or NULL.
  static CWnd *PASCAL FromHandlePermanent(HWND hWnd);

  // Puts the window in the permanent map under this object; FALSE when either is taken already.
  BOOL Attach(HWND hWndNew);
  HWND Detach();
  // Attaches, calls PreSubclassWindow, then routes the window through AfxWndProc and keeps its
  // previous procedure for Default.
  BOOL SubclassWindow(HWND hWnd);
  HWND UnsubclassWindow();

  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect, CWnd *pParentWnd,
                      UINT nID, CCreateContext *pContext = NULL);
  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = NULL);
  virtual BOOL DestroyWindow();

  virtual BOOL PreCreateWindow(CREATESTRUCT &cs);
  virtual BOOL PreTranslateMessage(MSG *pMsg);
  // Offers the message to the permanent objects from pMsg->hwnd up through its parents, stopping
  // after hWndStop; TRUE when one of them took it.
  static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG *pMsg);

  // Dialog data exchange.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange *pDX);

  // Modal loops.
  int RunModalLoop(DWORD dwFlags = 0);
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int nResult);

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Text and font.
  void SetWindowText(LPCTSTR lpszString);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString &rString) const;
  int GetWindowTextLength() const;
  void SetFont(CFont *pFont, BOOL bRedraw = TRUE);
  CFont *GetFont() const;

  // Styles and identity.
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  int GetDlgCtrlID() const;

  // Relatives.
  CWnd *GetParent() const;
  CWnd *GetDlgItem(int nID) const;
  CWnd *ChildWindowFromPoint(POINT point) const;
  CMenu *GetSystemMenu(BOOL bRevert) const;

  // Geometry.
  void GetWindowRect(LPRECT lpRect) const;
  void GetClientRect(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd *pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  // Centres the window on pAlternateOwner, else on its owner; without either, or when that window
  // is hidden or minimised, on the work area, inside which it is then kept. A child window is
  // centred in its parent's client area.
  void CenterWindow(CWnd *pAlternateOwner = NULL);
  int SetWindowRgn(HRGN hRgn, BOOL bRedraw);

  // State.
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL IsIconic() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;

  // Input.
  CWnd *SetFocus();
  static CWnd *PASCAL GetFocus();
  CWnd *SetCapture();

  // Painting.
  CDC *GetDC();
  int ReleaseDC(CDC *pDC);
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, CRgn *prgnUpdate = NULL,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

  // Passes the current message to the window's original procedure.
  LRESULT Default();
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // A message the parent passes back to this child (reflection); TRUE when this child handled it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult);
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult);
  // Passes the current message back to the child window it is about, if that is a permanent one.

  virtual void PostNcDestroy();

  UINT m_nFlags;

protected:
  virtual void PreSubclassWindow();

  // The handlers that message-map entries name; each passes its message on unchanged.
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC *pDC);
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg BOOL OnSetCursor(CWnd *pWnd, UINT nHitTest, UINT message);
  afx_msg void OnSetFocus(CWnd *pOldWnd);
  afx_msg void OnKillFocus(CWnd *pNewWnd);
  afx_msg void OnCaptureChanged(CWnd *pWnd);
  afx_msg UINT OnNcHitTest(CPoint point);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar *pScrollBar);

  WNDPROC m_pfnSuper; // the procedure the window had before it was subclassed
  int m_nModalResult;

  DECLARE_MESSAGE_MAP()

  friend LRESULT AfxCallWndProc(CWnd *pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
  friend class CDialog;
  friend BOOL afx::HookWindow(CWnd *pWnd, HWND hWnd);
};

LRESULT AfxCallWndProc(CWnd *pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// Temporary wrappers are freed when the lock count drops to zero with bDeleteTemps; each window
// procedure call holds a lock, so a handler never sees its temporaries go.
void AFXAPI AfxLockTempMaps();
BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps = TRUE);

// Window message-map entries, with the handler signatures they call.
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, AfxSig_is, AFX_MSG_HANDLER(int(CWnd::*)(LPCREATESTRUCT), OnCreate)},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, AfxSig_vwii, AFX_MSG_HANDLER(void(CWnd::*)(UINT, int, int), OnSize)},
#define ON_WM_ERASEBKGND() {WM_ERASEBKGND, 0, 0, 0, AfxSig_bD, AFX_MSG_HANDLER(BOOL(CWnd::*)(CDC *), OnEraseBkgnd)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, AfxSig_vv, AFX_MSG_HANDLER(void(CWnd::*)(void), OnPaint)},
#define ON_WM_LBUTTONDOWN() \
  {WM_LBUTTONDOWN, 0, 0, 0, AfxSig_vwp, AFX_MSG_HANDLER(void(CWnd::*)(UINT, CPoint), OnLButtonDown)},
#define ON_WM_LBUTTONUP() \
  {WM_LBUTTONUP, 0, 0, 0, AfxSig_vwp, AFX_MSG_HANDLER(void(CWnd::*)(UINT, CPoint), OnLButtonUp)},
#define ON_WM_MOUSEMOVE() \
  {WM_MOUSEMOVE, 0, 0, 0, AfxSig_vwp, AFX_MSG_HANDLER(void(CWnd::*)(UINT, CPoint), OnMouseMove)},
#define ON_WM_KEYDOWN() {WM_KEYDOWN, 0, 0, 0, AfxSig_vwww, AFX_MSG_HANDLER(void(CWnd::*)(UINT, UINT, UINT), OnKeyDown)},
#define ON_WM_KEYUP() {WM_KEYUP, 0, 0, 0, AfxSig_vwww, AFX_MSG_HANDLER(void(CWnd::*)(UINT, UINT, UINT), OnKeyUp)},
// The point is in screen coordinates, as the message carries it.
#define ON_WM_MOUSEWHEEL() \
  {WM_MOUSEWHEEL, 0, 0, 0, AfxSig_bwsp, AFX_MSG_HANDLER(BOOL(CWnd::*)(UINT, short, CPoint), OnMouseWheel)},
#define ON_WM_SETCURSOR() \
  {WM_SETCURSOR, 0, 0, 0, AfxSig_bWww, AFX_MSG_HANDLER(BOOL(CWnd::*)(CWnd *, UINT, UINT), OnSetCursor)},
#define ON_WM_SETFOCUS() {WM_SETFOCUS, 0, 0, 0, AfxSig_vW, AFX_MSG_HANDLER(void(CWnd::*)(CWnd *), OnSetFocus)},
#define ON_WM_KILLFOCUS() {WM_KILLFOCUS, 0, 0, 0, AfxSig_vW, AFX_MSG_HANDLER(void(CWnd::*)(CWnd *), OnKillFocus)},
#define ON_WM_CAPTURECHANGED() \
  {WM_CAPTURECHANGED, 0, 0, 0, AfxSig_vW2, AFX_MSG_HANDLER(void(CWnd::*)(CWnd *), OnCaptureChanged)},
// The point is in screen coordinates, as the message carries it.
#define ON_WM_NCHITTEST() {WM_NCHITTEST, 0, 0, 0, AfxSig_wp, AFX_MSG_HANDLER(UINT(CWnd::*)(CPoint), OnNcHitTest)},
#define ON_WM_SYSCOMMAND() \
  {WM_SYSCOMMAND, 0, 0, 0, AfxSig_vwl, AFX_MSG_HANDLER(void(CWnd::*)(UINT, LPARAM), OnSysCommand)},
#define ON_WM_QUERYDRAGICON() \
  {WM_QUERYDRAGICON, 0, 0, 0, AfxSig_hv, AFX_MSG_HANDLER(HCURSOR(CWnd::*)(void), OnQueryDragIcon)},
#define ON_WM_HSCROLL() \
  {WM_HSCROLL, 0, 0, 0, AfxSig_vwwW, AFX_MSG_HANDLER(void(CWnd::*)(UINT, UINT, CScrollBar *), OnHScroll)},
// The parent's colour query for this control, reflected to it: HBRUSH CtlColor(CDC*, UINT).
// A NULL brush leaves the query to the parent.
#define ON_WM_CTLCOLOR_REFLECT() \
  {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, AfxSig_hDw, AFX_MSG_HANDLER(HBRUSH(CWnd::*)(CDC *, UINT), CtlColor)},

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)

public:
  CScrollBar();
};

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

public:
  CStatic();
  virtual ~CStatic();
};

#endif
