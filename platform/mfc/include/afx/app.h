// CWinApp: the application object, and the framework's globals and start-up.
#ifndef KOLVANE_AFX_APP_H
#define KOLVANE_AFX_APP_H

#include "wnd.h"

#define ID_HELP 0xE146
#define AFX_IDS_APP_TITLE 0xE000

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)

public:
  CWinThread();
  virtual ~CWinThread();

  CWnd *m_pMainWnd;

  virtual BOOL InitInstance();
  virtual int ExitInstance();
  // The message loop: until WM_QUIT, whose exit code ExitInstance returns.
  virtual int Run();
  virtual BOOL PreTranslateMessage(MSG *pMsg);
  // Frees temporary wrappers; FALSE: no more idle work wanted.
  virtual BOOL OnIdle(LONG lCount);
  virtual BOOL PumpMessage();
  virtual CWnd *GetMainWnd();

  MSG m_msgCur;
};

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)

public:
  // The one application object registers itself here; AfxGetApp returns it.
  explicit CWinApp(LPCTSTR lpszAppName = NULL);
  virtual ~CWinApp();

  HINSTANCE m_hInstance;
  HINSTANCE m_hPrevInstance;
  LPTSTR m_lpCmdLine;
  int m_nCmdShow;
  // The title of message boxes: the constructor's name, else string AFX_IDS_APP_TITLE, else the
  // program's file name without folder and extension.
  LPCTSTR m_pszAppName;
  LPCTSTR m_pszExeName;

  virtual BOOL InitApplication();
  virtual BOOL InitInstance();
  virtual int ExitInstance();

  // Kept for programs written for the three-dimensional look; it is always on.
  BOOL Enable3dControls();

  virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

  afx_msg void OnHelp(); // there is no help file: does nothing

  DECLARE_MESSAGE_MAP()

private:
  CString m_strAppName;
  CString m_strExeName;
  friend BOOL AFXAPI AfxWinInit(HINSTANCE, HINSTANCE, LPTSTR, int);
  friend void AfxSetAppNames(CWinApp *pApp);
};

CWinApp *AFXAPI AfxGetApp();
CWnd *AFXAPI AfxGetMainWnd();
CWinThread *AFXAPI AfxGetThread();
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
// The module that holds the resource; the application's resource module when none does.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
LPCTSTR AFXAPI AfxGetAppName();

// A modal message box owned by the active (else the main) window, captioned with the
// application's title.
int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
// Initialises the framework, then InitApplication and InitInstance; FALSE from InitInstance ends
// the program with ExitInstance's code, else Run's code is returned.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
void AFXAPI AfxPostQuitMessage(int nExitCode);

#endif
