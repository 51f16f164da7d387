#include "gdi/ellipse_rule.h"

#include <cmath>
#include <cstdint>

namespace w32::gdi {
namespace {

using i128 = __int128;

int64_t FloorDiv2(int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// Largest m >= 0 with m * m <= v.
int64_t ISqrt(i128 v) {
  if (v <= 0) return 0;
  int64_t m = int64_t(std::sqrt(double(v)));
  while (i128(m) * m > v) --m;
  while (i128(m + 1) * (m + 1) <= v) ++m;
  return m;
}

// The largest m >= 0 with m * m * hh <= k, for k and hh that keep the products within 63 bits:
// floor(sqrt(k / hh)) without the division.
int64_t ScaledISqrt64(int64_t k, int64_t hh) {
  if (k <= 0) return 0;
  int64_t m = int64_t(std::sqrt(double(k) / double(hh)));
  while (m > 0 && m * m * hh > k) --m;
  while ((m + 1) * (m + 1) * hh <= k) ++m;
  return m;
}

// Boxes up to this extent keep W^2 * H^2 below 2^62, so the row test fits 64 bits.
constexpr int64_t kNarrowExtent = int64_t(1) << 15;

} // namespace

bool EllipseBoxUsable(const RECT &box) {
  int64_t w = int64_t(box.right) - box.left, h = int64_t(box.bottom) - box.top;
  return w > 0 && h > 0 && w <= kMaxEllipseExtent && h <= kMaxEllipseExtent;
}

namespace {
// The half width m of row y (largest m with m^2 H^2 + dy^2 W^2 <= W^2 H^2), starting from `hint`
// when it is not negative; false when the row holds no pixel centre.
bool RowHalfWidth(const RECT &box, LONG y, int64_t hint, int64_t &m) {
  // In doubled units, with W and H the box size: the pixel centre is at dx = 2x + 1 - (l + r),
  // dy = 2y + 1 - (t + b) from the ellipse centre, and it is inside when
  // dx^2 H^2 + dy^2 W^2 <= W^2 H^2.
  int64_t l = box.left, r = box.right, t = box.top, b = box.bottom;
  if (r - l <= kNarrowExtent && b - t <= kNarrowExtent) {
    int64_t W = r - l, H = b - t;
    int64_t dy = 2 * int64_t(y) + 1 - (t + b);
    int64_t k = W * W * (H * H - dy * dy);
    if (k < 0) return false;
    int64_t hh = H * H;
    if (hint < 0) {
      m = ScaledISqrt64(k, hh); // dx^2 H^2 <= k
    } else {
      m = hint;
      while (m > 0 && m * m * hh > k) --m;
      while ((m + 1) * (m + 1) * hh <= k) ++m;
    }
  } else {
    i128 W = r - l, H = b - t;
    i128 dy = 2 * int64_t(y) + 1 - (t + b);
    i128 k = W * W * (H * H - dy * dy);
    if (k < 0) return false;
    m = ISqrt(k / (H * H));
  }
  return true;
}

// The pixels whose doubled centre offset 2x + 1 - (l + r) lies in [-m, m].
bool SpanOfHalfWidth(const RECT &box, int64_t m, LONG &x0, LONG &x1) {
  int64_t l = box.left, r = box.right;
  int64_t lo = -FloorDiv2(-(l + r - m - 1)); // ceil((l + r - m - 1) / 2)
  int64_t hi = FloorDiv2(l + r + m - 1);
  if (lo > hi) return false;
  x0 = LONG(lo);
  x1 = LONG(hi + 1);
  return true;
}
} // namespace

bool EllipseRowWalker::Row(LONG y, LONG &x0, LONG &x1) {
  if (!EllipseBoxUsable(box_) || y < box_.top || y >= box_.bottom) return false;
  int64_t m;
  if (!RowHalfWidth(box_, y, m_, m)) return false;
  m_ = m;
  return SpanOfHalfWidth(box_, m, x0, x1);
}

bool EllipseRowSpan(const RECT &box, LONG y, LONG &x0, LONG &x1) {
  if (!EllipseBoxUsable(box) || y < box.top || y >= box.bottom) return false;
  int64_t m;
  return RowHalfWidth(box, y, -1, m) && SpanOfHalfWidth(box, m, x0, x1);
}


} // namespace w32::gdi
