// Device contexts and GDI objects as wrappers of their handles. A wrapper owns the handle it
// holds and deletes it when it is destroyed; the temporary wrappers that FromHandle returns own
// nothing and are freed when the program is idle.
#ifndef KOLVANE_AFX_GDI_H
#define KOLVANE_AFX_GDI_H

#include "base.h"
#include "geometry.h"
#include "cstring.h"

class CWnd;

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)

public:
  HGDIOBJ m_hObject;

  CGdiObject();
  virtual ~CGdiObject();

  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }

  static CGdiObject *PASCAL FromHandle(HGDIOBJ hObject);
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  int GetObject(int nCount, LPVOID lpObject) const;
  BOOL CreateStockObject(int nIndex);
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)

public:
  CPen();
  CPen(int nPenStyle, int nWidth, COLORREF crColor);
  static CPen *PASCAL FromHandle(HPEN hPen);
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  operator HPEN() const { return (HPEN)(m_hObject); }
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)

public:
  CBrush();
  explicit CBrush(COLORREF crColor);
  static CBrush *PASCAL FromHandle(HBRUSH hBrush);
  BOOL CreateSolidBrush(COLORREF crColor);
  BOOL CreateSysColorBrush(int nIndex);
  operator HBRUSH() const { return (HBRUSH)(m_hObject); }
};

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)

public:
  CFont();
  static CFont *PASCAL FromHandle(HFONT hFont);
  BOOL CreateFontIndirect(const LOGFONT *lpLogFont);
  int GetLogFont(LOGFONT *pLogFont);
  operator HFONT() const { return (HFONT)(m_hObject); }
};

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)

public:
  CBitmap();
  static CBitmap *PASCAL FromHandle(HBITMAP hBitmap);
  BOOL CreateCompatibleBitmap(class CDC *pDC, int nWidth, int nHeight);
  BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void *lpBits);
  int GetBitmap(BITMAP *pBitMap);
  operator HBITMAP() const { return (HBITMAP)(m_hObject); }
};

class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)

public:
  CRgn();
  static CRgn *PASCAL FromHandle(HRGN hRgn);
  BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
  BOOL CreateRectRgnIndirect(LPCRECT lpRect);
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
  BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
  int CombineRgn(CRgn *pRgn1, CRgn *pRgn2, int nCombineMode);
  int CopyRgn(CRgn *pRgnSrc);
  int OffsetRgn(int x, int y);
  int OffsetRgn(POINT point);
  int GetRgnBox(LPRECT lpRect) const;
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(POINT point) const;
  BOOL EqualRgn(CRgn *pRgn) const;
  operator HRGN() const { return (HRGN)(m_hObject); }
};

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)

public:
  HDC m_hDC;        // where output goes
  HDC m_hAttribDC;  // what attribute queries read
  BOOL m_bPrinting;

  CDC();
  virtual ~CDC();

  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  BOOL IsPrinting() const { return m_bPrinting; }

  static CDC *PASCAL FromHandle(HDC hDC);
  BOOL Attach(HDC hDC);
  HDC Detach();
  BOOL DeleteDC();
  BOOL CreateCompatibleDC(CDC *pDC);
  int SaveDC();
  BOOL RestoreDC(int nSavedDC);
  int GetDeviceCaps(int nIndex) const;

  // Each returns the object that was selected before, as a wrapper (possibly a temporary one),
  // or NULL when the selection failed.
  CGdiObject *SelectStockObject(int nIndex);
  CPen *SelectObject(CPen *pPen);
  CBrush *SelectObject(CBrush *pBrush);
  virtual CFont *SelectObject(CFont *pFont);
  CBitmap *SelectObject(CBitmap *pBitmap);
  CGdiObject *SelectObject(CGdiObject *pObject);
  int SelectObject(CRgn *pRgn);  // a region type, as SelectClipRgn returns it

  COLORREF SetTextColor(COLORREF crColor);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF crColor);
  COLORREF GetBkColor() const;
  int SetBkMode(int nBkMode);
  int GetBkMode() const;
  UINT SetTextAlign(UINT nFlags);

  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT point);
  CPoint GetWindowOrg() const;
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT point);
  CPoint GetViewportOrg() const;

  int GetClipBox(LPRECT lpRect) const;
  int SelectClipRgn(CRgn *pRgn);
  int IntersectClipRect(int x1, int y1, int x2, int y2);
  int IntersectClipRect(LPCRECT lpRect);

  COLORREF SetPixel(int x, int y, COLORREF crColor);
  COLORREF SetPixel(POINT point, COLORREF crColor);
  BOOL SetPixelV(int x, int y, COLORREF crColor);
  BOOL SetPixelV(POINT point, COLORREF crColor);
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(POINT point) const;

  void FillRect(LPCRECT lpRect, CBrush *pBrush);
  void FrameRect(LPCRECT lpRect, CBrush *pBrush);
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  BOOL FillRgn(CRgn *pRgn, CBrush *pBrush);
  BOOL Ellipse(int x1, int y1, int x2, int y2);
  BOOL Ellipse(LPCRECT lpRect);
  BOOL Rectangle(int x1, int y1, int x2, int y2);
  BOOL Rectangle(LPCRECT lpRect);
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC *pSrcDC, int xSrc, int ySrc, DWORD dwRop);

  virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
  BOOL TextOut(int x, int y, const CString &str);
  virtual BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                          LPINT lpDxWidths);
  virtual int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
  int DrawText(const CString &str, LPRECT lpRect, UINT nFormat);
  CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
  CSize GetTextExtent(const CString &str) const;
  BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

  BOOL DrawIcon(int x, int y, HICON hIcon);
  BOOL DrawIcon(POINT point, HICON hIcon);
  BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, CBitmap *pBitmap, UINT nFlags, CBrush *pBrush);
  BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush *pBrush);
  BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText = TRUE, int nTextLen = 0,
                 HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                 CBrush *pBrush);
  BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush *pBrush);
};

// Painting a window between BeginPaint and EndPaint.
class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)

public:
  explicit CPaintDC(CWnd *pWnd);
  virtual ~CPaintDC();

  PAINTSTRUCT m_ps;

protected:
  HWND m_hWnd;
};

// The client area of a window, from GetDC to ReleaseDC.
class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)

public:
  explicit CClientDC(CWnd *pWnd);
  virtual ~CClientDC();

protected:
  HWND m_hWnd;
};

// The whole window, frame included, from GetWindowDC to ReleaseDC.
class CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)

public:
  explicit CWindowDC(CWnd *pWnd);
  virtual ~CWindowDC();

protected:
  HWND m_hWnd;
};

#endif
