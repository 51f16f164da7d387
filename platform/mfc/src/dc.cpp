// CDC: a device context wrapper whose calls go to the GDI functions of the same names.
#include <afxwin.h>

#include "handle_map.h"

// Forwards drawing calls to GDI through two handles: m_hDC receives the output, m_hAttribDC
// answers questions such as text extent and background colour. Attach sets both to the same handle
// and enters the object in the DC map, and Detach undoes this. Selections, colours, background
// mode and window origin go to both when they differ, so that measuring and drawing agree. The
// object owns its attached DC and deletes it in the destructor unless Detach has taken it away.
IMPLEMENT_DYNAMIC(CDC, CObject)

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE) {}

CDC::~CDC() {
  // Detach takes the handle out of the map before it is deleted, since Windows may give the same
  // value to a later DC.
  if (m_hDC != NULL) ::DeleteDC(Detach());
}

CDC *PASCAL CDC::FromHandle(HDC hDC) { return afx::DCMap().FromHandle(hDC); }

BOOL CDC::Attach(HDC hDC) {
  // An object holds one DC at a time; a second Attach is refused, and the caller still owns the
  // handle it passed.
  if (hDC == NULL || m_hDC != NULL) return FALSE;
  if (!afx::DCMap().SetPermanent(hDC, this)) return FALSE;
  m_hDC = hDC;
  m_hAttribDC = hDC;
  return TRUE;
}

HDC CDC::Detach() {
  HDC hDC = m_hDC;
  if (hDC != NULL) afx::DCMap().RemovePermanent(hDC, this);
  m_hDC = NULL;
  m_hAttribDC = NULL;
  return hDC;
}

BOOL CDC::DeleteDC() {
  if (m_hDC == NULL) return FALSE;
  return ::DeleteDC(Detach());
}

// NULL asks for a memory DC compatible with the screen. If creation fails, Attach receives NULL
// and returns FALSE.
BOOL CDC::CreateCompatibleDC(CDC *pDC) { return Attach(::CreateCompatibleDC(pDC == NULL ? NULL : pDC->m_hDC)); }

namespace {
// Selects into the output DC only when it differs from the attribute DC, so the usual single DC is
// not selected into twice, which would return the new object as the old one. When both exist, the
// attribute DC's previous object is the result.
HGDIOBJ SelectInto(CDC *pDC, HGDIOBJ hObject) {
  if (hObject == NULL) return NULL;
  HGDIOBJ hOld = NULL;
  if (pDC->m_hDC != pDC->m_hAttribDC && pDC->m_hDC != NULL) hOld = ::SelectObject(pDC->m_hDC, hObject);
  if (pDC->m_hAttribDC != NULL) hOld = ::SelectObject(pDC->m_hAttribDC, hObject);
  // HGDI_ERROR is not a handle, so it becomes NULL before a caller wraps it.
  return hOld == HGDI_ERROR ? NULL : hOld;
}
} // namespace

CGdiObject *CDC::SelectStockObject(int nIndex) {
  return CGdiObject::FromHandle(SelectInto(this, ::GetStockObject(nIndex)));
}
CPen *CDC::SelectObject(CPen *pPen) {
  return pPen == NULL ? NULL : CPen::FromHandle((HPEN)SelectInto(this, pPen->m_hObject));
}
CBrush *CDC::SelectObject(CBrush *pBrush) {
  return pBrush == NULL ? NULL : CBrush::FromHandle((HBRUSH)SelectInto(this, pBrush->m_hObject));
}
CFont *CDC::SelectObject(CFont *pFont) {
  return pFont == NULL ? NULL : CFont::FromHandle((HFONT)SelectInto(this, pFont->m_hObject));
}
CBitmap *CDC::SelectObject(CBitmap *pBitmap) {
  return pBitmap == NULL ? NULL : CBitmap::FromHandle((HBITMAP)SelectInto(this, pBitmap->m_hObject));
}
CGdiObject *CDC::SelectObject(CGdiObject *pObject) {
  return pObject == NULL ? NULL : CGdiObject::FromHandle(SelectInto(this, pObject->m_hObject));
}

// The old colour comes from the attribute DC when there is one; CLR_INVALID means that no DC was
// there or that GDI failed.
COLORREF CDC::SetTextColor(COLORREF crColor) {
  COLORREF crOld = CLR_INVALID;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) crOld = ::SetTextColor(m_hDC, crColor);
  if (m_hAttribDC != NULL) crOld = ::SetTextColor(m_hAttribDC, crColor);
  return crOld;
}
COLORREF CDC::SetBkColor(COLORREF crColor) {
  COLORREF crOld = CLR_INVALID;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) crOld = ::SetBkColor(m_hDC, crColor);
  if (m_hAttribDC != NULL) crOld = ::SetBkColor(m_hAttribDC, crColor);
  return crOld;
}
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::SetBkMode(int nBkMode) {
  int nOld = 0;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) nOld = ::SetBkMode(m_hDC, nBkMode);
  if (m_hAttribDC != NULL) nOld = ::SetBkMode(m_hAttribDC, nBkMode);
  return nOld;
}

