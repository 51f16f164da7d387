// DrawStateA for text, prefixed text and icons, normal or disabled (embossed).
#include "windows.h"

#include <cstring>
#include <vector>

namespace {

// Text drawn transparently in one colour, clipped to its box as the real call's image is.
void TextPass(HDC hdc, LPCSTR text, int len, RECT box, UINT fmt, COLORREF color) {
  COLORREF prev = SetTextColor(hdc, color);
  DrawTextA(hdc, text, len, &box, fmt);
  SetTextColor(hdc, prev);
}

// The icon's ink: pixels that stay the same over a white and a black background (so the icon
// covers them) and are not near white, as the disabled look keeps only the icon's dark shapes.
std::vector<bool> IconInk(HDC hdc, HICON icon, int cx, int cy) {
  std::vector<bool> ink(size_t(cx) * size_t(cy), false);
  HDC mem = CreateCompatibleDC(hdc);
  HBITMAP bmp = CreateCompatibleBitmap(hdc, cx, cy);
  if (!mem || !bmp) {
    if (bmp) DeleteObject(bmp);
    if (mem) DeleteDC(mem);
    return ink;
  }
  HGDIOBJ old = SelectObject(mem, bmp);
  std::vector<COLORREF> onWhite(ink.size());
  for (int pass = 0; pass < 2; ++pass) {
    PatBlt(mem, 0, 0, cx, cy, pass == 0 ? WHITENESS : BLACKNESS);
    DrawIconEx(mem, 0, 0, icon, cx, cy, 0, nullptr, DI_NORMAL);
    for (int y = 0; y < cy; ++y)
      for (int x = 0; x < cx; ++x) {
        size_t i = size_t(y) * size_t(cx) + size_t(x);
        COLORREF c = GetPixel(mem, x, y);
        if (pass == 0) {
          onWhite[i] = c;
        } else if (c == onWhite[i]) {
          unsigned lum = GetRValue(c) * 30u + GetGValue(c) * 59u + GetBValue(c) * 11u;
          ink[i] = lum < 192u * 100u;
        }
      }
  }
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  return ink;
}

} // namespace

extern "C" {

// DSS_DISABLED draws the embossed look: the image in COLOR_3DHILIGHT one pixel down and right,
// then in COLOR_3DSHADOW in place. A text length of 0 means the text ends at its zero; a size of
// 0 is taken from the text or the icon.
BOOL WINAPI DrawStateA(HDC hdc, HBRUSH hbrFore, DRAWSTATEPROC qfnCallBack, LPARAM lData, WPARAM wData, int x, int y,
                       int cx, int cy, UINT uFlags) {
  UINT type = uFlags & 0x000F;
  bool disabled = (uFlags & DSS_DISABLED) != 0;
  if (type == DST_TEXT || type == DST_PREFIXTEXT) {
    LPCSTR text = reinterpret_cast<LPCSTR>(lData);
    if (!text) return FALSE;
    int len = wData ? int(wData) : int(std::strlen(text));
    UINT fmt = (type == DST_TEXT ? DT_NOPREFIX : 0) | ((uFlags & DSS_RIGHT) ? DT_RIGHT : 0);
    if (cx == 0 || cy == 0) {
      RECT calc{0, 0, 0, 0};
      DrawTextA(hdc, text, len, &calc, fmt | DT_CALCRECT);
      if (cx == 0) cx = calc.right;
      if (cy == 0) cy = calc.bottom;
    }
    int prevMode = SetBkMode(hdc, TRANSPARENT);
    RECT box{x, y, x + cx, y + cy};
    if (disabled) {
      TextPass(hdc, text, len, RECT{x + 1, y + 1, x + 1 + cx, y + 1 + cy}, fmt, GetSysColor(COLOR_3DHILIGHT));
      TextPass(hdc, text, len, box, fmt, GetSysColor(COLOR_3DSHADOW));
    } else {
      TextPass(hdc, text, len, box, fmt, GetTextColor(hdc));
    }
    SetBkMode(hdc, prevMode);
    return TRUE;
  }
  if (type == DST_ICON) {
    HICON icon = reinterpret_cast<HICON>(lData);
    if (!disabled) return DrawIconEx(hdc, x, y, icon, cx, cy, 0, nullptr, DI_NORMAL);
    if (cx <= 0 || cy <= 0) {
      cx = GetSystemMetrics(SM_CXICON);
      cy = GetSystemMetrics(SM_CYICON);
    }
    std::vector<bool> ink = IconInk(hdc, icon, cx, cy);
    COLORREF colors[2] = {GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW)};
    for (int pass = 0; pass < 2; ++pass)
      for (int j = 0; j < cy; ++j)
        for (int i = 0; i < cx; ++i)
          if (ink[size_t(j) * size_t(cx) + size_t(i)]) SetPixelV(hdc, x + i + 1 - pass, y + j + 1 - pass, colors[pass]);
    return TRUE;
  }
  if (type == DST_COMPLEX && qfnCallBack) {
    // The callback draws at the DC's origin; the viewport moves it to (x, y).
    POINT prev{0, 0};
    GetViewportOrgEx(hdc, &prev);
    SetViewportOrgEx(hdc, prev.x + x, prev.y + y, nullptr);
    BOOL ok = qfnCallBack(hdc, lData, wData, cx, cy);
    SetViewportOrgEx(hdc, prev.x, prev.y, nullptr);
    return ok;
  }
  return FALSE;
}

} // extern "C"
