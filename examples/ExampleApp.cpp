#include "ExampleApp.h"
#include "ExampleDlg.h"

// The framework's WinMain runs the one application object.
CExampleApp theApp;

BOOL CExampleApp::InitInstance()
{
	CExampleDlg dlg;
	m_pMainWnd = &dlg;
	dlg.DoModal();
	// The dialog has ended; FALSE ends the program without a message loop of its own.
	return FALSE;
}
