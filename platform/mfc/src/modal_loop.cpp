// Modal loops and message pumping: each message is offered to PreTranslateMessage from its
// window up through the parents before it is dispatched; idle time frees temporary wrappers.
#include <afxwin.h>

#include "thread_state.h"

namespace afx {

BOOL PumpMessage() {
  MSG msg;
  if (!::GetMessageA(&msg, NULL, 0, 0)) {
    ::PostQuitMessage((int)msg.wParam); // left for the outer loop to see as well
    return FALSE;
  }
  CWinThread *pThread = AfxGetThread();
  BOOL bTaken = pThread != NULL ? pThread->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(NULL, &msg);
  if (!bTaken) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  FreeTempsBetweenMessages();
  return TRUE;
}

// Temporary wrappers go between two messages too, not only at idle: input may keep the queue
// from ever running empty. Nothing is freed while a window procedure runs (it holds a lock).
void FreeTempsBetweenMessages() {
  AfxLockTempMaps();
  AfxUnlockTempMaps(TRUE);
}

} // namespace afx

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_nFlags & WF_CONTINUEMODAL) {
    m_nFlags &= ~WF_CONTINUEMODAL;
    PostMessage(WM_NULL); // wakes the loop if it is waiting
  }
}

// Runs until EndModalLoop, WM_QUIT (result -1) or the window's destruction. A window that is not
// visible yet is shown before the first message is taken, so that it is active (and has the
// focus) when input typed ahead of it arrives.
int CWnd::RunModalLoop(DWORD dwFlags) {
  m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
  if ((dwFlags & MLF_SHOWONIDLE) && m_hWnd != NULL && !(GetStyle() & WS_VISIBLE)) {
    ShowWindow(SW_SHOWNORMAL);
    UpdateWindow();
  }

  BOOL bIdle = TRUE;
  for (;;) {
    if (!ContinueModal() || m_hWnd == NULL) break;
    MSG msg;
    if (bIdle && !::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
      AfxLockTempMaps();
      AfxUnlockTempMaps(TRUE);
      bIdle = FALSE;
    }
    if (!afx::PumpMessage()) {
      m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
      return -1;
    }
    bIdle = TRUE;
  }

  m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
  return m_nModalResult;
}
