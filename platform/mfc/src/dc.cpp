// CDC: a device context wrapper whose calls go to the GDI functions of the same names.
#include <afxwin.h>

#include "handle_map.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE) {}

CDC::~CDC() {
  if (m_hDC != NULL) ::DeleteDC(Detach());
}

CDC *PASCAL CDC::FromHandle(HDC hDC) { return afx::DCMap().FromHandle(hDC); }

BOOL CDC::Attach(HDC hDC) {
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

BOOL CDC::CreateCompatibleDC(CDC *pDC) { return Attach(::CreateCompatibleDC(pDC == NULL ? NULL : pDC->m_hDC)); }

int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

namespace {
HGDIOBJ SelectInto(CDC *pDC, HGDIOBJ hObject) {
  if (hObject == NULL) return NULL;
  HGDIOBJ hOld = NULL;
  if (pDC->m_hDC != pDC->m_hAttribDC && pDC->m_hDC != NULL) hOld = ::SelectObject(pDC->m_hDC, hObject);
  if (pDC->m_hAttribDC != NULL) hOld = ::SelectObject(pDC->m_hAttribDC, hObject);
  return hOld == HGDI_ERROR ? NULL : hOld;
}
}  // namespace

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
int CDC::SelectObject(CRgn *pRgn) { return SelectClipRgn(pRgn); }

COLORREF CDC::SetTextColor(COLORREF crColor) {
  COLORREF crOld = CLR_INVALID;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) crOld = ::SetTextColor(m_hDC, crColor);
  if (m_hAttribDC != NULL) crOld = ::SetTextColor(m_hAttribDC, crColor);
  return crOld;
}
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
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
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
UINT CDC::SetTextAlign(UINT nFlags) {
  UINT nOld = 0;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) nOld = ::SetTextAlign(m_hDC, nFlags);
  if (m_hAttribDC != NULL) nOld = ::SetTextAlign(m_hAttribDC, nFlags);
  return nOld;
}

CPoint CDC::SetWindowOrg(int x, int y) {
  CPoint point;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) ::SetWindowOrgEx(m_hDC, x, y, &point);
  if (m_hAttribDC != NULL) ::SetWindowOrgEx(m_hAttribDC, x, y, &point);
  return point;
}
CPoint CDC::SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
CPoint CDC::GetWindowOrg() const {
  CPoint point;
  ::GetWindowOrgEx(m_hAttribDC, &point);
  return point;
}
CPoint CDC::SetViewportOrg(int x, int y) {
  CPoint point;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) ::SetViewportOrgEx(m_hDC, x, y, &point);
  if (m_hAttribDC != NULL) ::SetViewportOrgEx(m_hAttribDC, x, y, &point);
  return point;
}
CPoint CDC::SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
CPoint CDC::GetViewportOrg() const {
  CPoint point;
  ::GetViewportOrgEx(m_hAttribDC, &point);
  return point;
}

int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
int CDC::SelectClipRgn(CRgn *pRgn) {
  HRGN hRgn = pRgn == NULL ? NULL : (HRGN)pRgn->m_hObject;
  int nResult = ERROR;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) nResult = ::SelectClipRgn(m_hDC, hRgn);
  if (m_hAttribDC != NULL) nResult = ::SelectClipRgn(m_hAttribDC, hRgn);
  return nResult;
}
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
  int nResult = ERROR;
  if (m_hDC != m_hAttribDC && m_hDC != NULL) nResult = ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
  if (m_hAttribDC != NULL) nResult = ::IntersectClipRect(m_hAttribDC, x1, y1, x2, y2);
  return nResult;
}
int CDC::IntersectClipRect(LPCRECT lpRect) {
  return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
COLORREF CDC::SetPixel(POINT point, COLORREF crColor) { return ::SetPixel(m_hDC, point.x, point.y, crColor); }
BOOL CDC::SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }
BOOL CDC::SetPixelV(POINT point, COLORREF crColor) { return ::SetPixelV(m_hDC, point.x, point.y, crColor); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::GetPixel(POINT point) const { return ::GetPixel(m_hDC, point.x, point.y); }

void CDC::FillRect(LPCRECT lpRect, CBrush *pBrush) {
  ::FillRect(m_hDC, lpRect, pBrush == NULL ? NULL : (HBRUSH)pBrush->m_hObject);
}
void CDC::FrameRect(LPCRECT lpRect, CBrush *pBrush) {
  ::FrameRect(m_hDC, lpRect, pBrush == NULL ? NULL : (HBRUSH)pBrush->m_hObject);
}
// The background colour fills the rectangle through an opaque, empty text output; the DC's
// background colour is put back afterwards.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  COLORREF crOld = ::SetBkColor(m_hDC, clr);
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
  ::SetBkColor(m_hDC, crOld);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  CRect rect(x, y, x + cx, y + cy);
  FillSolidRect(&rect, clr);
}
BOOL CDC::FillRgn(CRgn *pRgn, CBrush *pBrush) {
  if (pRgn == NULL || pBrush == NULL) return FALSE;
  return ::FillRgn(m_hDC, (HRGN)pRgn->m_hObject, (HBRUSH)pBrush->m_hObject);
}
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT lpRect) { return ::Ellipse(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT lpRect) {
  return ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
  return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC *pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
  return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC == NULL ? NULL : pSrcDC->m_hDC, xSrc, ySrc, dwRop);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOutA(m_hDC, x, y, lpszString, nCount); }
BOOL CDC::TextOut(int x, int y, const CString &str) { return TextOut(x, y, (LPCTSTR)str, str.GetLength()); }
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths) {
  return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
  return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}
int CDC::DrawText(const CString &str, LPRECT lpRect, UINT nFormat) {
  return DrawText((LPCTSTR)str, str.GetLength(), lpRect, nFormat);
}
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  CSize size;
  ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
  return size;
}
CSize CDC::GetTextExtent(const CString &str) const { return GetTextExtent((LPCTSTR)str, str.GetLength()); }
BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetricsA(m_hAttribDC, lpMetrics); }

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
BOOL CDC::DrawIcon(POINT point, HICON hIcon) { return ::DrawIcon(m_hDC, point.x, point.y, hIcon); }

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush) {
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
  return ::DrawStateA(m_hDC, hBrush, NULL, (LPARAM)lpszText, (WPARAM)nTextLen, pt.x, pt.y, size.cx, size.cy,
                      nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}
BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    CBrush *pBrush) {
  return DrawState(pt, size, lpszText, nFlags, bPrefixText, nTextLen,
                   pBrush == NULL ? NULL : (HBRUSH)pBrush->m_hObject);
}
BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, HBRUSH hBrush) {
  return ::DrawStateA(m_hDC, hBrush, lpDrawProc, lData, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_COMPLEX);
}
BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush *pBrush) {
  return DrawState(pt, size, lpDrawProc, lData, nFlags, pBrush == NULL ? NULL : (HBRUSH)pBrush->m_hObject);
}
