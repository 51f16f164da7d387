// Region algebra on y-x banded rectangles: every band is a run of rows whose pixels form the same
// sorted, disjoint, non-touching x intervals; adjacent bands with equal intervals are merged, so
// equal pixel sets always have equal rectangle lists.
#include "gdi/ellipse_rule.h"
#include "w32/region.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace w32 {
namespace {

struct Span {
  LONG l, r;
};

// The intervals of the band of `rects` that covers row y, appended to out; `i` walks the bands.
void BandSpans(const std::vector<RECT> &rects, size_t &i, LONG y, std::vector<Span> &out) {
  while (i < rects.size() && rects[i].bottom <= y) ++i;
  for (size_t j = i; j < rects.size() && rects[j].top == rects[i].top; ++j)
    if (rects[j].top <= y) out.push_back({rects[j].left, rects[j].right});
}

enum class Op { And, Or, Diff, Xor };

// Combines two sorted interval lists of one band in one merge pass: between consecutive edges of
// either list membership is constant, and touching output intervals are joined.
void CombineSpans(const std::vector<Span> &a, const std::vector<Span> &b, Op op, std::vector<Span> &out) {
  if (a.empty() && b.empty()) return;
  size_t ia = 0, ib = 0;
  LONG x = a.empty() ? b[0].l : b.empty() ? a[0].l : std::min(a[0].l, b[0].l);
  for (;;) {
    while (ia < a.size() && a[ia].r <= x) ++ia;
    while (ib < b.size() && b[ib].r <= x) ++ib;
    bool inA = ia < a.size() && a[ia].l <= x;
    bool inB = ib < b.size() && b[ib].l <= x;
    // The next edge of either list beyond x.
    bool more = false;
    LONG next = 0;
    if (ia < a.size()) next = inA ? a[ia].r : a[ia].l, more = true;
    if (ib < b.size()) {
      LONG e = inB ? b[ib].r : b[ib].l;
      next = more ? std::min(next, e) : e;
      more = true;
    }
    if (!more) return;
    bool in = op == Op::And    ? (inA && inB)
              : op == Op::Or   ? (inA || inB)
              : op == Op::Diff ? (inA && !inB)
                               : (inA != inB);
    if (in) {
      if (!out.empty() && out.back().r == x)
        out.back().r = next;
      else
        out.push_back({x, next});
    }
    x = next;
  }
}

// The tops and bottoms of a banded region's bands, in ascending order.
void BandEdges(const std::vector<RECT> &rects, std::vector<LONG> &out) {
  for (size_t i = 0; i < rects.size(); ++i)
    if (i == 0 || rects[i].top != rects[i - 1].top) out.insert(out.end(), {rects[i].top, rects[i].bottom});
}

// Appends a band, merging it with the previous band when it continues it with the same intervals.
void AppendBand(std::vector<RECT> &rects, size_t &lastBandStart, LONG top, LONG bottom, const Span *spans, size_t n) {
  if (n == 0) return;
  if (lastBandStart < rects.size() && rects[lastBandStart].bottom == top && rects.size() - lastBandStart == n) {
    bool same = true;
    for (size_t k = 0; k < n && same; ++k)
      same = rects[lastBandStart + k].left == spans[k].l && rects[lastBandStart + k].right == spans[k].r;
    if (same) {
      for (size_t k = lastBandStart; k < rects.size(); ++k) rects[k].bottom = bottom;
      return;
    }
  }
  lastBandStart = rects.size();
  for (size_t k = 0; k < n; ++k) rects.push_back({spans[k].l, top, spans[k].r, bottom});
}
void AppendBand(std::vector<RECT> &rects, size_t &lastBandStart, LONG top, LONG bottom,
                const std::vector<Span> &spans) {
  AppendBand(rects, lastBandStart, top, bottom, spans.data(), spans.size());
}

std::vector<RECT> Combine(const std::vector<RECT> &a, const std::vector<RECT> &b, Op op) {
  // Both edge lists are sorted already (bands do not overlap), so a merge replaces a sort.
  std::vector<LONG> ea, eb, ys;
  ea.reserve(2 * a.size());
  eb.reserve(2 * b.size());
  BandEdges(a, ea);
  BandEdges(b, eb);
  ys.resize(ea.size() + eb.size());
  std::merge(ea.begin(), ea.end(), eb.begin(), eb.end(), ys.begin());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<RECT> out;
  size_t last = SIZE_MAX, ia = 0, ib = 0;
  std::vector<Span> sa, sb, so;
  for (size_t k = 0; k + 1 < ys.size(); ++k) {
    sa.clear();
    sb.clear();
    so.clear();
    BandSpans(a, ia, ys[k], sa);
    BandSpans(b, ib, ys[k], sb);
    CombineSpans(sa, sb, op, so);
    AppendBand(out, last, ys[k], ys[k + 1], so);
  }
  return out;
}

// The intersection with one rectangle, band by band: what clipping to an update or surface
// rectangle asks for on every paint, without the general sweep.
std::vector<RECT> ClipToRect(const std::vector<RECT> &a, const RECT &c) {
  std::vector<RECT> out;
  size_t last = SIZE_MAX;
  std::vector<Span> spans;
  for (size_t i = 0; i < a.size();) {
    size_t j = i;
    while (j < a.size() && a[j].top == a[i].top) ++j;
    LONG top = std::max(a[i].top, c.top), bottom = std::min(a[i].bottom, c.bottom);
    if (top < bottom) {
      spans.clear();
      for (size_t k = i; k < j; ++k) {
        LONG l = std::max(a[k].left, c.left), r = std::min(a[k].right, c.right);
        if (l < r) spans.push_back({l, r});
      }
      AppendBand(out, last, top, bottom, spans);
    }
    i = j;
  }
  return out;
}

bool Covers(const RECT &c, const RECT &box) {
  return c.left <= box.left && c.top <= box.top && c.right >= box.right && c.bottom >= box.bottom;
}

} // namespace

