#include "InfoDlg.h"

CInfoDlg::CInfoDlg() : CDialog(CInfoDlg::IDD, NULL)
{
}

CInfoDlg::~CInfoDlg()
{
}

void CInfoDlg::DoDataExchange(CDataExchange* pDX)
{
	// The link takes the static's text, the web address, as its target.
	DDX_Control(pDX, IDC_WEB_LINK, m_ctlWebLink);
}

BEGIN_MESSAGE_MAP(CInfoDlg, CDialog)
END_MESSAGE_MAP()
