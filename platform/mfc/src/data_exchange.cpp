// Dialog data exchange: attaching controls and moving values between controls and members.
#include <afxwin.h>

#include <commctrl.h>

// Moves values between a dialog's controls and its members in one pass. UpdateData builds this
// object on the stack, hands it to the DoDataExchange override and returns whether the pass stayed
// free of failures; the DDX functions find their control through PrepareCtrl. Saving is TRUE,
// loading FALSE.
CDataExchange::CDataExchange(CWnd *pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_bFailed(FALSE), m_hWndLastControl(NULL) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
  // After one failure each later lookup gives NULL, so the remaining DDX_Slider calls leave their
  // values and controls untouched.
  if (m_bFailed || m_pDlgWnd == NULL) return NULL;
  HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
  if (hWndCtrl == NULL) {
    ::OutputDebugStringA("Dialog data exchange: no such dialog item\n");
    Fail();
    return NULL;
  }
  m_hWndLastControl = hWndCtrl;
  return hWndCtrl;
}

void CDataExchange::Fail() { m_bFailed = TRUE; }

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  if (m_hWnd == NULL) return FALSE;
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

void CWnd::DoDataExchange(CDataExchange *) {}

void AFXAPI DDX_Control(CDataExchange *pDX, int nIDC, CWnd &rControl) {
  if (rControl.m_hWnd != NULL) return; // attached by an earlier exchange
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (hWndCtrl == NULL) return;
  if (!rControl.SubclassWindow(hWndCtrl)) {
    ::OutputDebugStringA("DDX_Control: the dialog item could not be attached\n");
    pDX->Fail();
  }
}

void AFXAPI DDX_Slider(CDataExchange *pDX, int nIDC, int &value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (hWndCtrl == NULL) return;
  if (pDX->m_bSaveAndValidate)
    value = (int)::SendMessageA(hWndCtrl, TBM_GETPOS, 0, 0);
  else
    ::SendMessageA(hWndCtrl, TBM_SETPOS, TRUE, (LPARAM)value);
}
