// What the framework keeps for the user-interface thread.
#ifndef KOLVANE_MFC_THREAD_STATE_H
#define KOLVANE_MFC_THREAD_STATE_H

#include <afxwin.h>

namespace afx {

struct ThreadState {
  MSG m_lastSentMsg = {};       // the message being handled, for CWnd::Default
  CWnd *m_pWndInit = NULL;      // the object waiting for the window being created for it
  HINSTANCE m_hResource = NULL; // the resource module, once set
  CWinApp *m_pApp = NULL;       // the application object
};

ThreadState &GetThreadState();

// Puts hWnd in the permanent map under pWnd and routes its messages through AfxWndProc.
BOOL HookWindow(CWnd *pWnd, HWND hWnd);

// One message taken from the queue, pre-translated and dispatched; FALSE on WM_QUIT.
BOOL PumpMessage();
void FreeTempsBetweenMessages();

// Makes sure the common-control classes (trackbar, tooltip) are registered before a window of one
// is built, as a dialog template or a control's Create may ask for them.
void RegisterCommonControls();

} // namespace afx

#endif
