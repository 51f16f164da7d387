// The about box, with the web address as a link.
#ifndef KOLVANE_INFODLG_H
#define KOLVANE_INFODLG_H

#include <afxwin.h>

#include "hyperlink.h"
#include "resource.h"

class CInfoDlg : public CDialog
{
public:
	CInfoDlg();
	virtual ~CInfoDlg();

	enum
	{
		IDD = IDD_DEMO_INFO
	};

	CHyperLink m_ctlWebLink;

protected:
	virtual void DoDataExchange(CDataExchange* pDX);
	DECLARE_MESSAGE_MAP()
};

#endif
