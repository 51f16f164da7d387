// CExampleDlg: the example's one dialog. It attaches the two dials and the link to the controls
// of its template and shows the dials' values as they notify them.
#ifndef KOLVANE_EXAMPLE_EXAMPLEDLG_H
#define KOLVANE_EXAMPLE_EXAMPLEDLG_H

#include <afxwin.h>
#include <afxcmn.h>

#include <KolvaneCtrl.h>
#include <hyperlink.h>

#include "HeadingCtrl.h"
#include "resource.h"

class CExampleDlg : public CDialog
{
public:
	enum
	{
		IDD = IDD_EXAMPLE
	};

	CExampleDlg(CWnd* pParent = NULL);

protected:
	virtual void DoDataExchange(CDataExchange* pDX);
	virtual BOOL OnInitDialog();

	afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
	DECLARE_MESSAGE_MAP()

	// Writes both values into the static text under the dials.
	void ShowValues();

	CKolvaneCtrl m_ctlVolume;
	CHeadingCtrl m_ctlHeading;
	CHyperLink m_ctlLink;
};

#endif
