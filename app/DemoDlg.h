// The main dialog: a plain angle dial and the tuner dial.
#ifndef KOLVANE_DEMODLG_H
#define KOLVANE_DEMODLG_H

#include <afxwin.h>
#include <afxcmn.h>

#include "KolvaneCtrl.h"
#include "TunerCtrl.h"
#include "resource.h"

class CDemoDlg : public CDialog
{
public:
	CDemoDlg(CWnd* pParent = NULL);
	virtual ~CDemoDlg();

	enum
	{
		IDD = IDD_DEMO_MAIN
	};

	// Neither dial has a window until DoDataExchange attaches it during CDialog::OnInitDialog.
	CKolvaneCtrl m_ctlAngleDial;
	CTunerCtrl m_ctlTunerDial;
	// OnInitDialog sets the same 948 and 42 as literals once the ranges are in place, so a new
	// starting value has to change there too.
	int m_nTunerValue;
	int m_nAngleValue;

protected:
	HICON m_hAppIcon;

	virtual void DoDataExchange(CDataExchange* pDX);
	virtual BOOL OnInitDialog();

	afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
	afx_msg void OnPaint();
	afx_msg HCURSOR OnQueryDragIcon();
	afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
	DECLARE_MESSAGE_MAP()
};

#endif
