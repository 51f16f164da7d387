// Region algebra shared by GDI regions, window regions, update regions and clipping. A region is a
// set of pixels kept as y-x banded rectangles (right and bottom exclusive). Implemented by the gdi module.
#pragma once

#include "win32/types.h"
#include <algorithm>
#include <vector>

// At global scope, beside RECT itself, so that argument-dependent lookup finds it from anywhere
// (std::vector<RECT> comparisons included).
inline bool operator==(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace w32 {

class Region {
public:
  Region() = default;
  static Region FromRect(const RECT &r);      // empty when right <= left or bottom <= top
  static Region FromEllipse(const RECT &box); // the pixel rule of Ellipse (see gdi/ellipse_rule.h)

  bool Empty() const { return !pending_ && rects_.empty(); }
  bool SingleRect() const { return !pending_ && rects_.size() == 1; }
  RECT Box() const { return box_; } // {0,0,0,0} when empty
  bool Contains(int x, int y) const;
  bool Intersects(const RECT &r) const;
  void Offset(int dx, int dy);
  void SetRect(const RECT &r); // becomes FromRect(r), keeping its storage
  // Becomes FromEllipse(box), keeping its storage. An ellipse of 1024 pixels or more either way
  // keeps only its box until its rectangles are asked for: its box, its pixels, a move and a cut
  // to a rectangle (and FillRgn through a clip) work out only the rows they need.
  void SetEllipse(const RECT &box);
  const std::vector<RECT> &Rects() const { // banded, sorted by top then left
    Realise();
    return rects_;
  }
  // The rectangles of the bands that cross rows [top, bottom), cut to those rows or not.
  template <class Fn> void ForEachRectInRows(LONG top, LONG bottom, Fn &&fn) const;

  Region Intersect(const Region &o) const;
  Region Union(const Region &o) const;
  Region Subtract(const Region &o) const;
  Region Xor(const Region &o) const;
  bool operator==(const Region &o) const { return Rects() == o.Rects(); }

private:
  // Every change to the rectangles ends here: the bounding box is kept, not searched for, since
  // each paint asks for it several times.
  void Bound();
  void Realise() const;
  // The pending ellipse's bands over at least rows [top, bottom), cut to the rows last worked
  // out: a window region is asked for the rows of the same surface at every paint.
  const std::vector<RECT> &RowsOf(LONG top, LONG bottom) const;
  void ForgetRows();
  mutable std::vector<RECT> rects_;
  mutable bool pending_ = false; // rects_ not made yet for ellipse_
  RECT ellipse_{0, 0, 0, 0};
  mutable std::vector<RECT> rows_; // RowsOf's, for rows [rowsTop_, rowsBottom_) of ellipse_
  mutable LONG rowsTop_ = 0, rowsBottom_ = 0;
  RECT box_{0, 0, 0, 0};
};

template <class Fn> void Region::ForEachRectInRows(LONG top, LONG bottom, Fn &&fn) const {
  if (pending_) {
    for (const RECT &r : RowsOf(top, bottom)) fn(r);
    return;
  }
  // Bands are sorted top down, so their bottoms are too: the first rectangle whose bottom lies
  // below `top` starts the first band that crosses the rows.
  auto it = std::partition_point(rects_.begin(), rects_.end(), [top](const RECT &r) { return r.bottom <= top; });
  for (; it != rects_.end() && it->top < bottom; ++it) fn(*it);
}

} // namespace w32
