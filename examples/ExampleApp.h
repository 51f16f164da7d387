// CExampleApp: runs the example dialog and ends when it is closed.
#ifndef KOLVANE_EXAMPLE_EXAMPLEAPP_H
#define KOLVANE_EXAMPLE_EXAMPLEAPP_H

#include <afxwin.h>

class CExampleApp : public CWinApp
{
public:
	virtual BOOL InitInstance();
};

#endif
