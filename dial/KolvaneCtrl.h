// CKolvaneCtrl: a trackbar drawn as a round, shaded dial with a round thumb and a centre label.
// The trackbar keeps the range, position, line size and page size; the dial adds its geometry,
// its looks, its painting and its own mouse and key handling with scroll notifications.
#ifndef KOLVANE_KOLVANECTRL_H
#define KOLVANE_KOLVANECTRL_H

#include <afxwin.h>
#include <afxcmn.h>

class CKolvaneCtrl : public CSliderCtrl
{
	DECLARE_DYNAMIC(CKolvaneCtrl)

public:
	CKolvaneCtrl();
	virtual ~CKolvaneCtrl();

	virtual void SetLabelFormat(const CString& strFormat);
	virtual CString GetLabelFormat() const;
	virtual void SetThumbRadius(int nRadius);
	virtual int GetThumbRadius() const;
	virtual void SetGrabThumbOnly(bool bGrabThumbOnly);
	virtual bool GetGrabThumbOnly() const;
	virtual void SetZeroAngle(int nZeroAngle);
	virtual int GetZeroAngle() const;
	virtual void SetReversed(bool bReversed);
	virtual bool GetReversed() const;
	virtual void SetRotaryStyle(bool bRotaryStyle);
	virtual bool GetRotaryStyle() const;
	virtual void SetFaceColor(COLORREF crFace);
	virtual void SetThumbColor(COLORREF crThumb);
	virtual void SetLabelColor(COLORREF crLabel);
	virtual void SetLabelBold(bool bBold);
	virtual void SetLabelUnderline(bool bUnderline);
	virtual void SetLabelItalic(bool bItalic);
	virtual void SetLabelHeight(int nHeight);
	virtual void SetLabelFace(const CString& strFace);
	virtual CString FormatLabel();
	virtual void RebuildLabelFont();
	virtual void UpdateGeometry();
	virtual bool SetPosFromPoint(CPoint& point);
	virtual void NotifyParent(UINT nCode);

protected:
	virtual void PreSubclassWindow();
	virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

	afx_msg void OnSize(UINT nType, int cx, int cy);
	afx_msg BOOL OnEraseBkgnd(CDC* pDC);
	afx_msg void OnPaint();
	afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
	afx_msg void OnMouseMove(UINT nFlags, CPoint point);
	afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
	afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
	afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
	afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
	afx_msg void OnCaptureChanged(CWnd* pWnd);
	DECLARE_MESSAGE_MAP()

	// The trackbar set-up, given once to every control on attaching and on creation alike (Create
	// subclasses its new window): range 0..359, line 1, page 10, geometry.
	void SetUpTrackbar();
	void RedrawNow();

	CPoint m_ptCenter;
	CPoint m_ptThumb;
	int m_nRadius;
	CRgn m_rgnWindow;
	int m_nZeroAngle;
	bool m_bReversed;
	CString m_strLabelFormat;
	int m_nThumbRadius;
	bool m_bTracking;
	bool m_bGrabThumbOnly;
	bool m_bMovedWhileTracking;
	bool m_bRotaryStyle;
	LOGFONT m_lfLabel;
	CFont m_fontLabel;
	COLORREF m_crLabel;
	HBRUSH m_hThumbBrush;
	HBRUSH m_hFaceBrush;
};

#endif
