// Device contexts and GDI objects as wrappers of their handles. A wrapper owns the handle it
// holds and deletes it when it is destroyed; the temporary wrappers that FromHandle returns own
// nothing and are freed when the program is idle.
#ifndef KOLVANE_AFX_GDI_H
#define KOLVANE_AFX_GDI_H

#include "base.h"
#include "geometry.h"
#include "cstring.h"

// Declares typed wrappers around GDI handles and drawing contexts, so that callers create, select
// and draw without casting handles by hand. CGdiObject holds the handle; the pen, brush, font,
// bitmap and region classes add creation calls and a typed view of that same member. CDC takes
// these objects by pointer through SelectObject, which hands back the previous one. Callers keep
// that pointer and select it again before the new object is destroyed, because GDI does not delete
// a pen or brush that is still selected.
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
  // Ends the wrapper's ownership, so the caller has to delete the returned handle.
  HGDIOBJ Detach();
  BOOL DeleteObject();
  int GetObject(int nCount, LPVOID lpObject) const;
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)

public:
  CPen();
  CPen(int nPenStyle, int nWidth, COLORREF crColor);
  static CPen *PASCAL FromHandle(HPEN hPen);
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  // The cast does not check the kind of handle, so only a pen may be attached to this class.
  operator HPEN() const { return (HPEN)(m_hObject); }
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)

public:
  CBrush();
  explicit CBrush(COLORREF crColor);
  static CBrush *PASCAL FromHandle(HBRUSH hBrush);
  BOOL CreateSolidBrush(COLORREF crColor);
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
  // Writing "class CDC" here also declares the name, which is defined only further down. A new
  // memory context holds a 1 by 1 monochrome bitmap, so a bitmap made compatible with it is
  // monochrome too; pass a window's context to get colour.
  BOOL CreateCompatibleBitmap(class CDC *pDC, int nWidth, int nHeight);
  operator HBITMAP() const { return (HBITMAP)(m_hObject); }
};

class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)

public:
  CRgn();
  static CRgn *PASCAL FromHandle(HRGN hRgn);
  // GDI leaves out the right and bottom edges: 0, 0, 10, 10 covers pixels 0 to 9 each way.
  BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
  BOOL CreateRectRgnIndirect(LPCRECT lpRect);
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
  BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
  operator HRGN() const { return (HRGN)(m_hObject); }
};

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)

public:
  HDC m_hDC;       // where output goes
  HDC m_hAttribDC; // what attribute queries read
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

  // Each returns the object that was selected before, as a wrapper (possibly a temporary one),
  // or NULL when the selection failed.
  CGdiObject *SelectStockObject(int nIndex);
  CPen *SelectObject(CPen *pPen);
  CBrush *SelectObject(CBrush *pBrush);
  // Virtual, unlike the other overloads, so a derived context can step in when a font is selected.
  // An override hides the other SelectObject overloads unless the derived class adds a using
  // declaration.
  virtual CFont *SelectObject(CFont *pFont);
  CBitmap *SelectObject(CBitmap *pBitmap);
  CGdiObject *SelectObject(CGdiObject *pObject);

  COLORREF SetTextColor(COLORREF crColor);
  COLORREF SetBkColor(COLORREF crColor);
  COLORREF GetBkColor() const;
  int SetBkMode(int nBkMode);

  // The origin is the logical point drawn at the viewport's origin: in MM_TEXT, after
  // SetWindowOrg(10, 20), output at (15, 20) lands 5 pixels right of it.
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT point);

  int GetClipBox(LPRECT lpRect) const;

  BOOL SetPixelV(int x, int y, COLORREF crColor);
  BOOL SetPixelV(POINT point, COLORREF crColor);
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(POINT point) const;

  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  // Takes a size, not a second corner: the rectangle 10, 10, 30, 20 is x 10, y 10, cx 20, cy 10
  // here.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  BOOL FillRgn(CRgn *pRgn, CBrush *pBrush);
  BOOL Ellipse(int x1, int y1, int x2, int y2);
  BOOL Ellipse(LPCRECT lpRect);
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC *pSrcDC, int xSrc, int ySrc, DWORD dwRop);

  virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
  BOOL TextOut(int x, int y, const CString &str);
  CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
  CSize GetTextExtent(const CString &str) const;

  BOOL DrawIcon(int x, int y, HICON hIcon);
  BOOL DrawIcon(POINT point, HICON hIcon);
  // The HBRUSH overloads default the brush and the CBrush ones do not, so a call without a brush
  // has one match; a default on both would make it ambiguous.
  BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, CBitmap *pBitmap, UINT nFlags, CBrush *pBrush);
  BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush *pBrush);
  BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText = TRUE, int nTextLen = 0,
                 HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen, CBrush *pBrush);
  BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush *pBrush);
};

// Painting a window between BeginPaint and EndPaint.
class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)

public:
  explicit CPaintDC(CWnd *pWnd);
  virtual ~CPaintDC();

  // Filled by BeginPaint and needed again by EndPaint; rcPaint in it bounds the area to repaint.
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
