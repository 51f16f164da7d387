// Dialog base units and the mapping of dialog units to pixels.
#include "user/dialog_state.h"

namespace w32::dlg {

// The real rule: the width is the extent of the 52 letters divided by 26, rounded in half
// (that is, the rounded average width), and the height is the font's tmHeight.
void BaseUnitsOf(HFONT font, int &cx, int &cy) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE sz{0, 0};
  GetTextExtentPoint32A(dc, kLetters, 52, &sz);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  cx = (sz.cx / 26 + 1) / 2;
  cy = tm.tmHeight;
  if (cx <= 0) cx = 1;
  if (cy <= 0) cy = 1;
}

} // namespace w32::dlg

using namespace w32;

extern "C" {

// Horizontal units are a quarter of the base width, vertical ones an eighth of the base height.
BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect) {
  dlg::DialogState *s = dlg::StateOf(hDlg);
  if (!s || !lpRect) return FALSE;
  lpRect->left = MulDiv(lpRect->left, s->baseX, 4);
  lpRect->right = MulDiv(lpRect->right, s->baseX, 4);
  lpRect->top = MulDiv(lpRect->top, s->baseY, 8);
  lpRect->bottom = MulDiv(lpRect->bottom, s->baseY, 8);
  return TRUE;
}

// The base units of the system font, width in the low word and height in the high word.
LONG WINAPI GetDialogBaseUnits(void) {
  static LONG units = [] {
    int cx, cy;
    dlg::BaseUnitsOf(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), cx, cy);
    return MAKELONG(cx, cy);
  }();
  return units;
}

} // extern "C"
