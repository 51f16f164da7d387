// CKolvaneCtrl: painting, always whole and off-screen, so the dial never flickers.
#include "KolvaneCtrl.h"

#include <commctrl.h>

#include "CircleRaster.h"
#include "DialMapping.h"
#include "OffscreenDC.h"

BOOL CKolvaneCtrl::OnEraseBkgnd(CDC* pDC)
{
	// The paint covers every pixel itself.
	return TRUE;
}

void CKolvaneCtrl::OnPaint()
{
	int nMin = (int)SendMessage(TBM_GETRANGEMIN, 0, 0);
	int nMax = (int)SendMessage(TBM_GETRANGEMAX, 0, 0);
	BOOL bEnabled = IsWindowEnabled();

	CPaintDC dcPaint(this);
	COffscreenDC dc(&dcPaint);

	CRect rcClient;
	GetClientRect(&rcClient);
	dc.SelectStockObject(NULL_BRUSH);
	dc.SelectStockObject(NULL_PEN);
	dc.FillSolidRect(&rcClient, ::GetSysColor(COLOR_BTNFACE));

	const int cx = m_ptCenter.x;
	const int cy = m_ptCenter.y;
	// Radii far past any screen paint as the nearest sane ones, so nothing below overflows.
	const int R = DialPaintRadius(m_nRadius);
	const int t = DialPaintRadius(m_nThumbRadius);

	if (!m_bRotaryStyle)
	{
		// The track, a groove.
		DrawShadedCircle(&dc, cx, cy, R, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
		DrawShadedCircle(&dc, cx, cy, R - 1, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_3DLIGHT));
	}

	// Stored on every paint, enabled or not: pointer input tests against the thumb as drawn.
	int nPos = (int)SendMessage(TBM_GETPOS, 0, 0);
	int nDistance = m_bRotaryStyle ? R - t : R - 1;
	m_ptThumb = DialThumbCenter(nPos, nMin, nMax, m_nZeroAngle, m_bReversed, m_ptCenter, nDistance);
	const int tx = m_ptThumb.x;
	const int ty = m_ptThumb.y;

	int f = m_bRotaryStyle ? R + 2 : R - 3;
	if (bEnabled)
	{
		// A brush that could not be made is not selected; the null brush then leaves the face bare.
		HGDIOBJ hOldBrush = ::SelectObject(dc.m_hDC, m_hFaceBrush);
		dc.Ellipse(cx - f + 1, cy - f + 1, cx + f + 1, cy + f + 1);
		if (hOldBrush != NULL)
			::SelectObject(dc.m_hDC, hOldBrush);
	}
	// The face stands out.
	DrawShadedCircle(&dc, cx, cy, f, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_3DDKSHADOW));
	DrawShadedCircle(&dc, cx, cy, f - 1, ::GetSysColor(COLOR_3DLIGHT), ::GetSysColor(COLOR_BTNSHADOW));

	int u = m_bRotaryStyle ? 4 * t / 5 : t;
	CRect rcThumb(tx - u + 2, ty - u + 2, tx + u, ty + u);
	HRGN hThumb = ::CreateEllipticRgnIndirect(&rcThumb);
	::FillRgn(dc.m_hDC, hThumb, bEnabled ? m_hThumbBrush : ::GetSysColorBrush(COLOR_BTNFACE));
	::DeleteObject(hThumb);

	if (m_bRotaryStyle || m_bTracking)
	{
		// Pressed, or a dimple in the knob.
		DrawShadedCircle(&dc, tx, ty, u - 1, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
		DrawShadedCircle(&dc, tx, ty, u - 2, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_3DLIGHT));
	}
	else
	{
		DrawShadedCircle(&dc, tx, ty, u - 1, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_3DDKSHADOW));
		DrawShadedCircle(&dc, tx, ty, u - 2, ::GetSysColor(COLOR_3DLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
	}

	if (!m_bRotaryStyle && ::GetFocus() == m_hWnd)
		DrawDottedCircle(&dc, tx, ty, u - 4, RGB(0, 0, 0), TRUE);

	CString strLabel = FormatLabel();
	if (!strLabel.IsEmpty())
	{
		CFont* pOldFont = dc.SelectObject(&m_fontLabel);
		CSize size(0, 0);
		::GetTextExtentPoint32(dc.m_hAttribDC, strLabel, strLabel.GetLength(), &size);
		COLORREF crOldText = dc.SetTextColor(m_crLabel);
		dc.SetBkMode(TRANSPARENT);

		int x = cx - size.cx / 2;
		int y = cy - size.cy / 2;
		if (bEnabled)
			dc.TextOut(x, y, strLabel, strLabel.GetLength());
		else
			::DrawState(dc.m_hDC, NULL, NULL, (LPARAM)(LPCTSTR)strLabel, 0, x, y, size.cx, size.cy,
			            DSS_DISABLED | DST_PREFIXTEXT);

		if (pOldFont != NULL)
			dc.SelectObject(pOldFont);
		dc.SetTextColor(crOldText);
	}
}
