#include "gdi/ellipse_rule.h"

#include <cstdint>
#include <vector>

namespace w32::gdi {
namespace {

using i128 = __int128;

// Boxes up to this extent keep every F of the walk within 62 bits.
constexpr int64_t kNarrowExtent = int64_t(1) << 15;

template <class T> T Abs(T v) { return v < 0 ? -v : v; }

struct Box {
  int64_t left, top, A, B; // A, B: width and height less one (the doubled radii)
};

// Reports the rows of the walked quadrant at doubled height Y with outermost point hi and innermost
// lo, mirrored to both halves of the box.
void Emit(const Box &b, int64_t Y, int64_t hi, int64_t lo, bool outlined, EllipseRowSink sink, void *ctx) {
  if (hi < 0) return;
  EllipseRow r{};
  r.x0 = LONG(b.left + (b.A - hi) / 2);
  r.x1 = LONG(b.left + (b.A + hi) / 2 + 1);
  if (!outlined) {
    r.i0 = r.x0, r.i1 = r.x1;
  } else if (lo >= 2) {
    r.i0 = LONG(b.left + (b.A - lo + 2) / 2);
    r.i1 = LONG(b.left + (b.A + lo - 2) / 2 + 1);
  } else {
    r.i0 = r.i1 = r.x1;
  }
  r.y = LONG(b.top + (b.B - Y) / 2);
  sink(ctx, r);
  if (Y != 0) {
    r.y = LONG(b.top + (b.B + Y) / 2);
    sink(ctx, r);
  }
}

template <class T> void Walk(const Box &b, bool outlined, EllipseRowSink sink, void *ctx) {
  const T AA = T(b.A) * b.A, BB = T(b.B) * b.B, K = AA * BB;
  auto F = [&](int64_t X, int64_t Y) { return T(X) * X * BB + T(Y) * Y * AA - K; };
  int64_t X = b.A, Y = b.B % 2;
  int64_t hi = X, lo = X; // the points walked on row Y so far
  // Steep part: one row per step.
  while (Y + 2 < b.B) {
    int64_t nx = F(X, Y + 2) + F(X - 2, Y + 2) >= 0 ? X - 2 : X;
    if (Abs(F(nx, Y + 2)) > Abs(F(X - 2, Y))) break;
    Emit(b, Y, hi, lo, outlined, sink, ctx);
    Y += 2;
    X = nx;
    hi = lo = X;
  }
  // Shallow part: one column per step.
  while (X > 0) {
    X -= 2;
    if (X < 0) break;
    if (Y + 2 <= b.B && F(X, Y) + F(X, Y + 2) <= 0) {
      Emit(b, Y, hi, lo, outlined, sink, ctx);
      Y += 2;
      hi = X;
    }
    lo = X;
  }
  Emit(b, Y, hi, lo, outlined, sink, ctx);
}

// A box too small for the walk: every row of it covered, inside or not.
void EmitRect(const RECT &r, bool inside, EllipseRowSink sink, void *ctx) {
  if (r.right <= r.left) return;
  for (LONG y = r.top; y < r.bottom; ++y) {
    EllipseRow row{y, r.left, r.right, inside ? r.left : r.right, r.right};
    sink(ctx, row);
  }
}

} // namespace

bool EllipseBoxUsable(const RECT &box) {
  int64_t w = int64_t(box.right) - box.left, h = int64_t(box.bottom) - box.top;
  return w > 0 && h > 0 && w <= kMaxEllipseExtent && h <= kMaxEllipseExtent;
}

bool WalkEllipse(const RECT &box, EllipseForm form, EllipseRowSink sink, void *context) {
  if (box.right <= box.left || box.bottom <= box.top) return true;
  if (!EllipseBoxUsable(box)) return false;
  // A region walks the box less its last column and row. Boxes under three pixels either way
  // have no curve to walk: an outline covers them whole (a single pixel not at all), a fill and
  // a region the box less its last column and row.
  RECT walked = box;
  if (form == EllipseForm::Region) walked.right -= 1, walked.bottom -= 1;
  int64_t w = int64_t(walked.right) - walked.left, h = int64_t(walked.bottom) - walked.top;
  if (w < 3 || h < 3) {
    if (form == EllipseForm::Outlined) {
      if (w > 1 || h > 1) EmitRect(box, false, sink, context);
    } else {
      EmitRect(RECT{box.left, box.top, box.right - 1, box.bottom - 1}, true, sink, context);
    }
    return true;
  }
  Box g{walked.left, walked.top, w - 1, h - 1};
  bool outlined = form == EllipseForm::Outlined;
  if (w <= kNarrowExtent && h <= kNarrowExtent)
    Walk<int64_t>(g, outlined, sink, context);
  else
    Walk<i128>(g, outlined, sink, context);
  return true;
}

const std::vector<EllipseRow> &EllipseRowsAtOrigin(LONG w, LONG h, EllipseForm form) {
  struct Entry {
    LONG w = 0, h = 0;
    EllipseForm form = EllipseForm::Filled;
    bool used = false;
    std::vector<EllipseRow> rows;
  };
  // A paint fills a face and a thumb and makes a region or two; twice that keeps two sizes warm.
  constexpr size_t kEntries = 8;
  // Taller boxes are walked afresh into scratch storage rather than kept.
  constexpr LONG kMaxCachedHeight = 2048;
  thread_local Entry entries[kEntries];
  thread_local size_t next = 0;
  thread_local std::vector<EllipseRow> scratch;

  for (Entry &e : entries)
    if (e.used && e.w == w && e.h == h && e.form == form) return e.rows;
  std::vector<EllipseRow> *rows = &scratch;
  if (h <= kMaxCachedHeight) {
    Entry &e = entries[next];
    next = (next + 1) % kEntries;
    e.w = w, e.h = h, e.form = form, e.used = true;
    rows = &e.rows;
  }
  rows->clear();
  WalkEllipse(RECT{0, 0, w, h}, form, [rows](const EllipseRow &r) { rows->push_back(r); });
  return *rows;
}

} // namespace w32::gdi
