// Rectangle helpers. Right and bottom are exclusive; a rectangle with right <= left or
// bottom <= top is empty.
#include "windows.h"

#include <algorithm>

extern "C" {

BOOL WINAPI PtInRect(CONST RECT *r, POINT pt) {
  return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}

BOOL WINAPI SetRect(LPRECT r, int l, int t, int rt, int b) {
  if (!r) return FALSE;
  *r = {l, t, rt, b};
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT r) {
  if (!r) return FALSE;
  *r = {0, 0, 0, 0};
  return TRUE;
}

BOOL WINAPI CopyRect(LPRECT dst, CONST RECT *src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL WINAPI InflateRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left -= dx;
  r->right += dx;
  r->top -= dy;
  r->bottom += dy;
  return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

BOOL WINAPI IsRectEmpty(CONST RECT *r) { return !r || r->right <= r->left || r->bottom <= r->top; }

// An empty intersection leaves the empty rectangle and returns FALSE.
BOOL WINAPI IntersectRect(LPRECT dst, CONST RECT *a, CONST RECT *b) {
  if (!dst || !a || !b) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    *dst = {0, 0, 0, 0};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

// Empty rectangles take no part; two empty ones give the empty rectangle and FALSE.
BOOL WINAPI UnionRect(LPRECT dst, CONST RECT *a, CONST RECT *b) {
  if (!dst || !a || !b) return FALSE;
  bool ea = IsRectEmpty(a), eb = IsRectEmpty(b);
  if (ea && eb) {
    *dst = {0, 0, 0, 0};
    return FALSE;
  }
  if (ea)
    *dst = *b;
  else if (eb)
    *dst = *a;
  else
    *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom)};
  return TRUE;
}

BOOL WINAPI EqualRect(CONST RECT *a, CONST RECT *b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

} // extern "C"
