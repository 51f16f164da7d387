// Region algebra shared by GDI regions, window regions, update regions and clipping. A region is a
// set of pixels kept as y-x banded rectangles (right and bottom exclusive). Implemented by the gdi module.
#pragma once

#include "win32/types.h"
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

  bool Empty() const { return rects_.empty(); }
  RECT Box() const { return box_; }     // {0,0,0,0} when empty
  bool Contains(int x, int y) const;
  bool Intersects(const RECT &r) const;
  void Offset(int dx, int dy);
  void SetRect(const RECT &r);       // becomes FromRect(r), keeping its storage
  void SetEllipse(const RECT &box);  // becomes FromEllipse(box), keeping its storage
  const std::vector<RECT> &Rects() const { return rects_; } // banded, sorted by top then left

  Region Intersect(const Region &o) const;
  Region Union(const Region &o) const;
  Region Subtract(const Region &o) const;
  Region Xor(const Region &o) const;
  bool operator==(const Region &o) const { return rects_ == o.rects_; }

private:
  // Every change to the rectangles ends here: the bounding box is kept, not searched for, since
  // each paint asks for it several times.
  void Bound();
  std::vector<RECT> rects_;
  RECT box_{0, 0, 0, 0};
};

} // namespace w32
