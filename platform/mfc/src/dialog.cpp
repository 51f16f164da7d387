// CDialog: building the window from its template, the modal loop and its end.
#include <afxwin.h>

#include "thread_state.h"

#include <string.h>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog()
    : m_lpszTemplateName(NULL), m_lpDialogTemplate(NULL), m_nIDHelp(0), m_pParentWnd(NULL), m_bCenterAfterInit(FALSE) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd *pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_lpDialogTemplate(NULL), m_nIDHelp(0), m_pParentWnd(pParentWnd),
      m_bCenterAfterInit(FALSE) {}

CDialog::CDialog(UINT nIDTemplate, CWnd *pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_lpDialogTemplate(NULL), m_nIDHelp(nIDTemplate),
      m_pParentWnd(pParentWnd), m_bCenterAfterInit(FALSE) {}

CDialog::~CDialog() {}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd *pParentWnd) {
  if (lpDialogTemplate == NULL) return FALSE;
  m_lpDialogTemplate = lpDialogTemplate;
  m_pParentWnd = pParentWnd;
  return TRUE;
}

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
    CRect rectBefore;
    ::GetWindowRect(hWnd, &rectBefore);
    DWORD dwStyleBefore = (DWORD)::GetWindowLongA(hWnd, GWL_STYLE);
    AfxLockTempMaps(); // the handler's temporaries live until it returns
    BOOL bResult = pDlg->OnInitDialog();
    AfxUnlockTempMaps(FALSE);
    if (::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == pDlg) pDlg->PostInitDialog(rectBefore, dwStyleBefore);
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

// Whether a template of cbTemplate bytes leaves the dialog's place to the framework: at 0, 0, and
// none of the styles by which the dialog manager places it itself. Both kinds of template are
// read; one too short to hold its position leaves nothing (the dialog manager refuses it).
BOOL LeavesPlaceToFramework(LPCDLGTEMPLATE lpTemplate, size_t cbTemplate) {
  const BYTE *pBytes = (const BYTE *)lpTemplate;
  if (cbTemplate < 4) return FALSE;
  WORD wVersion, wSignature;
  memcpy(&wVersion, pBytes, sizeof wVersion);
  memcpy(&wSignature, pBytes + 2, sizeof wSignature);
  BOOL bExtended = wVersion == 1 && wSignature == 0xFFFF; // DLGTEMPLATEEX
  if (cbTemplate < (bExtended ? 22u : 14u)) return FALSE;
  DWORD dwStyle;
  short x, y;
  memcpy(&dwStyle, pBytes + (bExtended ? 12 : 0), sizeof dwStyle);
  memcpy(&x, pBytes + (bExtended ? 18 : 10), sizeof x);
  memcpy(&y, pBytes + (bExtended ? 20 : 12), sizeof y);
  return x == 0 && y == 0 && !(dwStyle & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN));
}
} // namespace

// Centres the dialog when its template left the place to the framework and nothing else has
// decided it during WM_INITDIALOG: it is still hidden (the dialog manager shows a WS_VISIBLE
// template only afterwards), it was not moved, and it has no owner or a disabled one.
void CDialog::PostInitDialog(const RECT &rectBefore, DWORD dwStyleBefore) {
  if (!m_bCenterAfterInit) return;
  if ((dwStyleBefore | GetStyle()) & (WS_VISIBLE | WS_CHILD)) return;
  CRect rect;
  GetWindowRect(&rect);
  if (rect.left != rectBefore.left || rect.top != rectBefore.top) return;
  HWND hWndOwner = ::GetWindow(m_hWnd, GW_OWNER);
  if (hWndOwner != NULL && ::IsWindowEnabled(hWndOwner)) return;
  CenterWindow();
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd != NULL) return -1;
  HINSTANCE hInst = AfxGetResourceHandle();
  LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
  size_t cbTemplate = (size_t)-1; // one in memory carries no size
  if (lpTemplate == NULL) {
    if (m_lpszTemplateName == NULL) return -1;
    hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    HRSRC hResource = ::FindResourceA(hInst, m_lpszTemplateName, RT_DIALOG);
    if (hResource == NULL) return -1;
    HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    lpTemplate = hTemplate == NULL ? NULL : (LPCDLGTEMPLATE)::LockResource(hTemplate);
    if (lpTemplate == NULL) return -1;
    cbTemplate = ::SizeofResource(hInst, hResource);
  }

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
  m_bCenterAfterInit = LeavesPlaceToFramework(lpTemplate, cbTemplate);
  afx::ThreadState &state = afx::GetThreadState();
  CWnd *pOldInit = state.m_pWndInit;
  state.m_pWndInit = this;
  HWND hWnd = ::CreateDialogIndirectParamA(hInst, lpTemplate, hWndOwner, AfxDlgProc, 0);
  state.m_pWndInit = pOldInit;
  m_bCenterAfterInit = FALSE;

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
