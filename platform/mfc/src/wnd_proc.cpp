// The framework's window procedure: a message goes to the handler of the most derived map that
// names it, else up the base maps, else to the window's original procedure.
#include <afxwin.h>

#include "handle_map.h"
#include "thread_state.h"

// Carries messages from Windows to a CWnd and brings the result back. AfxWndProc finds the
// permanent object, AfxCallWndProc records the message for the thread, and WindowProc offers it to
// OnWndMsg, turning to DefWindowProc when that returns FALSE. The base handlers call Default,
// which sends on the recorded message, so the record has to be right whenever a handler runs.
// Commands leave OnWndMsg through OnCommand for OnCmdMsg, and a child's colour query enters the
// child's own OnWndMsg as a reflected message.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  CWnd *pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == NULL) return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
  return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

LRESULT AfxCallWndProc(CWnd *pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  afx::ThreadState &state = afx::GetThreadState();
  // Sends nest: a handler may send another message, which overwrites the record. Each call keeps a
  // copy and puts it back at the end, so a handler that calls Default after such a send still
  // passes on its own message.
  MSG oldMsg = state.m_lastSentMsg;
  state.m_lastSentMsg.hwnd = hWnd;
  state.m_lastSentMsg.message = nMsg;
  state.m_lastSentMsg.wParam = wParam;
  state.m_lastSentMsg.lParam = lParam;
  AfxLockTempMaps();

  LRESULT lResult = pWnd->WindowProc(nMsg, wParam, lParam);

  // The handle is compared again because the handler may already have detached the object; the
  // clean-up is then skipped.
  if (nMsg == WM_NCDESTROY && pWnd->m_hWnd == hWnd) {
    // The window is gone: the object lets go of it, and may delete itself in PostNcDestroy.
    if ((WNDPROC)::GetWindowLongPtrA(hWnd, GWLP_WNDPROC) == AfxWndProc && pWnd->m_pfnSuper != NULL)
      ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)pWnd->m_pfnSuper);
    pWnd->m_pfnSuper = NULL;
    pWnd->Detach();
    CWinApp *pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == pWnd) pApp->m_pMainWnd = NULL;
    // Comes last because the object may be deleted here; the lines after it use only locals and
    // the thread state.
    pWnd->PostNcDestroy();
  }

  AfxUnlockTempMaps(FALSE);
  state.m_lastSentMsg = oldMsg;
  return lResult;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
  return lResult;
}

// A subclassed window, such as a native control, keeps its built-in behaviour through m_pfnSuper;
// without one the system default applies.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper != NULL) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  // Arguments a handler changed are not seen here: an override that calls CWnd::OnMouseMove with a
  // shifted point still passes on the original lParam.
  const MSG &msg = afx::GetThreadState().m_lastSentMsg;
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

namespace {
// Mouse coordinates are signed 16-bit halves.
CPoint PointFromLParam(LPARAM lParam) { return CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)); }
} // namespace

