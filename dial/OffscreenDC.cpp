#include "OffscreenDC.h"

COffscreenDC::COffscreenDC(CDC* pDC) : m_pPrevBitmap(NULL), m_pTargetDC(pDC), m_rcArea(0, 0, 0, 0)
{
	m_bBuffered = !pDC->IsPrinting();
	if (m_bBuffered)
	{
		// Compatible with the target, not with the new memory DC, whose own bitmap is monochrome.
		Attach(::CreateCompatibleDC(pDC->m_hDC));
		pDC->GetClipBox(&m_rcArea);
		m_bmpBuffer.Attach(::CreateCompatibleBitmap(pDC->m_hDC, m_rcArea.Width(), m_rcArea.Height()));
		m_pPrevBitmap = SelectObject(&m_bmpBuffer);
		// The caller draws in the target's logical coordinates; the clip box's corner is the
		// buffer's (0, 0).
		SetWindowOrg(m_rcArea.left, m_rcArea.top);
	}
	else
	{
		m_hDC = pDC->m_hDC;
		m_hAttribDC = pDC->m_hAttribDC;
		m_bPrinting = pDC->m_bPrinting;
	}
}

COffscreenDC::~COffscreenDC()
{
	if (m_bBuffered)
	{
		m_pTargetDC->BitBlt(m_rcArea.left, m_rcArea.top, m_rcArea.Width(), m_rcArea.Height(), this, m_rcArea.left,
		                    m_rcArea.top, SRCCOPY);
		// The buffer must leave the DC before it can be deleted.
		::SelectObject(m_hDC, m_pPrevBitmap != NULL ? m_pPrevBitmap->m_hObject : NULL);
	}
	else
	{
		// Borrowed from the target: not ours to delete.
		m_hDC = NULL;
		m_hAttribDC = NULL;
	}
}