Region Region::FromRect(const RECT &r) {
  Region g;
  if (r.right > r.left && r.bottom > r.top) g.rects_.push_back(r);
  g.Bound();
  return g;
}

void Region::SetRect(const RECT &r) {
  pending_ = false;
  rects_.clear();
  if (r.right > r.left && r.bottom > r.top) rects_.push_back(r);
  Bound();
}

Region Region::FromEllipse(const RECT &box) {
  Region g;
  g.SetEllipse(box);
  return g;
}

namespace {

// The ellipse's rows [top, bottom) as bands: each row lands in its own slot, then the rows are
// packed top down, a row continuing the one above with the same span joining it.
void EllipseBands(const RECT &box, LONG top, LONG bottom, std::vector<RECT> &rects) {
  top = std::max(top, box.top), bottom = std::min(bottom, box.bottom);
  rects.clear();
  if (top >= bottom) return;
  rects.assign(size_t(int64_t(bottom) - top), RECT{0, 0, 0, 0});
  auto place = [&](const gdi::EllipseRow &r) { rects[size_t(int64_t(r.y) - top)] = RECT{r.x0, r.y, r.x1, r.y + 1}; };
  if (int64_t(box.bottom) - box.top <= gdi::kMaxCachedEllipseHeight) {
    for (gdi::EllipseRow r :
         gdi::EllipseRowsAtOrigin(box.right - box.left, box.bottom - box.top, gdi::EllipseForm::Region)) {
      r.y += box.top, r.x0 += box.left, r.x1 += box.left;
      if (r.y >= top && r.y < bottom) place(r);
    }
  } else {
    gdi::WalkEllipseRows(box, gdi::EllipseForm::Region, top, bottom, place);
  }
  size_t n = 0;
  for (const RECT &r : rects) {
    if (r.right <= r.left) continue;
    RECT *prev = n ? &rects[n - 1] : nullptr;
    if (prev && prev->bottom == r.top && prev->left == r.left && prev->right == r.right)
      prev->bottom = r.bottom;
    else
      rects[n++] = r;
  }
  rects.resize(n);
}

constexpr LONG kLazyEllipseExtent = 1024;

} // namespace

void Region::SetEllipse(const RECT &box) {
  pending_ = false;
  rects_.clear();
  if (!gdi::EllipseBoxUsable(box)) {
    Bound();
    return;
  }
  if (int64_t(box.right) - box.left > kLazyEllipseExtent && int64_t(box.bottom) - box.top > kLazyEllipseExtent) {
    pending_ = true;
    ellipse_ = box;
    ForgetRows();
    // Its widest rows span the walked width (the box less its last column); the top and bottom
    // covered rows are found where the walk says they are.
    box_ = RECT{box.left, box.bottom, box.right - 1, box.top};
    gdi::EllipseCoveredRows(box, gdi::EllipseForm::Region, box_.top, box_.bottom);
    return;
  }
  EllipseBands(box, box.top, box.bottom, rects_);
  Bound();
}

const std::vector<RECT> &Region::RowsOf(LONG top, LONG bottom) const {
  if (top < rowsTop_ || bottom > rowsBottom_) {
    EllipseBands(ellipse_, top, bottom, rows_);
    rowsTop_ = top, rowsBottom_ = bottom;
  }
  return rows_;
}

