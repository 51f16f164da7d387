// FillRect, FrameRect and the system colour brushes, drawn with the selected-brush pattern blit.
#include "w32/gdi_internal.h"
#include "windows.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace {

constexpr int kSysColors = 31;

// Values below the number of system colours are colour indices plus one, as class brushes are.
HBRUSH ResolveBrush(HBRUSH hbr) {
  uintptr_t v = uintptr_t(hbr);
  if (v >= 1 && v <= uintptr_t(kSysColors)) return GetSysColorBrush(int(v) - 1);
  return hbr;
}

// An extent as PatBlt takes it; rectangles wider than an int can say are cut to it.
int Extent(LONG from, LONG to) {
  int64_t d = int64_t(to) - from;
  return int(std::clamp<int64_t>(d, INT_MIN, INT_MAX));
}

BOOL PatchWith(HDC hdc, HBRUSH hbr, const RECT &r) {
  HGDIOBJ prev = SelectObject(hdc, hbr);
  if (!prev) return FALSE;
  PatBlt(hdc, r.left, r.top, Extent(r.left, r.right), Extent(r.top, r.bottom), PATCOPY);
  SelectObject(hdc, prev);
  return TRUE;
}

} // namespace

extern "C" {

// Fills left..right-1 by top..bottom-1 as PatBlt with the rectangle's width and height: an
// inverted rectangle (12,12)-(9,9) fills columns and rows 10 to 12, an empty one nothing.
int WINAPI FillRect(HDC hDC, CONST RECT *lprc, HBRUSH hbr) {
  hbr = ResolveBrush(hbr);
  if (!lprc) return FALSE;
  if (lprc->right == lprc->left || lprc->bottom == lprc->top) return TRUE;
  return PatchWith(hDC, hbr, *lprc);
}

// A one-pixel border just inside the rectangle.
int WINAPI FrameRect(HDC hDC, CONST RECT *lprc, HBRUSH hbr) {
  hbr = ResolveBrush(hbr);
  if (!lprc) return FALSE;
  const RECT &r = *lprc;
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  return PatchWith(hDC, hbr, RECT{r.left, r.top, r.right, r.top + 1}) &&
         PatchWith(hDC, hbr, RECT{r.left, r.bottom - 1, r.right, r.bottom}) &&
         PatchWith(hDC, hbr, RECT{r.left, r.top, r.left + 1, r.bottom}) &&
         PatchWith(hDC, hbr, RECT{r.right - 1, r.top, r.right, r.bottom});
}

// One brush per colour index, made on first use; like stock objects they are never deleted.
HBRUSH WINAPI GetSysColorBrush(int nIndex) {
  static std::array<HBRUSH, kSysColors> brushes{};
  if (nIndex < 0 || nIndex >= kSysColors) return nullptr;
  HBRUSH &b = brushes[size_t(nIndex)];
  if (!b) b = w32::gdi::CreateStockBrush(GetSysColor(nIndex));
  return b;
}

} // extern "C"
