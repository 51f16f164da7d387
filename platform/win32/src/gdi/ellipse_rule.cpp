#include "gdi/ellipse_rule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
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

// The row at doubled height Y with outermost point hi and innermost lo, in the upper half; the
// lower half's is its mirror at b.top + (b.B + Y) / 2.
EllipseRow RowAt(const Box &b, int64_t Y, int64_t hi, int64_t lo, bool outlined) {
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
  return r;
}

// Reports the rows of the walked quadrant at doubled height Y, mirrored to both halves of the box.
void Emit(const Box &b, int64_t Y, int64_t hi, int64_t lo, bool outlined, EllipseRowSink sink, void *ctx) {
  if (hi < 0) return;
  EllipseRow r = RowAt(b, Y, hi, lo, outlined);
  sink(ctx, r);
  if (Y != 0) {
    r.y = LONG(b.top + (b.B + Y) / 2);
    sink(ctx, r);
  }
}

// F for the box; squares of doubled coordinates fit 64 bits, so each product is one widening
// multiply.
template <class T> struct Rule {
  int64_t AA, BB;
  T K;
  explicit Rule(const Box &b) : AA(b.A * b.A), BB(b.B * b.B), K(T(AA) * BB) {}
  T F(int64_t X, int64_t Y) const { return T(X * X) * BB + T(Y * Y) * AA - K; }
};

// Where a walk stands: on column X at doubled height Y, the row's points so far from hi to lo.
struct WalkState {
  int64_t X, Y, hi, lo;
};

// The walk from `s`, steep part first; emit(Y, hi, lo) takes each finished row. Before a column
// for which stop(X, Y) holds it returns where it stands, that row unfinished; otherwise it ends
// with the top row emitted and X below 1.
template <class T, class EmitFn, class StopFn> WalkState Walk(const Box &b, WalkState s, EmitFn &&emit, StopFn &&stop) {
  Rule<T> rule(b);
  auto F = [&](int64_t X, int64_t Y) { return rule.F(X, Y); };
  int64_t X = s.X, Y = s.Y, hi = s.hi, lo = s.lo;
  // Steep part: one row per step.
  while (Y + 2 < b.B) {
    int64_t nx = F(X, Y + 2) + F(X - 2, Y + 2) >= 0 ? X - 2 : X;
    if (Abs(F(nx, Y + 2)) > Abs(F(X - 2, Y))) break;
    emit(Y, hi, lo);
    Y += 2;
    X = nx;
    hi = lo = X;
  }
  // Shallow part: one column per step.
  while (X > 0) {
    if (stop(X, Y)) return {X, Y, hi, lo};
    X -= 2;
    if (X < 0) break;
    if (Y + 2 <= b.B && F(X, Y) + F(X, Y + 2) <= 0) {
      emit(Y, hi, lo);
      Y += 2;
      hi = X;
    }
    lo = X;
  }
  emit(Y, hi, lo);
  return {X, Y, hi, lo};
}

template <class T> void WalkWhole(const Box &b, bool outlined, EllipseRowSink sink, void *ctx) {
  Walk<T>(
      b, WalkState{b.A, b.B % 2, b.A, b.A},
      [&](int64_t Y, int64_t hi, int64_t lo) { Emit(b, Y, hi, lo, outlined, sink, ctx); },
      [](int64_t, int64_t) { return false; });
}

// Boxes this large either way are worked out only at the rows asked for. Away from the turn of
// the walk from rows to columns it follows a closed form: on a steep row Y it stands on P(Y), the
// largest X with F(X, Y) + F(X - 2, Y) < 0, and on the shallow side it climbs into row Y on H(Y),
// the largest X with F(X, Y - 2) + F(X, Y) <= 0, one row per column. Around the turn, where the
// slope lies between kSync and 1 / kSync, the walk itself is run, once per size: from the steep
// row of slope kSync to the first column of slope 1 / kSync at which it has no climb pending.
// Before kSync the walk has not yet turned and moves at most a column a row, so it is on P; past
// 1 / kSync it climbs at most a row a column, so once on H it stays there.
constexpr int64_t kJumpExtent = 1024;
constexpr double kSync = 0.9;

// The largest x of first's parity in [first, last] for which pred holds, pred holding from first
// up to some x and nowhere beyond; first - 2 when it holds nowhere. `estimate` only saves steps.
template <class Pred> int64_t LargestWith(double estimate, int64_t first, int64_t last, Pred pred) {
  int64_t x = estimate < double(first) ? first : estimate > double(last) ? last : int64_t(estimate);
  x -= (x - first) % 2;
  while (x >= first && !pred(x)) x -= 2;
  while (x + 2 <= last && pred(x + 2)) x += 2;
  return x;
}

