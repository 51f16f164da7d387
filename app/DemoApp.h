// The application object of KolvaneCtrlDemo.
#ifndef KOLVANE_DEMOAPP_H
#define KOLVANE_DEMOAPP_H

#include <afxwin.h>

class CDemoApp : public CWinApp
{
public:
	CDemoApp();
	virtual ~CDemoApp();

	virtual BOOL InitInstance();

	DECLARE_MESSAGE_MAP()
};

#endif
