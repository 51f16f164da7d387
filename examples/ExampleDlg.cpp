#include "ExampleDlg.h"

CExampleDlg::CExampleDlg(CWnd* pParent) : CDialog(CExampleDlg::IDD, pParent)
{
}

void CExampleDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_VOLUME_DIAL, m_ctlVolume);
	DDX_Control(pDX, IDC_HEADING_DIAL, m_ctlHeading);
	DDX_Control(pDX, IDC_WEB_LINK, m_ctlLink);
}

BEGIN_MESSAGE_MAP(CExampleDlg, CDialog)
	ON_WM_HSCROLL()
END_MESSAGE_MAP()

BOOL CExampleDlg::OnInitDialog()
{
	// Attaching sets each dial up with the range 0 to 359 at position 0; what the dialog wants
	// comes after it, the range before the position.
	CDialog::OnInitDialog();

	// A volume knob: 0 to 100 in the rotary look, its minimum down at the lower left.
	m_ctlVolume.SetRange(0, 100, FALSE);
	m_ctlVolume.SetPos(40);
	m_ctlVolume.SetRotaryStyle(true);
	m_ctlVolume.SetZeroAngle(225);
	m_ctlVolume.SetLabelFormat("%d %%");
	m_ctlVolume.SetFaceColor(RGB(255, 255, 224));
	m_ctlVolume.SetLabelBold(true);

	// A compass: the set-up's 0 to 359 with north up, growing clockwise, in the ring look.
	m_ctlHeading.SetPos(90);
	m_ctlHeading.SetThumbColor(RGB(0, 128, 0));

	ShowValues();
	return TRUE;
}

void CExampleDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
	// Both dials notify here; the value is read from the dial itself, since the notification
	// carries only the low 16 bits of the position.
	if (pScrollBar != NULL && (pScrollBar->m_hWnd == m_ctlVolume.m_hWnd || pScrollBar->m_hWnd == m_ctlHeading.m_hWnd))
		ShowValues();
	else
		CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CExampleDlg::ShowValues()
{
	int nHeading = m_ctlHeading.GetPos();
	CString strValues;
	strValues.Format("Volume: %d %%   Heading: %d\xB0 (%s)", m_ctlVolume.GetPos(), nHeading,
	                 CHeadingCtrl::CompassPoint(nHeading));
	GetDlgItem(IDC_VALUES)->SetWindowText(strValues);
}