// FALSE means not handled, and *pResult is then left unwritten at this level; pResult may be NULL.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult) {
  LRESULT lResult = 0;

  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    if (pResult != NULL) *pResult = 1;
    return TRUE;
  }

  // A child's colour query goes to the child first; its brush, if any, is the answer.
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    // For these messages lParam is the window being coloured. It can be this window itself, as
    // with WM_CTLCOLORDLG, and then the ordinary map lookup below answers.
    CWnd *pChild = FromHandlePermanent((HWND)lParam);
    if (pChild != NULL && pChild != this && pChild->OnChildNotify(message, wParam, lParam, &lResult)) {
      if (pResult != NULL) *pResult = lResult;
      return TRUE;
    }
  }

  const AFX_MSGMAP_ENTRY *pEntry = AfxFindMessageEntry(GetMessageMap(), message, 0, 0);
  if (pEntry == NULL) return FALSE;

  AFX_PMSG pfn = pEntry->pfn;
  // Handlers are stored under one general pointer type, and nSig alone tells the real one. The
  // cast in a case must match the handler's signature exactly, or the call is undefined.
  switch (pEntry->nSig) {
  case AfxSig_vv: (this->*AfxPmsgToHandler<void (CWnd::*)(void)>(pfn))(); break;
  // The halves are taken as unsigned, unlike mouse points: 0xFFFF arrives as 65535, not -1.
  case AfxSig_vwii:
    (this->*AfxPmsgToHandler<void (CWnd::*)(UINT, int, int)>(pfn))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
    break;
  case AfxSig_bD: lResult = (this->*AfxPmsgToHandler<BOOL (CWnd::*)(CDC *)>(pfn))(CDC::FromHandle((HDC)wParam)); break;
  case AfxSig_vwp:
    (this->*AfxPmsgToHandler<void (CWnd::*)(UINT, CPoint)>(pfn))((UINT)wParam, PointFromLParam(lParam));
    break;
  case AfxSig_vwww:
    (this->*AfxPmsgToHandler<void (CWnd::*)(UINT, UINT, UINT)>(pfn))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
    break;
  // The wheel distance is signed: a high word of 0xFF88 arrives as -120.
  case AfxSig_bwsp:
    lResult = (this->*AfxPmsgToHandler<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(LOWORD(wParam), (short)HIWORD(wParam),
                                                                                  PointFromLParam(lParam));
    break;
  // The hit-test code is sign-extended before it becomes a UINT, so 0xFFFE arrives as 0xFFFFFFFE
  // and still equals HTERROR (-2).
  case AfxSig_bWww:
    lResult = (this->*AfxPmsgToHandler<BOOL (CWnd::*)(CWnd *, UINT, UINT)>(pfn))(
        CWnd::FromHandle((HWND)wParam), (UINT)(int)(short)LOWORD(lParam), HIWORD(lParam));
    break;
  case AfxSig_vW: (this->*AfxPmsgToHandler<void (CWnd::*)(CWnd *)>(pfn))(CWnd::FromHandle((HWND)wParam)); break;
  // The other window is in lParam, as for WM_CAPTURECHANGED; AfxSig_vW takes it from wParam, as
  // for WM_SETFOCUS.
  case AfxSig_vW2: (this->*AfxPmsgToHandler<void (CWnd::*)(CWnd *)>(pfn))(CWnd::FromHandle((HWND)lParam)); break;
  case AfxSig_wp:
    // Hit-test codes below zero (HTTRANSPARENT, HTERROR) keep their sign in the result.
    lResult = (LRESULT)(int)(this->*AfxPmsgToHandler<UINT (CWnd::*)(CPoint)>(pfn))(PointFromLParam(lParam));
    break;
  case AfxSig_vwl: (this->*AfxPmsgToHandler<void (CWnd::*)(UINT, LPARAM)>(pfn))((UINT)wParam, lParam); break;
  case AfxSig_hv: lResult = (LRESULT)(this->*AfxPmsgToHandler<HCURSOR (CWnd::*)(void)>(pfn))(); break;
  case AfxSig_vwwW:
    // The sender is passed as the scroll bar the signature names; for a trackbar that is the
    // trackbar's own object, meant for comparing and passing on.
    (this->*AfxPmsgToHandler<void (CWnd::*)(UINT, UINT, CScrollBar *)>(pfn))(
        LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar *>(CWnd::FromHandle((HWND)lParam)));
    break;
  // The int keeps its sign, so -1 from OnCreate reaches Windows as -1 and stops the creation.
  case AfxSig_is:
    lResult = (this->*AfxPmsgToHandler<int (CWnd::*)(LPCREATESTRUCT)>(pfn))((LPCREATESTRUCT)lParam);
    break;
  case AfxSig_hDw: {
    // Reflected colour query: a NULL brush leaves it to the parent.
    const AFX_CTLCOLOR *pCtl = (const AFX_CTLCOLOR *)lParam;
    HBRUSH hBrush =
        (this->*AfxPmsgToHandler<HBRUSH (CWnd::*)(CDC *, UINT)>(pfn))(CDC::FromHandle(pCtl->hDC), pCtl->nCtlType);
    if (hBrush == NULL) return FALSE;
    lResult = (LRESULT)hBrush;
    break;
  }
  case AfxSig_lwl: lResult = (this->*AfxPmsgToHandler<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam); break;
  default: return FALSE;
  }
  // Handlers that return void leave the result at 0.
  if (pResult != NULL) *pResult = lResult;
  return TRUE;
}

// Menus and accelerators arrive as plain commands; a control's notification keeps its code.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT nID = LOWORD(wParam);
  HWND hWndCtrl = (HWND)lParam;
  int nCode = HIWORD(wParam);
  // A menu sends code 0 and an accelerator code 1; both become CN_COMMAND so that one map entry
  // serves them.
  if (hWndCtrl == NULL) {
    if (nID == 0) return FALSE;
    nCode = CN_COMMAND;
  }
  return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult) {
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    AFX_CTLCOLOR ctl;
    ctl.hDC = (HDC)wParam;
    ctl.hWnd = (HWND)lParam;
    // Folds the seven colour messages into one with a type from 0 to 6: WM_CTLCOLORSTATIC, 0x138 -
    // 0x132, gives 6. The structure is on the stack, so a handler must not keep its address.
    ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
    return OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, (LPARAM)&ctl, pResult);
  }
  return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG *pMsg) { return FALSE; }

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG *pMsg) {
  for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
    CWnd *pWnd = FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg)) return TRUE;
    // Tested after the call, so the stop window is asked too. If it is not met, the walk ends
    // where GetParent gives NULL.
    if (hWnd == hWndStop) break;
  }
  return FALSE;
}

// The handlers that entries may name without overriding them: each passes the message on.
int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC *) { return (BOOL)Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
BOOL CWnd::OnSetCursor(CWnd *, UINT, UINT) { return (BOOL)Default(); }
void CWnd::OnSetFocus(CWnd *) { Default(); }
void CWnd::OnKillFocus(CWnd *) { Default(); }
void CWnd::OnCaptureChanged(CWnd *) { Default(); }
UINT CWnd::OnNcHitTest(CPoint) { return (UINT)Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return (HCURSOR)Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar *) { Default(); }