void Region::ForgetRows() {
  rows_.clear();
  rowsTop_ = rowsBottom_ = 0;
}

void Region::Realise() const {
  if (!pending_) return;
  EllipseBands(ellipse_, ellipse_.top, ellipse_.bottom, rects_);
  pending_ = false;
}

void Region::Bound() {
  if (rects_.empty()) {
    box_ = RECT{0, 0, 0, 0};
    return;
  }
  RECT b{INT32_MAX, rects_.front().top, INT32_MIN, rects_.back().bottom};
  for (const RECT &r : rects_) {
    b.left = std::min(b.left, r.left);
    b.right = std::max(b.right, r.right);
  }
  box_ = b;
}

bool Region::Contains(int x, int y) const {
  if (pending_) {
    bool in = false;
    gdi::WalkEllipseRows(ellipse_, gdi::EllipseForm::Region, y, y + 1,
                         [&](const gdi::EllipseRow &r) { in = x >= r.x0 && x < r.x1; });
    return in;
  }
  // First rectangle whose bottom lies below y: it starts the band that may hold the row.
  auto it = std::partition_point(rects_.begin(), rects_.end(), [y](const RECT &r) { return r.bottom <= y; });
  if (it == rects_.end() || it->top > y) return false;
  for (LONG top = it->top; it != rects_.end() && it->top == top; ++it)
    if (x >= it->left && x < it->right) return true;
  return false;
}

bool Region::Intersects(const RECT &r) const {
  for (const RECT &q : Rects())
    if (q.left < r.right && r.left < q.right && q.top < r.bottom && r.top < q.bottom) return true;
  return false;
}

void Region::Offset(int dx, int dy) {
  // Clamped rather than wrapped at the ends of the coordinate range.
  auto move = [](LONG &v, int d) {
    int64_t n = int64_t(v) + d;
    v = n < INT32_MIN ? INT32_MIN : n > INT32_MAX ? INT32_MAX : LONG(n);
  };
  if (pending_) {
    auto fits = [](LONG v, int d) { return int64_t(v) + d >= INT32_MIN && int64_t(v) + d <= INT32_MAX; };
    if (fits(ellipse_.left, dx) && fits(ellipse_.right, dx) && fits(ellipse_.top, dy) && fits(ellipse_.bottom, dy)) {
      ellipse_ = RECT{ellipse_.left + dx, ellipse_.top + dy, ellipse_.right + dx, ellipse_.bottom + dy};
      ForgetRows();
      box_ = RECT{box_.left + dx, box_.top + dy, box_.right + dx, box_.bottom + dy};
      return;
    }
    Realise();
  }
  for (RECT &r : rects_) {
    move(r.left, dx);
    move(r.right, dx);
    move(r.top, dy);
    move(r.bottom, dy);
  }
  Bound();
}

Region Region::Intersect(const Region &o) const {
  Region g;
  if (o.SingleRect() || SingleRect()) {
    const Region &many = o.SingleRect() ? *this : o;
    const RECT &c = o.SingleRect() ? o.rects_[0] : rects_[0];
    if (Covers(c, many.Box())) return many;
    g.rects_ = ClipToRect(many.pending_ ? many.RowsOf(c.top, c.bottom) : many.rects_, c);
    g.Bound();
    return g;
  }
  g.rects_ = Combine(Rects(), o.Rects(), Op::And);
  g.Bound();
  return g;
}
// Unions and differences with nothing, or with a rectangle covering everything, are the common
// case of invalidating and validating whole windows; their results need no sweep.
Region Region::Union(const Region &o) const {
  if (o.Empty()) return *this;
  if (Empty()) return o;
  if (o.SingleRect() && Covers(o.rects_[0], Box())) return o;
  if (SingleRect() && Covers(rects_[0], o.Box())) return *this;
  Region g;
  g.rects_ = Combine(Rects(), o.Rects(), Op::Or);
  g.Bound();
  return g;
}
Region Region::Subtract(const Region &o) const {
  if (Empty()) return Region();
  if (o.Empty()) return *this;
  if (o.SingleRect() && Covers(o.rects_[0], Box())) return Region();
  Region g;
  g.rects_ = Combine(Rects(), o.Rects(), Op::Diff);
  g.Bound();
  return g;
}
Region Region::Xor(const Region &o) const {
  Region g;
  g.rects_ = Combine(Rects(), o.Rects(), Op::Xor);
  g.Bound();
  return g;
}

} // namespace w32
