// Classic 3-D drawing shared by the buttons, the trackbar, the menus and the tooltip: filled
// rectangles in system colours only, so it works on any DC.
#pragma once

#include <windows.h>

namespace w32::draw {

inline void Fill(HDC dc, int l, int t, int r, int b, int sysColor) {
  RECT rc{l, t, r, b};
  if (r > l && b > t) FillRect(dc, &rc, GetSysColorBrush(sysColor));
}

// One-pixel frame with its top/left and bottom/right sides in two colours.
inline void Frame(HDC dc, const RECT &r, int topLeft, int bottomRight) {
  Fill(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
  Fill(dc, r.left, r.top + 1, r.left + 1, r.bottom - 1, topLeft);
  Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  Fill(dc, r.right - 1, r.top, r.right, r.bottom - 1, bottomRight);
}

inline RECT Inset(RECT r, int d) { return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// Raised: highlight and dark shadow outside, light and shadow inside.
inline void RaisedEdge(HDC dc, const RECT &r) {
  Frame(dc, r, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
  Frame(dc, Inset(r, 1), COLOR_3DLIGHT, COLOR_BTNSHADOW);
}

inline void SunkenEdge(HDC dc, const RECT &r) {
  Frame(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  Frame(dc, Inset(r, 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

// The focus rectangle as the platform's DrawFocusRect draws it: every other pixel of the border,
// from the top-left corner, inverted (so that drawing it twice takes it away again).
inline void FocusDots(HDC dc, const RECT &r) {
  auto invert = [dc](int x, int y) {
    COLORREF c = GetPixel(dc, x, y);
    if (c != CLR_INVALID) SetPixelV(dc, x, y, ~c & 0xFFFFFF);
  };
  for (int x = r.left; x < r.right; x += 2) {
    invert(x, r.top);
    if (r.bottom - 1 > r.top) invert(x, r.bottom - 1);
  }
  for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
    invert(r.left, y);
    if (r.right - 1 > r.left) invert(r.right - 1, y);
  }
}

} // namespace w32::draw