double Root(double v) { return v > 0 ? std::sqrt(v) : 0; }

// What a large box's walk does around its turn, and the top row it reaches.
struct Turn {
  int64_t A = -1, B = -1;
  bool whole = false;                            // the closed form does not hold: walk the box whole
  int64_t Ys = 0, Yz = 0, hiZ = 0, Ytop = 0;     // rows [Ys, Yz) walked; row Yz begins at hiZ
  std::vector<std::pair<int64_t, int64_t>> rows; // hi, lo of rows Ys, Ys + 2, ... below Yz
};

class ClosedForm {
public:
  explicit ClosedForm(const Box &b) : b_(b), rule_(b), A_(double(b.A)), B_(double(b.B)) {}

  int64_t P(int64_t Y) const {
    double est = 1 + Root(A_ * A_ * (1 - double(Y) * double(Y) / (B_ * B_)) - 1);
    return LargestWith(est, b_.A % 2, b_.A, [&](int64_t X) { return rule_.F(X, Y) + rule_.F(X - 2, Y) < 0; });
  }
  bool Climbs(int64_t X, int64_t Y) const { return rule_.F(X, Y) + rule_.F(X, Y + 2) <= 0; }
  int64_t H(int64_t Y) const {
    // Rows are asked for in turn, and a row's lo is the next one's hi: the last two are kept.
    for (const auto &[y, h] : memo_)
      if (y == Y) return h;
    memo_[next_] = {Y, FindH(Y)};
    next_ ^= 1;
    return memo_[next_ ^ 1].second;
  }
  int64_t FindH(int64_t Y) const {
    double m = double(Y) - 1, est = Root(A_ * A_ * (1 - (m * m + 1) / (B_ * B_)));
    return LargestWith(est, b_.A % 2, b_.A, [&](int64_t X) { return Climbs(X, Y - 2); });
  }

  void Prepare(Turn &t) const {
    t.A = b_.A, t.B = b_.B, t.whole = true;
    t.rows.clear();
    const int64_t Y0 = b_.B % 2;
    if (P(Y0) != b_.A) return; // the walk starts on the widest point; the closed form must too
    int64_t Ys = int64_t(kSync * B_ * B_ / std::sqrt(A_ * A_ + kSync * kSync * B_ * B_));
    Ys = std::max(Y0, std::min(Ys, b_.B));
    Ys -= (Ys - Y0) % 2;
    const double Xs = kSync * A_ * A_ / std::sqrt(B_ * B_ + kSync * kSync * A_ * A_);
    const int64_t X = P(Ys);
    t.Ys = Ys;
    WalkState end = Walk<i128>(
        b_, WalkState{X, Ys, X, X},
        [&](int64_t Y, int64_t hi, int64_t lo) {
          size_t k = size_t((Y - Ys) / 2);
          if (t.rows.size() <= k) t.rows.resize(k + 1, {-1, -1});
          t.rows[k] = {hi, lo};
        },
        [&](int64_t X, int64_t Y) { return double(X) <= Xs && !(Y + 2 <= b_.B && Climbs(X, Y)); });
    if (end.X <= 0) return; // the top came first
    t.Yz = end.Y, t.hiZ = end.hi;
    t.rows.resize(size_t((t.Yz - Ys) / 2), {-1, -1});
    // The top row: the highest the last column climbs to.
    const int64_t Xl = b_.A % 2;
    double est = 1 + Root(B_ * B_ * (1 - double(Xl) * double(Xl) / (A_ * A_)) - 1);
    t.Ytop = LargestWith(est, t.Yz, t.Yz + 2 * ((b_.B - t.Yz) / 2),
                         [&](int64_t Y) { return Y == t.Yz || Climbs(Xl, Y - 2); });
    t.whole = false;
  }

  // hi and lo of row Y (at most Ytop) on the walk described by t.
  std::pair<int64_t, int64_t> Row(const Turn &t, int64_t Y) const {
    if (Y < t.Ys) {
      int64_t X = P(Y);
      return {X, X};
    }
    if (Y < t.Yz) return t.rows[size_t((Y - t.Ys) / 2)];
    int64_t hi = Y == t.Yz ? t.hiZ : H(Y);
    int64_t lo = Y + 2 <= t.Ytop ? H(Y + 2) + 2 : b_.A % 2;
    return {hi, lo};
  }

private:
  Box b_;
  Rule<i128> rule_;
  double A_, B_;
  mutable std::pair<int64_t, int64_t> memo_[2] = {{-1, 0}, {-1, 0}};
  mutable int next_ = 0;
};

