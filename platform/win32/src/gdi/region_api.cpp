// Region handles: creation, combination, hit testing and filling.
#include "gdi/dc.h"
#include "gdi/ellipse_rule.h"
#include "gdi/raster.h"
#include "w32/gdi_internal.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace w32;
using namespace w32::gdi;

namespace w32::gdi {

Region *RegionFromHandle(HRGN rgn) {
  RegionObject *o = Regions().Get(rgn);
  return o ? &o->region : nullptr;
}

namespace {
// The storage of deleted region objects, for the next ones: the thumb region a paint makes and
// deletes every time then allocates nothing.
constexpr size_t kSpareRegions = 4;
std::vector<Region> &SpareRegions() {
  static std::vector<Region> *spares = [] { // never destroyed: regions may go during exit
    auto *v = new std::vector<Region>;
    v->reserve(kSpareRegions);
    return v;
  }();
  return *spares;
}
Region SpareRegion() {
  auto &spares = SpareRegions();
  if (spares.empty()) return Region();
  Region r = std::move(spares.back());
  spares.pop_back();
  return r;
}

// A region just made becomes the handle's without a copy.
HRGN AdoptRegion(Region &&r) {
  auto o = std::make_unique<RegionObject>();
  o->region = std::move(r);
  return ToHandle<HRGN>(Regions().Add(std::move(o)));
}
} // namespace

HRGN CreateRegionHandle(const Region &r) { return AdoptRegion(Region(r)); }

bool DeleteRegionObject(HGDIOBJ h) {
  RegionObject *o = Regions().Get(h);
  if (!o) return false;
  auto &spares = SpareRegions();
  if (spares.size() < kSpareRegions) {
    o->region.SetRect(RECT{});
    spares.push_back(std::move(o->region));
  }
  return Regions().Remove(h);
}

} // namespace w32::gdi

namespace {

// Both corners in either order, as the real calls accept them.
RECT Ordered(int x1, int y1, int x2, int y2) {
  return RECT{x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1};
}

} // namespace

extern "C" {

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
  if (CreationFails(CreationKind::Region)) return nullptr;
  return AdoptRegion(Region::FromRect(Ordered(x1, y1, x2, y2)));
}

HRGN WINAPI CreateRectRgnIndirect(CONST RECT *lprect) {
  return lprect ? CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom) : nullptr;
}

// The pixel rule of Ellipse (gdi/ellipse_rule.h). Boxes too large to walk are refused.
HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2) {
  if (CreationFails(CreationKind::Region)) return nullptr;
  RECT box = Ordered(x1, y1, x2, y2);
  if ((box.right > box.left && box.bottom > box.top) && !EllipseBoxUsable(box)) return nullptr;
  Region r = SpareRegion();
  r.SetEllipse(box);
  return AdoptRegion(std::move(r));
}

HRGN WINAPI CreateEllipticRgnIndirect(CONST RECT *lprect) {
  return lprect ? CreateEllipticRgn(lprect->left, lprect->top, lprect->right, lprect->bottom) : nullptr;
}

int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
  Region *dst = RegionFromHandle(hrgnDst), *a = RegionFromHandle(hrgnSrc1);
  if (!dst || !a) return ERROR;
  if (iMode == RGN_COPY) {
    *dst = *a;
    return RegionKind(*dst);
  }
  Region *b = RegionFromHandle(hrgnSrc2);
  if (!b) return ERROR;
  switch (iMode) {
  case RGN_AND: *dst = a->Intersect(*b); break;
  case RGN_OR: *dst = a->Union(*b); break;
  case RGN_DIFF: *dst = a->Subtract(*b); break;
  case RGN_XOR: *dst = a->Xor(*b); break;
  default: return ERROR;
  }
  return RegionKind(*dst);
}

// A move that would push the region past the coordinate range is refused.
int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
  Region *r = RegionFromHandle(hrgn);
  if (!r) return ERROR;
  if (!r->Empty()) {
    RECT b = r->Box();
    if (!FitsLong(int64_t(b.left) + x) || !FitsLong(int64_t(b.right) + x) || !FitsLong(int64_t(b.top) + y) ||
        !FitsLong(int64_t(b.bottom) + y))
      return ERROR;
    r->Offset(x, y);
  }
  return RegionKind(*r);
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
  Region *r = RegionFromHandle(hrgn);
  return r && r->Contains(x, y);
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
  Region *r = RegionFromHandle(hrgn);
  if (!r || !lprc) return ERROR;
  *lprc = r->Box();
  return RegionKind(*r);
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
  Region *a = RegionFromHandle(hrgn1), *b = RegionFromHandle(hrgn2);
  if (!a || !b) return ERROR;
  return *a == *b;
}

// The region is in logical coordinates of the DC.
BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) {
  Dc *dc = GetDc(hdc);
  Region *r = RegionFromHandle(hrgn);
  Brush *b = GetBrush(hbr);
  if (!dc || !r || !b) return FALSE;
  if (b->style == BS_NULL) return TRUE;
  uint32_t px = dc->Pixel(b->color);
  // Only the bands the clip box shows are visited: a region far taller than the clip (a huge
  // ellipse) has most of its rows outside it.
  int64_t top = dc->clipBox.top - dc->OffY(), bottom = dc->clipBox.bottom - dc->OffY();
  r->ForEachRectInRows(ClampLong(top), ClampLong(bottom), [&](const RECT &q) { FillRectLogical(*dc, q, px); });
  return TRUE;
}

} // extern "C"
