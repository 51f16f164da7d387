// CDialog: building the window from its template, the modal loop and its end.
#include <afxwin.h>

#include "thread_state.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() : m_lpszTemplateName(NULL), m_nIDHelp(0), m_pParentWnd(NULL) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd *pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_nIDHelp(0), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(UINT nIDTemplate, CWnd *pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {}

// The first message the dialog procedure sees for the new window hooks it to its object; from
// then on its messages go through the object's map before the dialog manager's own handling.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  afx::ThreadState &state = afx::GetThreadState();
  if (state.m_pWndInit != NULL && CWnd::FromHandlePermanent(hWnd) == NULL) {
    CWnd *pWnd = state.m_pWndInit;
    state.m_pWndInit = NULL;
    afx::HookWindow(pWnd, hWnd);
  }
  if (message == WM_INITDIALOG) {
    CDialog *pDlg = dynamic_cast<CDialog *>(CWnd::FromHandlePermanent(hWnd));
    if (pDlg == NULL) return TRUE;
    AfxLockTempMaps();  // the handler's temporaries live until it returns
    BOOL bResult = pDlg->OnInitDialog();
    AfxUnlockTempMaps(FALSE);
    return bResult;
  }
  return FALSE;
}

namespace {
// A dialog is owned by a top-level window, never by a child.
HWND TopLevelOf(HWND hWnd) {
  while (hWnd != NULL && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD)) hWnd = ::GetParent(hWnd);
  return hWnd;
}
}  // namespace

INT_PTR CDialog::DoModal() {
  if (m_hWnd != NULL || m_lpszTemplateName == NULL) return -1;
  HINSTANCE hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
  HRSRC hResource = ::FindResourceA(hInst, m_lpszTemplateName, RT_DIALOG);
  if (hResource == NULL) return -1;
  HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
  LPCDLGTEMPLATE lpTemplate = hTemplate == NULL ? NULL : (LPCDLGTEMPLATE)::LockResource(hTemplate);
  if (lpTemplate == NULL) return -1;

  CWnd *pOwner = m_pParentWnd;
  if (pOwner == NULL) {
    CWnd *pMainWnd = AfxGetMainWnd();
    if (pMainWnd != this) pOwner = pMainWnd;
  }
  HWND hWndOwner = TopLevelOf(pOwner == NULL ? NULL : pOwner->m_hWnd);
  BOOL bEnableOwner = FALSE;
  if (hWndOwner != NULL && ::IsWindowEnabled(hWndOwner)) {
    ::EnableWindow(hWndOwner, FALSE);
    bEnableOwner = TRUE;
  }

  afx::RegisterCommonControls();
  m_nModalResult = -1;
  m_nFlags |= WF_CONTINUEMODAL;
  afx::ThreadState &state = afx::GetThreadState();
  CWnd *pOldInit = state.m_pWndInit;
  state.m_pWndInit = this;
  HWND hWnd = ::CreateDialogIndirectParamA(hInst, lpTemplate, hWndOwner, AfxDlgProc, 0);
  state.m_pWndInit = pOldInit;

  if (hWnd == NULL || m_hWnd != hWnd) {
    // Not built, or never hooked to this object.
    m_nFlags &= ~WF_CONTINUEMODAL;
    if (hWnd != NULL && m_hWnd == NULL) ::DestroyWindow(hWnd);
  }
  if (m_nFlags & WF_CONTINUEMODAL) RunModalLoop(MLF_SHOWONIDLE);

  if (m_hWnd != NULL)
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  if (bEnableOwner) ::EnableWindow(hWndOwner, TRUE);
  // The owner takes the activation back, also when hiding the dialog left no window active.
  HWND hWndActive = ::GetActiveWindow();
  if (hWndOwner != NULL && (hWndActive == NULL || hWndActive == m_hWnd)) ::SetActiveWindow(hWndOwner);
  DestroyWindow();
  return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
  if (m_hWnd != NULL) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Keyboard and mouse input goes through the dialog manager (tabbing, default and cancel keys).
BOOL CDialog::PreTranslateMessage(MSG *pMsg) {
  if ((pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) &&
      (pMsg->message < WM_MOUSEFIRST || pMsg->message > WM_MOUSELAST))
    return FALSE;
  if (m_hWnd == NULL) return FALSE;
  return ::IsDialogMessageA(m_hWnd, pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void *pExtra, void *pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinThread *pThread = AfxGetThread();
  return pThread != NULL && pThread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
