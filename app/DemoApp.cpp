// Start-up: run the main dialog modally, then end the program; nothing is kept.
#include "DemoApp.h"
#include "DemoDlg.h"

#include <afxdisp.h>

BEGIN_MESSAGE_MAP(CDemoApp, CWinApp)
	ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CDemoApp::CDemoApp()
{
}

CDemoApp::~CDemoApp()
{
}

// The one application object, constructed before the framework's WinMain runs.
CDemoApp theApp;

BOOL CDemoApp::InitInstance()
{
	AfxEnableControlContainer();
	Enable3dControls();

	CDemoDlg dlg(NULL);
	m_pMainWnd = &dlg;
	dlg.DoModal();

	// The dialog has ended; returning FALSE ends the program without a message loop of our own.
	return FALSE;
}
