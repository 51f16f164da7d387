// Painting: visible regions, update regions, the paint and window DCs, and presentation of the
// top-level surfaces.
#include "user/wm_state.h"
#include "w32/gdi_internal.h"

#include <algorithm>
#include <utility>

namespace w32::user {

namespace {

RECT Offset(RECT r, POINT d) { return {r.left + d.x, r.top + d.y, r.right + d.x, r.bottom + d.y}; }

// A window's own shape in surface coordinates: its rectangle cut to its window region, and to its
// top-level surface, outside which nothing is visible: a huge window region is then worked out
// only over the rows the surface has.
Region ShapeInSurface(const Window *w) {
  POINT o = SurfaceOffset(w);
  const Window *top = TopLevelOf(const_cast<Window *>(w));
  RECT r{o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
  r = RECT{std::max(r.left, LONG(0)), std::max(r.top, LONG(0)), std::min(r.right, LONG(top->surface.width)),
           std::min(r.bottom, LONG(top->surface.height))};
  Region shape = Region::FromRect(r);
  if (shape.Empty()) return shape;
  if (w->windowRgn) {
    if (const Region *rgn = gdi::RegionFromHandle(w->windowRgn)) {
      // Cut in window coordinates, then moved: the window's own region keeps the rows it has
      // worked out for the next time.
      shape = Region::FromRect(RECT{r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y}).Intersect(*rgn);
      shape.Offset(o.x, o.y);
    }
  }
  return shape;
}

void ComputeVisible(Window *w) {
  w->visEpoch = S().epoch;
  w->visWindow = Region();
  w->visClient = Region();
  Window *top = TopLevelOf(w);
  if (!IsShown(w) || !top->surface.Valid()) return;
  Region vis = ShapeInSurface(w);
  // Within every ancestor's client area and shape, and under no sibling above it on the way up.
  for (Window *cur = w; cur->parent;) {
    Window *p = W(cur->parent);
    POINT po = SurfaceOffset(p);
    vis = vis.Intersect(Region::FromRect(Offset(p->client, po)));
    if (p->windowRgn) vis = vis.Intersect(ShapeInSurface(p));
    auto pos = std::find(p->children.begin(), p->children.end(), cur->self);
    for (auto it = pos + 1; it < p->children.end() && !vis.Empty(); ++it) {
      Window *sib = W(*it);
      if (sib && (sib->style & WS_VISIBLE)) vis = vis.Subtract(ShapeInSurface(sib));
    }
    cur = p;
  }
  vis = vis.Intersect(Region::FromRect(RECT{0, 0, top->surface.width, top->surface.height}));
  // Painting of a window never covers its children.
  if (!w->minimized)
    for (HWND c : w->children) {
      Window *cw = W(c);
      if (cw && (cw->style & WS_VISIBLE)) vis = vis.Subtract(ShapeInSurface(cw));
    }
  w->visWindow = vis;
  w->visClient = vis.Intersect(Region::FromRect(Offset(w->client, SurfaceOffset(w))));
}

uint32_t g_screenPixel = 0;

bool HasDCsIn(Window *top) {
  for (const PaintDC &p : S().dcs)
    if (Window *w = W(p.hwnd); w && TopLevelOf(w) == top) return true;
  return false;
}

// The update region, when given, is moved to surface coordinates on the way.
HDC MakeDC(HWND hwnd, Window *w, bool whole, Region *updateInClient) {
  Window *top = TopLevelOf(w);
  POINT o = SurfaceOffset(w);
  POINT origin = whole ? o : POINT{o.x + w->client.left, o.y + w->client.top};
  const Region &visible = whole ? VisibleWindowRegion(w) : VisibleClientRegion(w);
  // Scratch storage, reused from call to call: the DC keeps a copy of its clip.
  static Region clip;
  if (updateInClient) {
    updateInClient->Offset(origin.x, origin.y);
    const std::vector<RECT> &u = updateInClient->Rects();
    RECT box = visible.Box();
    bool covers = u.size() == 1 && u[0].left <= box.left && u[0].top <= box.top && u[0].right >= box.right &&
                  u[0].bottom >= box.bottom;
    if (covers)
      clip = visible; // a whole-window update, the common case
    else
      clip = visible.Intersect(*updateInClient);
  } else {
    clip = visible;
  }
  HDC dc = gdi::CreateWindowDC(hwnd, top->surface, origin, clip);
  if (dc) S().dcs.push_back({dc, hwnd, clip.Box()});
  return dc;
}

bool ReleaseWindowDC(HDC dc) {
  auto &v = S().dcs;
  auto it = std::find_if(v.begin(), v.end(), [&](const PaintDC &p) { return p.dc == dc; });
  if (it == v.end()) return false;
  HWND hwnd = it->hwnd;
  RECT box = it->surfaceBox;
  v.erase(it);
  gdi::DeleteWindowDC(dc);
  // Whatever the DC could reach is presented later.
  if (Window *w = W(hwnd)) {
    Window *top = TopLevelOf(w);
    MarkDirty(top, box);
    if (!top->retired.empty() && !HasDCsIn(top)) top->retired.clear();
  }
  return true;
}

} // namespace

void ReleaseDCsOf(HWND hwnd) {
  std::vector<HDC> mine;
  for (const PaintDC &p : S().dcs)
    if (p.hwnd == hwnd) mine.push_back(p.dc);
  for (HDC dc : mine) ReleaseWindowDC(dc);
}

const Region &VisibleWindowRegion(Window *w) {
  if (w->visEpoch != S().epoch) ComputeVisible(w);
  return w->visWindow;
}

const Region &VisibleClientRegion(Window *w) {
  if (w->visEpoch != S().epoch) ComputeVisible(w);
  return w->visClient;
}

void MarkDirty(Window *top, const RECT &r) {
  if (!top || r.right <= r.left || r.bottom <= r.top) return;
  UnionRect(&top->dirty, &top->dirty, &r);
}

void PresentDirty() {
  for (HWND h : std::vector<HWND>(S().topLevels)) {
    Window *w = W(h);
    if (!w || IsRectEmpty(&w->dirty)) continue;
    RECT d = w->dirty;
    w->dirty = {};
    if ((w->style & WS_VISIBLE) && w->surface.Valid()) Host().Present(h, w->surface, d);
  }
}

void ResizeSurface(Window *top) {
  int width = std::max(0L, long(top->rect.right - top->rect.left));
  int height = std::max(0L, long(top->rect.bottom - top->rect.top));
  if (top->surface.width == width && top->surface.height == height && top->surface.Valid()) return;
  if (HasDCsIn(top)) top->retired.push_back(std::move(top->pixels));
  top->pixels.assign(size_t(width) * size_t(height), PixelFromColor(GetSysColor(COLOR_BTNFACE)));
  top->surface = SurfaceView{top->pixels.empty() ? nullptr : top->pixels.data(), width, height, width};
  top->dirty = {0, 0, width, height};
  GeometryChanged();
}

void InvalidateWindowArea(HWND hwnd, const Region *clientRgn, UINT flags) {
  Window *w = W(hwnd);
  if (!w || !IsShown(w)) return;
  RECT whole{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  // The whole client area goes in reused storage: only outermost calls ask for it, and nothing
  // below calls back in.
  static Region wholeArea;
  Region part;
  if (clientRgn)
    part = Region::FromRect(whole).Intersect(*clientRgn);
  else
    wholeArea.SetRect(whole);
  const Region &rgn = clientRgn ? part : wholeArea;
  if (flags & RDW_INVALIDATE) {
    if (!rgn.Empty()) {
      // Into the update region's own storage when it was empty.
      if (w->update.Empty())
        w->update = rgn;
      else
        w->update = w->update.Union(rgn);
      if (flags & RDW_ERASE) w->erasePending = true;
    }
    if (flags & RDW_FRAME) w->framePending = true;
  } else if (flags & RDW_VALIDATE) {
    w->update = w->update.Subtract(rgn);
    if (w->update.Empty()) w->erasePending = false;
    if (flags & RDW_NOFRAME) w->framePending = false;
  }
  if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
  if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;

  bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
  if (!children || w->minimized || w->children.empty()) return;
  Region inParent = clientRgn ? rgn : Region::FromRect(whole);
  for (HWND c : std::vector<HWND>(w->children)) {
    Window *cw = W(c);
    if (!cw || !(cw->style & WS_VISIBLE) || !inParent.Intersects(cw->rect)) continue;
    Region sub = inParent.Intersect(Region::FromRect(cw->rect));
    sub.Offset(-(cw->rect.left + cw->client.left), -(cw->rect.top + cw->client.top));
    UINT childFlags = flags & ~UINT(RDW_INTERNALPAINT | RDW_NOINTERNALPAINT);
    if ((flags & RDW_INVALIDATE) && FrameOf(cw).border) childFlags |= RDW_FRAME;
    InvalidateWindowArea(c, &sub, childFlags);
  }
}

void InvalidateBeneath(HWND hwnd, const RECT &r) {
  Window *w = W(hwnd);
  if (!w || !w->parent) return;
  Region rgn = Region::FromRect(r);
  InvalidateWindowArea(w->parent, &rgn, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void PaintNow(HWND hwnd, bool children) {
  Window *w = W(hwnd);
  if (!w || !IsShown(w)) return;
  if (w->framePending && w->update.Empty() && !w->internalPaint) {
    w->framePending = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
  }
  if ((w = W(hwnd)) && (!w->update.Empty() || w->internalPaint)) SendMessageA(hwnd, WM_PAINT, 0, 0);
  if (!children || !(w = W(hwnd))) return;
  for (HWND c : std::vector<HWND>(w->children)) PaintNow(c, true);
}

// Parents before their children, top-level windows from the bottom.
HWND FindWindowToPaint() {
  std::vector<HWND> stack(S().topLevels.rbegin(), S().topLevels.rend());
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    Window *w = W(h);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    if (!w->update.Empty() || w->internalPaint || w->framePending) return h;
    if (w->minimized) continue;
    for (auto it = w->children.begin(); it != w->children.end(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

} // namespace w32::user

using namespace w32;
using namespace w32::user;

extern "C" {

// Sends WM_NCPAINT when the frame is due and WM_ERASEBKGND only when the invalidation asked for
// an erase; the DC is clipped to the update region, the window region and the visible area, and
// its clip box is the update region's box in client coordinates.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT ps) {
  Window *w = W(hWnd);
  if (!w || !ps) {
    SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (w->framePending) {
    w->framePending = false;
    SendMessageA(hWnd, WM_NCPAINT, 1, 0);
    if (!(w = W(hWnd))) return nullptr;
  }
  Region update = std::move(w->update);
  bool erase = w->erasePending;
  w->update = Region();
  w->erasePending = false;
  w->internalPaint = false;
  *ps = PAINTSTRUCT{};
  RECT box = update.Box();
  HDC dc = MakeDC(hWnd, w, false, &update);
  // Its storage goes back to the window, empty, for the next invalidation.
  if (w->update.Empty()) {
    update.SetRect(RECT{});
    w->update = std::move(update);
  }
  if (!dc) return nullptr;
  RECT whole{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  IntersectRect(&ps->rcPaint, &box, &whole);
  ps->hdc = dc;
  if (erase) ps->fErase = SendMessageA(hWnd, WM_ERASEBKGND, WPARAM(dc), 0) ? FALSE : TRUE;
  return dc;
}

BOOL WINAPI EndPaint(HWND, CONST PAINTSTRUCT *ps) {
  if (!ps || !ps->hdc) return FALSE;
  ReleaseWindowDC(ps->hdc);
  return TRUE;
}

// GetDC(NULL) is the screen's DC: it measures and creates compatible objects but shows nothing.
HDC WINAPI GetDC(HWND hWnd) {
  if (!hWnd) {
    SurfaceView screen{&g_screenPixel, 1, 1, 1};
    HDC dc = gdi::CreateWindowDC(nullptr, screen, POINT{0, 0}, Region());
    if (dc) S().dcs.push_back({dc, nullptr, RECT{}});
    return dc;
  }
  Window *w = CheckedW(hWnd);
  if (!w) return nullptr;
  return MakeDC(hWnd, w, false, nullptr);
}

HDC WINAPI GetWindowDC(HWND hWnd) {
  if (!hWnd) return GetDC(nullptr);
  Window *w = CheckedW(hWnd);
  if (!w) return nullptr;
  return MakeDC(hWnd, w, true, nullptr);
}

int WINAPI ReleaseDC(HWND, HDC dc) { return ReleaseWindowDC(dc) ? 1 : 0; }

BOOL WINAPI RedrawWindow(HWND hWnd, CONST RECT *rect, HRGN rgn, UINT flags) {
  Window *w = CheckedW(hWnd);
  if (!w) return FALSE;
  if (flags & (RDW_INVALIDATE | RDW_VALIDATE | RDW_INTERNALPAINT | RDW_NOINTERNALPAINT)) {
    if (rgn) {
      const Region *r = gdi::RegionFromHandle(rgn);
      if (!r) return FALSE;
      InvalidateWindowArea(hWnd, r, flags);
    } else if (rect) {
      Region r = Region::FromRect(*rect);
      InvalidateWindowArea(hWnd, &r, flags);
    } else {
      InvalidateWindowArea(hWnd, nullptr, flags);
    }
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) PaintNow(hWnd, !(flags & RDW_NOCHILDREN));
  return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hWnd, CONST RECT *rect, BOOL erase) {
  return RedrawWindow(hWnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN rgn, BOOL erase) {
  if (!rgn) return InvalidateRect(hWnd, nullptr, erase);
  return RedrawWindow(hWnd, nullptr, rgn, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL WINAPI ValidateRect(HWND hWnd, CONST RECT *rect) {
  return RedrawWindow(hWnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL WINAPI ValidateRgn(HWND hWnd, HRGN rgn) { return RedrawWindow(hWnd, nullptr, rgn, RDW_VALIDATE | RDW_NOCHILDREN); }

// Paints the window and then its children, if their update regions are not empty.
BOOL WINAPI UpdateWindow(HWND hWnd) {
  if (!W(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  PaintNow(hWnd, true);
  return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT rect, BOOL erase) {
  Window *w = W(hWnd);
  if (!w) return FALSE;
  if (rect) *rect = w->update.Box();
  if (erase && w->erasePending && !w->update.Empty()) {
    HDC dc = GetDC(hWnd);
    if (dc) {
      w->erasePending = false;
      SendMessageA(hWnd, WM_ERASEBKGND, WPARAM(dc), 0);
      ReleaseDC(hWnd, dc);
    }
    if (!(w = W(hWnd))) return FALSE;
  }
  return !w->update.Empty();
}

int WINAPI GetUpdateRgn(HWND hWnd, HRGN rgn, BOOL) {
  Window *w = W(hWnd);
  Region *dst = gdi::RegionFromHandle(rgn);
  if (!w || !dst) return ERROR;
  *dst = w->update;
  if (dst->Empty()) return NULLREGION;
  return dst->SingleRect() ? SIMPLEREGION : COMPLEXREGION;
}

} // extern "C"
