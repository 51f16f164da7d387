// CWinApp and CWinThread: the application object, its names, its message loop and the
// framework's globals.
#include <afxwin.h>
#include <afxdisp.h>

#include <string.h>

#include "thread_state.h"

// Runs the program from start to end. Constructing a CWinApp stores its pointer in the thread
// state; AfxWinMain then fills in handles and names through AfxWinInit, calls InitApplication and
// InitInstance, and pumps messages in Run until WM_QUIT. AfxGetApp reads the stored pointer and
// the other accessors build on it, so the application object must exist before AfxWinMain starts,
// which otherwise returns -1. Once AfxWinInit has succeeded, the exit code passes through WinTerm,
// which frees the last temporary wrappers.
IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinThread::CWinThread() : m_pMainWnd(NULL) { memset(&m_msgCur, 0, sizeof(m_msgCur)); }
CWinThread::~CWinThread() {}

BOOL CWinThread::InitInstance() { return FALSE; }
// The wParam of WM_QUIT is the code given to PostQuitMessage. If no message was ever pumped it is
// still the zero set by the constructor.
int CWinThread::ExitInstance() { return (int)m_msgCur.wParam; }
CWnd *CWinThread::GetMainWnd() { return m_pMainWnd; }

BOOL CWinThread::PreTranslateMessage(MSG *pMsg) {
  return CWnd::WalkPreTranslateTree(m_pMainWnd == NULL ? NULL : m_pMainWnd->m_hWnd, pMsg);
}

// FALSE tells Run that no idle work is left, so it goes on to block in PumpMessage. An override
// that returns TRUE is called again, with a count one higher, while the queue stays empty.
BOOL CWinThread::OnIdle(LONG lCount) {
  AfxLockTempMaps();
  AfxUnlockTempMaps(TRUE);
  return FALSE;
}

BOOL CWinThread::PumpMessage() {
  // GetMessage returns 0 for WM_QUIT and leaves it in m_msgCur, where ExitInstance finds the exit
  // code.
  if (!::GetMessageA(&m_msgCur, NULL, 0, 0)) return FALSE;
  if (!PreTranslateMessage(&m_msgCur)) {
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessageA(&m_msgCur);
  }
  afx::FreeTempsBetweenMessages();
  return TRUE;
}

int CWinThread::Run() {
  for (;;) {
    MSG msg;
    LONG lIdleCount = 0;
    // PM_NOREMOVE leaves the message queued for PumpMessage to take. The idle count starts again
    // at 0 after each pumped message.
    while (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE) && OnIdle(lIdleCount++)) {
    }
    if (!PumpMessage()) return ExitInstance();
  }
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(NULL), m_hPrevInstance(NULL), m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL), m_pszAppName(NULL),
      m_pszExeName(NULL) {
  if (lpszAppName != NULL) {
    m_strAppName = lpszAppName;
    // Points into m_strAppName's own buffer, so a new value for the string needs this pointer set
    // again.
    m_pszAppName = m_strAppName;
  }
  afx::GetThreadState().m_pApp = this;
}

CWinApp::~CWinApp() {
  afx::ThreadState &state = afx::GetThreadState();
  if (state.m_pApp == this) state.m_pApp = NULL;
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return (int)m_msgCur.wParam; }

BOOL CWinApp::Enable3dControls() { return TRUE; }

void CWinApp::OnHelp() {}

// The names come from the program's file: "C:\dir\Program.exe" gives "Program".
void AfxSetAppNames(CWinApp *pApp) {
  if (pApp->m_pszExeName == NULL) {
    char szPath[MAX_PATH] = "";
    DWORD nLength = ::GetModuleFileNameA(pApp->m_hInstance, szPath, MAX_PATH);
    // A path that was cut short returns the full buffer size: 260 becomes 259, the last index that
    // can hold the terminator.
    if (nLength >= MAX_PATH) nLength = MAX_PATH - 1;
    szPath[nLength] = '\0';
    const char *pszName = szPath;
    for (const char *p = szPath; *p != '\0'; ++p)
      if (*p == '\\' || *p == '/' || *p == ':') pszName = p + 1;
    CString strName(pszName);
    int nDot = strName.ReverseFind('.');
    // "Program.exe" has its dot at 7 and keeps 7 characters; ".exe" has it at 0 and stays whole.
    if (nDot > 0) strName = strName.Left(nDot);
    pApp->m_strExeName = strName;
    pApp->m_pszExeName = pApp->m_strExeName;
  }
  // Must follow the block above, because the executable's name is the fallback when there is no
  // title string. A name passed to the constructor is kept.
  if (pApp->m_pszAppName == NULL) {
    CString strTitle;
    if (strTitle.LoadString(AFX_IDS_APP_TITLE))
      pApp->m_strAppName = strTitle;
    else
      pApp->m_strAppName = pApp->m_pszExeName;
    pApp->m_pszAppName = pApp->m_strAppName;
  }
}