// The turn of a large box of these doubled radii: painting and regions ask for the same few sizes.
const Turn &TurnOf(const Box &b) {
  constexpr size_t kTurns = 4;
  thread_local Turn turns[kTurns];
  thread_local size_t next = 0;
  for (const Turn &t : turns)
    if (t.A == b.A && t.B == b.B) return t;
  Turn &t = turns[next];
  next = (next + 1) % kTurns;
  ClosedForm(Box{0, 0, b.A, b.B}).Prepare(t);
  return t;
}

bool Large(const Box &b) { return b.A + 1 >= kJumpExtent && b.B + 1 >= kJumpExtent; }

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

namespace {

// The walked box of a box with a curve to walk; false for boxes of under three pixels either way
// (after a region's last column and row are taken off).
bool CurveBox(const RECT &box, EllipseForm form, Box &g) {
  RECT walked = box;
  if (form == EllipseForm::Region) walked.right -= 1, walked.bottom -= 1;
  int64_t w = int64_t(walked.right) - walked.left, h = int64_t(walked.bottom) - walked.top;
  if (w < 3 || h < 3) return false;
  g = Box{walked.left, walked.top, w - 1, h - 1};
  return true;
}

} // namespace

bool WalkEllipse(const RECT &box, EllipseForm form, EllipseRowSink sink, void *context) {
  if (box.right <= box.left || box.bottom <= box.top) return true;
  if (!EllipseBoxUsable(box)) return false;
  // A region walks the box less its last column and row. Boxes under three pixels either way
  // have no curve to walk: an outline covers them whole (a single pixel not at all), a fill and
  // a region the box less its last column and row.
  Box g;
  if (!CurveBox(box, form, g)) {
    int64_t w = int64_t(box.right) - box.left, h = int64_t(box.bottom) - box.top;
    if (form == EllipseForm::Outlined) {
      if (w > 1 || h > 1) EmitRect(box, false, sink, context);
    } else {
      EmitRect(RECT{box.left, box.top, box.right - 1, box.bottom - 1}, true, sink, context);
    }
    return true;
  }
  bool outlined = form == EllipseForm::Outlined;
  if (g.A < kNarrowExtent && g.B < kNarrowExtent)
    WalkWhole<int64_t>(g, outlined, sink, context);
  else
    WalkWhole<i128>(g, outlined, sink, context);
  return true;
}

bool WalkEllipseRows(const RECT &box, EllipseForm form, LONG y0, LONG y1, EllipseRowSink sink, void *context) {
  Box g;
  const Turn *turn = nullptr;
  if (EllipseBoxUsable(box) && CurveBox(box, form, g) && Large(g)) turn = &TurnOf(g);
  if (!turn || turn->whole) {
    struct Filter {
      LONG y0, y1;
      EllipseRowSink sink;
      void *context;
    } f{y0, y1, sink, context};
    return WalkEllipse(box, form, [&f](const EllipseRow &r) {
      if (r.y >= f.y0 && r.y < f.y1) f.sink(f.context, r);
    });
  }
  // Row y lies at doubled height |B - 2 (y - top)|; rows above and below the top one are empty.
  ClosedForm rule(g);
  bool outlined = form == EllipseForm::Outlined;
  int64_t first = std::max<int64_t>(y0, g.top), end = std::min<int64_t>(y1, g.top + g.B + 1);
  for (int64_t y = first; y < end; ++y) {
    int64_t Y = g.B - 2 * (y - g.top);
    if (Y < 0) Y = -Y;
    if (Y > turn->Ytop) continue;
    auto [hi, lo] = rule.Row(*turn, Y);
    EllipseRow r = RowAt(g, Y, hi, lo, outlined);
    r.y = LONG(y);
    sink(context, r);
  }
  return true;
}

bool EllipseCoveredRows(const RECT &box, EllipseForm form, LONG &first, LONG &end) {
  Box g;
  if (EllipseBoxUsable(box) && CurveBox(box, form, g) && Large(g)) {
    const Turn &turn = TurnOf(g);
    if (!turn.whole) {
      first = LONG(g.top + (g.B - turn.Ytop) / 2);
      end = LONG(g.top + (g.B + turn.Ytop) / 2 + 1);
      return true;
    }
  }
  first = INT32_MAX, end = INT32_MIN;
  WalkEllipse(box, form, [&](const EllipseRow &r) { first = std::min(first, r.y), end = std::max(end, r.y + 1); });
  return first < end;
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
  thread_local Entry entries[kEntries];
  thread_local size_t next = 0;
  thread_local std::vector<EllipseRow> scratch;

  for (Entry &e : entries)
    if (e.used && e.w == w && e.h == h && e.form == form) return e.rows;
  std::vector<EllipseRow> *rows = &scratch;
  if (h <= kMaxCachedEllipseHeight) { // taller ones are walked afresh into scratch storage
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
