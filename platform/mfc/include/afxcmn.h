// Common controls: the trackbar and the tooltip.
#ifndef KOLVANE_AFXCMN_H
#define KOLVANE_AFXCMN_H

#include "afxwin.h"
#include <commctrl.h>

#ifndef LPSTR_TEXTCALLBACKA
#define LPSTR_TEXTCALLBACKA ((LPSTR)(LONG_PTR)-1)
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKA
#endif

// A trackbar; it holds its own range, position, line size and page size.
class CSliderCtrl : public CWnd {
  DECLARE_DYNAMIC(CSliderCtrl)

public:
  CSliderCtrl();
  virtual ~CSliderCtrl();
  virtual BOOL Create(DWORD dwStyle, const RECT &rect, CWnd *pParentWnd, UINT nID);

  int GetLineSize() const;
  int SetLineSize(int nSize);
  int GetPageSize() const;
  int SetPageSize(int nSize);
  int GetRangeMax() const;
  int GetRangeMin() const;
  void GetRange(int &nMin, int &nMax) const;
  void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
  void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
  // Both ends at full int width (not packed into 16-bit halves).
  void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
  int GetPos() const;
  void SetPos(int nPos); // clamped into the range by the trackbar; redraws
};

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)

public:
  CToolTipCtrl();
  virtual ~CToolTipCtrl();
  // A tooltip window owned by pParentWnd.
  virtual BOOL Create(CWnd *pParentWnd, DWORD dwStyle = 0);

  // nIDTool 0 makes pWnd itself the tool; else the tool is the rectangle nIDTool of pWnd.
  BOOL AddTool(CWnd *pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = NULL, UINT_PTR nIDTool = 0);
  void RelayEvent(LPMSG lpMsg);

protected:
  void FillInToolInfo(TOOLINFO &ti, CWnd *pWnd, UINT_PTR nIDTool) const;
};

#endif
