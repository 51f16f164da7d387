// The one pixel rule for ellipses, shared by Ellipse and elliptic regions.
#pragma once

#include "win32/types.h"

#include <cstdint>

namespace w32::gdi {

// Boxes are right and bottom exclusive. A pixel (x, y) belongs to the ellipse of `box` when its
// centre (x + 0.5, y + 0.5) lies inside or on the ellipse inscribed in the box. Boxes larger than
// this in either direction are refused rather than walked.
inline constexpr LONG kMaxEllipseExtent = 1 << 16;
bool EllipseBoxUsable(const RECT &box);

// The pixels of row y inside the ellipse: [x0, x1). False when the row holds none.
bool EllipseRowSpan(const RECT &box, LONG y, LONG &x0, LONG &x1);

// The same rows for a walk down one box: each row's half width starts from the previous row's,
// so a whole ellipse costs no square root per row. Same results as EllipseRowSpan, row for row.
class EllipseRowWalker {
public:
  explicit EllipseRowWalker(const RECT &box) : box_(box) {}
  bool Row(LONG y, LONG &x0, LONG &x1);

private:
  RECT box_;
  int64_t m_ = -1; // half width of the last row walked in doubled units; -1 before the first
};

} // namespace w32::gdi
