// The one pixel rule for ellipses, shared by Ellipse and elliptic regions.
#pragma once

#include "win32/types.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace w32::gdi {

// Boxes are right and bottom exclusive. The outline is an integer walk around the ellipse through
// the centres of the box's first and last pixels: in doubled units (2x - (w - 1), 2y - (h - 1)),
// with A = w - 1, B = h - 1 and F(X, Y) = X^2 B^2 + Y^2 A^2 - A^2 B^2, it starts at the widest
// row (A, B mod 2) and climbs a row at a time, taking of X and X - 2 the point with the smaller
// |F|, until stepping left (X - 2, Y) would come closer to the curve than the next row's point or
// the next row is the top one; from there it steps left a column at a time, climbing a row when
// that comes closer, until it reaches the middle column. The other quadrants are its mirror
// images. A row covers its outermost walked pixel; the outline is its walked pixels. So the walk
// can end below the top row of a tall narrow box, leaving the tips empty.
// Boxes larger than this in either direction are refused rather than walked.
inline constexpr LONG kMaxEllipseExtent = 1 << 16;
bool EllipseBoxUsable(const RECT &box);

enum class EllipseForm {
  Outlined, // Ellipse with a pen of width 1: the outline and what it encloses
  Filled,   // Ellipse without a pen: the pixels of the outlined one, all inside
  Region,   // CreateEllipticRgn: the ellipse of the box less its last column and row
};

// One covered row: pixels [x0, x1), of which [i0, i1) lie inside the outline (i0 == i1 when the
// outline covers the whole row). For Filled and Region the whole row is inside.
struct EllipseRow {
  LONG y, x0, x1, i0, i1;
};

using EllipseRowSink = void (*)(void *context, const EllipseRow &row);

// Reports every covered row of the ellipse of `box` once, in no particular order; false (and
// nothing reported) when the box is not usable. An empty box covers nothing.
bool WalkEllipse(const RECT &box, EllipseForm form, EllipseRowSink sink, void *context);

// The rows WalkEllipse reports with y in [y0, y1), each once, in no particular order. A box of
// 1024 pixels or more either way is worked out at those rows only (and, once for its size, where
// its outline turns from steep to shallow), so a huge ellipse seen through a small clip costs
// what the clip shows.
bool WalkEllipseRows(const RECT &box, EllipseForm form, LONG y0, LONG y1, EllipseRowSink sink, void *context);

// The first and the end of the rows WalkEllipse reports; false when it reports none.
bool EllipseCoveredRows(const RECT &box, EllipseForm form, LONG &first, LONG &end);

// Boxes taller than this are not kept by EllipseRowsAtOrigin.
inline constexpr LONG kMaxCachedEllipseHeight = 2048;

// The rows the walk reports for a box of w x h pixels at (0, 0), in the walk's order; rows of a
// box elsewhere are these moved by its top-left corner. A small cache answers a box walked lately:
// painting fills the same few boxes over and over, and the rows depend on nothing but the size
// and the form. Empty when the box is not usable. The reference stays valid until the next call.
const std::vector<EllipseRow> &EllipseRowsAtOrigin(LONG w, LONG h, EllipseForm form);

template <class Fn> bool WalkEllipse(const RECT &box, EllipseForm form, Fn &&fn) {
  return WalkEllipse(
      box, form, [](void *c, const EllipseRow &r) { (*static_cast<Fn *>(c))(r); },
      const_cast<void *>(static_cast<const void *>(&fn)));
}

template <class Fn> bool WalkEllipseRows(const RECT &box, EllipseForm form, LONG y0, LONG y1, Fn &&fn) {
  return WalkEllipseRows(
      box, form, y0, y1, [](void *c, const EllipseRow &r) { (*static_cast<std::remove_reference_t<Fn> *>(c))(r); },
      const_cast<void *>(static_cast<const void *>(&fn)));
}

} // namespace w32::gdi