// Setting the same DC twice would overwrite point with the new origin, hence the test for
// differing handles.
CPoint CDC::SetWindowOrg(int x, int y) {
  CPoint point;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) ::SetWindowOrgEx(m_hDC, x, y, &point);
  if (m_hAttribDC != NULL) ::SetWindowOrgEx(m_hAttribDC, x, y, &point);
  return point;
}
CPoint CDC::SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }

int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }

BOOL CDC::SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }
BOOL CDC::SetPixelV(POINT point, COLORREF crColor) { return ::SetPixelV(m_hDC, point.x, point.y, crColor); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::GetPixel(POINT point) const { return ::GetPixel(m_hDC, point.x, point.y); }

// The background colour fills the rectangle through an opaque, empty text output; the DC's
// background colour is put back afterwards.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  COLORREF crOld = ::SetBkColor(m_hDC, clr);
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
  ::SetBkColor(m_hDC, crOld);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  // Turns a size into the right and bottom edges, which are exclusive: x 10 and cx 5 give right
  // 15, filling columns 10 to 14.
  CRect rect(x, y, x + cx, y + cy);
  FillSolidRect(&rect, clr);
}
BOOL CDC::FillRgn(CRgn *pRgn, CBrush *pBrush) {
  if (pRgn == NULL || pBrush == NULL) return FALSE;
  return ::FillRgn(m_hDC, (HRGN)pRgn->m_hObject, (HBRUSH)pBrush->m_hObject);
}
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT lpRect) {
  if (lpRect == NULL) return FALSE;
  return ::Ellipse(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC *pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
  // A NULL source suits raster operations that read no source, such as PATCOPY.
  return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC == NULL ? NULL : pSrcDC->m_hDC, xSrc, ySrc, dwRop);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOutA(m_hDC, x, y, lpszString, nCount); }
BOOL CDC::TextOut(int x, int y, const CString &str) { return TextOut(x, y, (LPCTSTR)str, str.GetLength()); }
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  // Measured on the attribute DC, with the font selected there. The size is in logical units.
  CSize size;
  ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
  return size;
}
CSize CDC::GetTextExtent(const CString &str) const { return GetTextExtent((LPCTSTR)str, str.GetLength()); }

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
BOOL CDC::DrawIcon(POINT point, HICON hIcon) { return ::DrawIcon(m_hDC, point.x, point.y, hIcon); }

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush) {
  // The image type is added here, so nFlags should carry only DSS_ state bits. The types are
  // numbers, not separate bits: DST_ICON (3) combined with DST_BITMAP (4) would give 7, which is
  // neither.
  return ::DrawStateA(m_hDC, hBrush, NULL, (LPARAM)hBitmap, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_BITMAP);
}
BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap *pBitmap, UINT nFlags, CBrush *pBrush) {
  return DrawState(pt, size, pBitmap == NULL ? NULL : (HBITMAP)pBitmap->m_hObject, nFlags,
                   pBrush == NULL ? NULL : (HBRUSH)pBrush->m_hObject);
}
BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush) {
  return ::DrawStateA(m_hDC, hBrush, NULL, (LPARAM)hIcon, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_ICON);
}
BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush *pBrush) {
  return DrawState(pt, size, hIcon, nFlags, pBrush == NULL ? NULL : (HBRUSH)pBrush->m_hObject);
}
BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    HBRUSH hBrush) {
  // A length of 0 makes DrawState count the characters itself, which needs null-terminated text.
  // DST_PREFIXTEXT turns an ampersand into an underline under the next character; DST_TEXT draws
  // it as it is.
  return ::DrawStateA(m_hDC, hBrush, NULL, (LPARAM)lpszText, (WPARAM)nTextLen, pt.x, pt.y, size.cx, size.cy,
                      nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}
BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    CBrush *pBrush) {
  return DrawState(pt, size, lpszText, nFlags, bPrefixText, nTextLen,
                   pBrush == NULL ? NULL : (HBRUSH)pBrush->m_hObject);
}
BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, HBRUSH hBrush) {
  // With DST_COMPLEX the callback draws the image and receives lData. Windows cannot measure such
  // an image, so size must be given in full.
  return ::DrawStateA(m_hDC, hBrush, lpDrawProc, lData, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_COMPLEX);
}
BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush *pBrush) {
  return DrawState(pt, size, lpDrawProc, lData, nFlags, pBrush == NULL ? NULL : (HBRUSH)pBrush->m_hObject);
}
