// Ellipse and Rectangle with the selected pen and brush.
#include "gdi/ellipse_rule.h"
#include "gdi/raster.h"

#include <algorithm>

using namespace w32;
using namespace w32::gdi;

namespace {

RECT OrderedBox(int l, int t, int r, int b) { return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)}; }

void FillSpan(Dc &dc, LONG y, LONG x0, LONG x1, uint32_t px) {
  if (x1 > x0) FillRectSurface(dc, RECT{x0, y, x1, y + 1}, px);
}

struct Paint {
  bool pen = false, brush = false;
  uint32_t penPx = 0, brushPx = 0;
  int penWidth = 1;
};

Paint PaintOf(const Dc &dc) {
  Paint p;
  Pen *pen = GetPen(dc.st.pen);
  if (pen && pen->style != PS_NULL) {
    p.pen = true;
    p.penPx = dc.Pixel(pen->color);
    p.penWidth = pen->width;
  }
  p.brush = BrushPixel(dc, p.brushPx);
  return p;
}

} // namespace

extern "C" {

// Boxes are right and bottom exclusive. Pixels belong to the ellipse by the rule of
// gdi/ellipse_rule.h (pixel centre inside or on the inscribed ellipse), as in elliptic regions.
// A pen of width 1 draws the ellipse's edge pixels: those with a 4-neighbour outside the ellipse;
// a wider pen draws the ellipse minus the ellipse of the box shrunk by the width on every side.
// The brush fills the rest. Without a pen, as on the real platform, the box loses its last column
// and row and the brush fills all of that ellipse.
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  Dc *dc = GetDc(hdc);
  if (!dc) return FALSE;
  Paint p = PaintOf(*dc);
  RECT box = OrderedBox(left, top, right, bottom);
  if (!p.pen) {
    box.right = std::max(box.left, box.right - 1);
    box.bottom = std::max(box.top, box.bottom - 1);
  }
  if (IsEmpty(box)) return TRUE;
  if (!EllipseBoxUsable(box)) return FALSE;
  int64_t ox = dc->OffX(), oy = dc->OffY();
  // Only rows that can reach the clip are walked.
  RECT rows = Intersection(ToSurface(*dc, box), dc->clipBox);
  if (IsEmpty(rows)) return TRUE;
  RECT inner{box.left + p.penWidth, box.top + p.penWidth, box.right - p.penWidth, box.bottom - p.penWidth};
  EllipseRowWalker walk(box);
  for (LONG sy = rows.top; sy < rows.bottom; ++sy) {
    LONG y = LONG(sy - oy), a, b;
    if (!walk.Row(y, a, b)) continue;
    LONG ia = b, ib = b; // interior [ia, ib)
    if (p.pen && p.penWidth == 1) {
      LONG a1, b1, a2, b2;
      if (EllipseRowSpan(box, y - 1, a1, b1) && EllipseRowSpan(box, y + 1, a2, b2)) {
        ia = std::max({a + 1, a1, a2});
        ib = std::min({b - 1, b1, b2});
      }
    } else if (p.pen) {
      LONG c0, c1;
      if (EllipseRowSpan(inner, y, c0, c1)) ia = c0, ib = c1;
    } else {
      ia = a, ib = b;
    }
    if (ib < ia) ib = ia;
    LONG sa = LONG(a + ox), sb = LONG(b + ox), sia = LONG(ia + ox), sib = LONG(ib + ox);
    if (p.brush) FillSpan(*dc, sy, sia, sib, p.brushPx);
    if (p.pen) {
      FillSpan(*dc, sy, sa, std::min(sia, sb), p.penPx);
      FillSpan(*dc, sy, std::max(sib, sa), sb, p.penPx);
      if (sia >= sib) FillSpan(*dc, sy, sa, sb, p.penPx);
    }
  }
  return TRUE;
}

// The pen frames the box inside its edges and the brush fills within the frame; without a pen
// the box loses its last column and row, as on the real platform.
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  Dc *dc = GetDc(hdc);
  if (!dc) return FALSE;
  Paint p = PaintOf(*dc);
  RECT box = OrderedBox(left, top, right, bottom);
  if (!p.pen) {
    box.right -= 1;
    box.bottom -= 1;
    if (p.brush && !IsEmpty(box)) FillRectLogical(*dc, box, p.brushPx);
    return TRUE;
  }
  if (IsEmpty(box)) return TRUE;
  LONG w = p.penWidth;
  RECT inner{box.left + w, box.top + w, box.right - w, box.bottom - w};
  if (p.brush && !IsEmpty(inner)) FillRectLogical(*dc, inner, p.brushPx);
  if (IsEmpty(inner)) {
    FillRectLogical(*dc, box, p.penPx);
    return TRUE;
  }
  FillRectLogical(*dc, RECT{box.left, box.top, box.right, inner.top}, p.penPx);
  FillRectLogical(*dc, RECT{box.left, inner.bottom, box.right, box.bottom}, p.penPx);
  FillRectLogical(*dc, RECT{box.left, inner.top, inner.left, inner.bottom}, p.penPx);
  FillRectLogical(*dc, RECT{inner.right, inner.top, box.right, inner.bottom}, p.penPx);
  return TRUE;
}

} // extern "C"