CWinApp *AFXAPI AfxGetApp() { return afx::GetThreadState().m_pApp; }
CWinThread *AFXAPI AfxGetThread() { return AfxGetApp(); }

CWnd *AFXAPI AfxGetMainWnd() {
  CWinApp *pApp = AfxGetApp();
  return pApp == NULL ? NULL : pApp->GetMainWnd();
}

HINSTANCE AFXAPI AfxGetInstanceHandle() {
  CWinApp *pApp = AfxGetApp();
  if (pApp != NULL && pApp->m_hInstance != NULL) return pApp->m_hInstance;
  return ::GetModuleHandleA(NULL);
}

HINSTANCE AFXAPI AfxGetResourceHandle() {
  HINSTANCE hResource = afx::GetThreadState().m_hResource;
  return hResource != NULL ? hResource : AfxGetInstanceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) { afx::GetThreadState().m_hResource = hInstResource; }

// All resources of this program live in its own module.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR, LPCTSTR) { return AfxGetResourceHandle(); }

LPCTSTR AFXAPI AfxGetAppName() {
  CWinApp *pApp = AfxGetApp();
  if (pApp == NULL) return "";
  if (pApp->m_pszAppName == NULL) AfxSetAppNames(pApp);
  return pApp->m_pszAppName;
}

void AFXAPI AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }

void AFXAPI AfxEnableControlContainer() {}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
  afx::GetThreadState().m_hResource = hInstance;
  CWinApp *pApp = AfxGetApp();
  if (pApp != NULL) {
    pApp->m_hInstance = hInstance;
    pApp->m_hPrevInstance = hPrevInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    AfxSetAppNames(pApp);
  }
  return TRUE;
}

namespace {
// What the program leaves at its end: the temporary wrappers of its last moments.
int WinTerm(int nReturnCode) {
  AfxLockTempMaps();
  AfxUnlockTempMaps(TRUE);
  return nReturnCode;
}
} // namespace

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
  CWinApp *pApp = AfxGetApp();
  if (pApp == NULL || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow)) return -1;
  if (!pApp->InitApplication()) return WinTerm(pApp->ExitInstance());
  if (!pApp->InitInstance()) {
    // InitInstance may have made a main window before it gave up; it is destroyed before
    // ExitInstance runs.
    if (pApp->m_pMainWnd != NULL) pApp->m_pMainWnd->DestroyWindow();
    return WinTerm(pApp->ExitInstance());
  }
  return WinTerm(pApp->Run());
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) {
  HWND hWndOwner = ::GetActiveWindow();
  // The climb below from a child to its top-level window matters because MessageBox disables just
  // the owner it is given.
  if (hWndOwner == NULL && m_pMainWnd != NULL) hWndOwner = m_pMainWnd->m_hWnd;
  while (hWndOwner != NULL && (::GetWindowLongA(hWndOwner, GWL_STYLE) & WS_CHILD)) hWndOwner = ::GetParent(hWndOwner);
  return ::MessageBoxA(hWndOwner, lpszPrompt, AfxGetAppName(), nType);
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  CWinApp *pApp = AfxGetApp();
  if (pApp != NULL) return pApp->DoMessageBox(lpszText, nType, nIDHelp);
  return ::MessageBoxA(::GetActiveWindow(), lpszText, NULL, nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString strPrompt;
  strPrompt.LoadString(nIDPrompt);
  return AfxMessageBox(strPrompt, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}
