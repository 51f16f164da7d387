#include "DemoDlg.h"
#include "InfoDlg.h"

CDemoDlg::CDemoDlg(CWnd* pParent) : CDialog(CDemoDlg::IDD, pParent)
{
	m_nAngleValue = 42;
	m_nTunerValue = 948;
	// A shared icon of the system's standard size; it is never destroyed.
	m_hAppIcon = ::LoadIcon(AfxFindResourceHandle(MAKEINTRESOURCE(IDI_DEMO_ICON), RT_GROUP_ICON),
	                        MAKEINTRESOURCE(IDI_DEMO_ICON));
}

CDemoDlg::~CDemoDlg()
{
}

void CDemoDlg::DoDataExchange(CDataExchange* pDX)
{
	DDX_Control(pDX, IDC_ANGLE_DIAL, m_ctlAngleDial);
	DDX_Control(pDX, IDC_TUNER_DIAL, m_ctlTunerDial);
	DDX_Slider(pDX, IDC_ANGLE_DIAL, m_nAngleValue);
	DDX_Slider(pDX, IDC_TUNER_DIAL, m_nTunerValue);
}

BEGIN_MESSAGE_MAP(CDemoDlg, CDialog)
	ON_WM_SYSCOMMAND()
	ON_WM_PAINT()
	ON_WM_QUERYDRAGICON()
	ON_WM_HSCROLL()
END_MESSAGE_MAP()

BOOL CDemoDlg::OnInitDialog()
{
	// Attaches both dials (which sets them up with 0..359) and exchanges the two values; the
	// ranges and positions that count are set below.
	CDialog::OnInitDialog();

	CMenu* pSysMenu = CMenu::FromHandle(::GetSystemMenu(m_hWnd, FALSE));
	if (pSysMenu != NULL)
	{
		CString strInfoMenu;
		strInfoMenu.LoadString(IDS_INFO_MENU);
		if (!strInfoMenu.IsEmpty())
		{
			pSysMenu->AppendMenu(MF_SEPARATOR);
			pSysMenu->AppendMenu(MF_STRING, IDM_SHOWINFO, strInfoMenu);
		}
	}

	SendMessage(WM_SETICON, ICON_BIG, (LPARAM)m_hAppIcon);
	SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)m_hAppIcon);

	// Range before position, so the trackbar does not clamp the position to the set-up range.
	m_ctlAngleDial.SetRange(-179, 180, FALSE);
	m_ctlAngleDial.SendMessage(TBM_SETPOS, TRUE, 42);
	m_ctlAngleDial.SetZeroAngle(90);
	m_ctlAngleDial.SetReversed(TRUE);

	m_ctlTunerDial.SetRange(875, 1080, FALSE);
	m_ctlTunerDial.SendMessage(TBM_SETPOS, TRUE, 948);
	m_ctlTunerDial.SetZeroAngle(180);
	m_ctlTunerDial.SetRotaryStyle(TRUE);

	m_ctlAngleDial.SetFaceColor(0x0000FFFF);
	m_ctlAngleDial.SetThumbColor(0x00FF0000);

	m_ctlTunerDial.SetLabelFace("Comic Sans MS");
	m_ctlTunerDial.SetLabelHeight(14);
	m_ctlTunerDial.SetLabelItalic(TRUE);
	m_ctlTunerDial.SetLabelColor(0x00FF0000);

	// The dialog manager gives the focus to the first tab stop, the angle dial.
	return TRUE;
}

void CDemoDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
	if ((nID & 0xFFF0) == IDM_SHOWINFO)
	{
		CInfoDlg dlgInfo;
		dlgInfo.DoModal();
	}
	else
	{
		Default();
	}
}

void CDemoDlg::OnPaint()
{
	if (IsIconic())
	{
		CPaintDC dc(this);
		SendMessage(WM_ICONERASEBKGND, (WPARAM)dc.GetSafeHdc(), 0);

		int cxIcon = GetSystemMetrics(SM_CXICON);
		int cyIcon = GetSystemMetrics(SM_CYICON);
		CRect rect;
		GetClientRect(&rect);
		int x = (rect.Width() - cxIcon + 1) / 2;
		int y = (rect.Height() - cyIcon + 1) / 2;

		dc.DrawIcon(x, y, m_hAppIcon);
	}
	else
	{
		Default();
	}
}

HCURSOR CDemoDlg::OnQueryDragIcon()
{
	return (HCURSOR)m_hAppIcon;
}

void CDemoDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
	// The dials' notifications need nothing from the dialog.
	CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}
