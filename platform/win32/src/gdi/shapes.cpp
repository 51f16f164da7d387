// Ellipse and Rectangle with the selected pen and brush.
#include "gdi/ellipse_rule.h"
#include "gdi/raster.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

using namespace w32;
using namespace w32::gdi;

namespace {

RECT OrderedBox(int l, int t, int r, int b) {
  return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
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

// Boxes are right and bottom exclusive. The pixels follow the walk of gdi/ellipse_rule.h, as on
// the real platform: a pen of width 1 draws the walked outline and the brush fills what it
// encloses; without a pen the brush fills the same pixels. A wider pen draws the ellipse less the
// ellipse of the box shrunk by the width on every side.
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  Dc *dc = GetDc(hdc);
  if (!dc) return FALSE;
  Paint p = PaintOf(*dc);
  RECT box = OrderedBox(left, top, right, bottom);
  if (IsEmpty(box)) return TRUE;
  if (!EllipseBoxUsable(box)) return FALSE;
  int64_t ox = dc->OffX(), oy = dc->OffY();
  // Only rows that can reach the clip are painted.
  RECT rows = Intersection(ToSurface(*dc, box), dc->clipBox);
  if (IsEmpty(rows)) return TRUE;
  // The rows of this box's size at the origin, moved to the box's corner on the surface; only
  // those that can reach the clip are worked out.
  const int64_t bx = box.left + ox, by = box.top + oy;
  const LONG w = box.right - box.left, h = box.bottom - box.top;
  const LONG from = LONG(rows.top - by), to = LONG(rows.bottom - by);
  // A wide pen's inside, row by row from `from` and from the box's left edge; empty rows stay
  // [0, 0).
  thread_local std::vector<std::pair<LONG, LONG>> inside;
  bool wide = p.pen && p.penWidth > 1;
  if (wide) {
    inside.assign(size_t(to - from), {0, 0});
    RECT inner{p.penWidth, p.penWidth, w - p.penWidth, h - p.penWidth};
    if (!IsEmpty(inner))
      WalkEllipseRows(inner, EllipseForm::Outlined, from, to, [&](const EllipseRow &r) {
        inside[size_t(r.y - from)] = {r.x0, r.x1};
      });
  }
  EllipseForm form = p.pen ? EllipseForm::Outlined : EllipseForm::Filled;
  auto paintRow = [&](const EllipseRow &r) {
    LONG a = r.x0, b = r.x1, ia = r.i0, ib = r.i1;
    if (wide) std::tie(ia, ib) = inside[size_t(r.y - from)];
    if (!p.pen) ia = a, ib = b;
    if (ib <= ia) ia = ib = b;
    LONG y = LONG(r.y + by);
    LONG sa = ClampLong(a + bx), sb = ClampLong(b + bx), sia = ClampLong(ia + bx), sib = ClampLong(ib + bx);
    if (p.brush) FillRowSurface(*dc, y, sia, sib, p.brushPx);
    if (p.pen) {
      FillRowSurface(*dc, y, sa, sia, p.penPx);
      FillRowSurface(*dc, y, sib, sb, p.penPx);
    }
  };
  // Boxes the row cache keeps are read from it; taller ones are worked out where the clip is.
  if (h <= kMaxCachedEllipseHeight) {
    for (const EllipseRow &r : EllipseRowsAtOrigin(w, h, form))
      if (r.y >= from && r.y < to) paintRow(r);
  } else {
    WalkEllipseRows(RECT{0, 0, w, h}, form, from, to, paintRow);
  }
  return TRUE;
}

// The pen frames the box inside its edges and the brush fills within the frame; without a pen
// the box loses its last column and row, as on the real platform. A thin pen's frame of a 1 x 1
// box joins four corners at one point and draws nothing.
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
  if (w <= 1 && box.right - box.left == 1 && box.bottom - box.top == 1) return TRUE;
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
