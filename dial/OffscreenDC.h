// COffscreenDC: a device context that collects one paint in a bitmap as large as the target's
// clip box and copies it to the target with a single BitBlt when it goes out of scope, so the
// screen never shows a half-drawn picture. A printer target is drawn into directly.
#ifndef KOLVANE_OFFSCREENDC_H
#define KOLVANE_OFFSCREENDC_H

#include <afxwin.h>

class COffscreenDC : public CDC
{
public:
	explicit COffscreenDC(CDC* pDC);
	virtual ~COffscreenDC();

private:
	CBitmap m_bmpBuffer;
	CBitmap* m_pPrevBitmap;
	CDC* m_pTargetDC;
	CRect m_rcArea;
	BOOL m_bBuffered;

	COffscreenDC(const COffscreenDC&) = delete;
	COffscreenDC& operator=(const COffscreenDC&) = delete;
};

#endif
