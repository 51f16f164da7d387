// CHyperLink: a static text that behaves as a web link. Attached to a dialog's static control by
// subclassing, it takes the control's text as its target and opens it through the shell on a
// click or the space bar.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

// Option bits of m_nLinkFlags.
#define LINK_UNDERLINE 0x01    // the link font is underlined
#define LINK_HOTCOLOR 0x02     // s_crHot while the mouse is over the link
#define LINK_FITTOTEXT 0x04    // the window is fitted to its text when attached
#define LINK_OPENONPRESS 0x08  // open on button-down instead of button-up
#define LINK_FOCUSONPRESS 0x10 // a press takes the keyboard focus
#define LINK_NOHANDCURSOR 0x20 // attaching this link does not load the hand cursor
#define LINK_NOFOCUSCOLOR 0x40 // never use the focus colour

class CHyperLink : public CStatic
{
	DECLARE_DYNAMIC(CHyperLink)

public:
	CHyperLink();
	virtual ~CHyperLink();

	static int LaunchTarget(LPCTSTR lpszTarget, int nShowCmd);
	static LONG QueryDefaultValue(HKEY hKey, LPCTSTR lpszSubKey, LPTSTR lpszValue);
	static void ShowLaunchError(int nError);

	static COLORREF s_crNormal;
	static COLORREF s_crFocus;
	static COLORREF s_crFollowed;
	static COLORREF s_crHot;
	static HCURSOR s_hHandCursor;

	virtual BOOL PreTranslateMessage(MSG* pMsg);

	void OpenTarget();
	static void LoadHandCursor();

protected:
	virtual void PreSubclassWindow();
	void FitToText();

	afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
	afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
	afx_msg void OnMouseMove(UINT nFlags, CPoint point);
	afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
	afx_msg void OnSetFocus(CWnd* pOldWnd);
	afx_msg void OnKillFocus(CWnd* pNewWnd);
	afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
	afx_msg UINT OnNcHitTest(CPoint point);
	afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
	DECLARE_MESSAGE_MAP()

public:
	BOOL m_bHasFocus;    // armed: focus gained or a press on the link; cleared when the focus goes
	BOOL m_bHot;         // the mouse is over the link (capture held)
	BOOL m_bFollowed;    // opened successfully at least once
	DWORD m_nLinkFlags;  // LINK_* bits
	CString m_strTarget; // the address or file the link opens
	CFont m_fontLink;    // the control's font, underlined as the options say
	CToolTipCtrl m_tipLink;
};
