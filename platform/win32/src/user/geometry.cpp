// Window geometry: rectangles, coordinate mapping, moving, sizing, stacking, showing, minimising,
// and which window lies under a point.
#include "user/wm_state.h"
#include "user/window_extent.h"

#include <algorithm>

namespace w32::user {

namespace {

constexpr int kIconSize = 36;

bool IsDesktop(HWND h) { return h && h == GetDesktopWindow(); }

RECT ScreenRect() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// The point (screen coordinates) lies in the window's rectangle.
bool InRectangle(const Window *w, POINT screen) {
  POINT o = WindowOriginScreen(w);
  int x = screen.x - o.x, y = screen.y - o.y;
  return x >= 0 && y >= 0 && x < w->rect.right - w->rect.left && y < w->rect.bottom - w->rect.top;
}

// ... and in its window region.
bool InShape(const Window *w, POINT screen) {
  if (!InRectangle(w, screen)) return false;
  POINT o = WindowOriginScreen(w);
  return !w->windowRgn || PtInRegion(w->windowRgn, screen.x - o.x, screen.y - o.y);
}

bool InClient(const Window *w, POINT screen) {
  POINT o = WindowOriginScreen(w);
  POINT p{screen.x - o.x, screen.y - o.y};
  return PtInRect(&w->client, p);
}

// The deepest window at the point below `w` (whose shape holds it); nullptr when every candidate
// answers HTTRANSPARENT.
HWND FindAt(HWND h, POINT screen, LRESULT &hit) {
  Window *w = W(h);
  if (!w) return nullptr;
  if (!w->minimized && InClient(w, screen)) {
    std::vector<HWND> kids(w->children.rbegin(), w->children.rend());
    for (HWND c : kids) {
      Window *cw = W(c);
      if (!cw || !(cw->style & WS_VISIBLE) || !InShape(cw, screen)) continue;
      if (cw->style & WS_DISABLED) break; // the parent takes what a disabled child would get
      if (HWND r = FindAt(c, screen, hit)) return r;
    }
  }
  if (!W(h)) return nullptr;
  hit = SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  if (hit == HTTRANSPARENT) return nullptr;
  return W(h) ? h : nullptr;
}

RECT OffsetBy(RECT r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Moves the window in its siblings' stacking order; false when it stays where it was. A top-level
// window brought to the top takes the windows it owns with it, which stay above their owner.
bool Restack(Window *w, HWND after) {
  HWND self = w->self;
  if (after == self) return false;
  auto &list = w->parent ? W(w->parent)->children : S().topLevels;
  const std::vector<HWND> before = list;
  list.erase(std::remove(list.begin(), list.end(), self), list.end());
  bool toTop = after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST || !W(after);
  if (after == HWND_BOTTOM)
    list.insert(list.begin(), self);
  else if (toTop)
    list.push_back(self);
  else
    list.insert(std::find(list.begin(), list.end(), after), self); // directly beneath `after`
  if (toTop && !w->parent) {
    std::vector<HWND> owned;
    for (HWND t : list)
      if (Window *o = W(t); o && o->owner == self) owned.push_back(t);
    for (HWND o : owned) {
      list.erase(std::remove(list.begin(), list.end(), o), list.end());
      list.push_back(o);
    }
  }
  if (list == before) return false;
  GeometryChanged();
  return true;
}

// A window gone out of sight gives up the capture, and a child its focus (to its parent). An
// active window loses the activation to another (its focus goes last), unless `keepActive`
// (SWP_NOACTIVATE): then it stays active, focus and all, until another window is activated.
void TakeInputFromHidden(HWND h, bool keepActive) {
  Window *w = W(h);
  bool activeTop = !w->parent && S().active == h;
  if (!activeTop && S().focus && IsDescendant(h, S().focus)) SetFocus(w->parent);
  if (S().capture && IsDescendant(h, S().capture)) ReleaseCapture();
  if (W(h) && activeTop && !keepActive && S().active == h) ActivateOtherWindow(h);
}

// A child of a hidden parent is shown or hidden by its style alone: nothing of it is on the screen.
void ToggleVisible(HWND h, bool show) {
  Window *w = W(h);
  if (show) {
    w->style |= WS_VISIBLE;
    GeometryChanged();
    InvalidateWindowArea(h, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    InvalidateBeneath(h, w->rect);
    return;
  }
  w->style &= ~DWORD(WS_VISIBLE);
  GeometryChanged();
  InvalidateBeneath(h, w->rect);
  TakeInputFromHidden(h, false);
}

void ApplyMinimized(HWND h, bool minimize) {
  Window *w = W(h);
  RECT old = w->rect;
  if (minimize) {
    w->restoreRect = w->rect;
    w->minimized = true;
    w->style |= WS_MINIMIZE;
    const int width = S().minimizedWidth;
    w->rect = {old.left, old.top, old.left + width, old.top + kIconSize};
    w->client = {0, 0, width, kIconSize};
  } else {
    w->minimized = false;
    w->style &= ~DWORD(WS_MINIMIZE);
    w->rect = w->restoreRect;
    w->client = ClientFromWindowRect(w, RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top});
  }
  GeometryChanged();
  if (!w->parent) {
    ResizeSurface(w);
    Host().WindowMoved(h, w->rect);
  } else {
    InvalidateBeneath(h, old);
  }
  w->update = Region();
  InvalidateWindowArea(h, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  if (!(w = W(h))) return;
  if (minimize) {
    if (S().focus && IsDescendant(h, S().focus)) SetFocus(nullptr);
    SendMessageA(h, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(S().minimizedWidth, kIconSize));
  } else {
    SendMessageA(h, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
  }
}

} // namespace

} // namespace w32::user

using namespace w32;
using namespace w32::user;

extern "C" {

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT r) {
  if (!r) return FALSE;
  if (IsDesktop(hWnd)) {
    *r = ScreenRect();
    return TRUE;
  }
  Window *w = CheckedW(hWnd);
  if (!w) return FALSE;
  *r = {0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  return TRUE;
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT r) {
  if (!r) return FALSE;
  if (IsDesktop(hWnd)) {
    *r = ScreenRect();
    return TRUE;
  }
  Window *w = CheckedW(hWnd);
  if (!w) return FALSE;
  POINT o = WindowOriginScreen(w);
  *r = {o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT p) {
  Window *w = W(hWnd);
  if (!p || (!w && !IsDesktop(hWnd))) return FALSE;
  if (w) {
    POINT o = ClientOriginScreen(w);
    p->x += o.x;
    p->y += o.y;
  }
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT p) {
  Window *w = W(hWnd);
  if (!p || (!w && !IsDesktop(hWnd))) return FALSE;
  if (w) {
    POINT o = ClientOriginScreen(w);
    p->x -= o.x;
    p->y -= o.y;
  }
  return TRUE;
}

// A null handle is the screen. The low word of the result is the horizontal shift and the high
// word the vertical one.
int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT n) {
  POINT a{0, 0}, b{0, 0};
  if (from && !IsDesktop(from)) {
    Window *w = W(from);
    if (!w) return 0;
    a = ClientOriginScreen(w);
  }
  if (to && !IsDesktop(to)) {
    Window *w = W(to);
    if (!w) return 0;
    b = ClientOriginScreen(w);
  }
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; pts && i < n; ++i) {
    pts[i].x += dx;
    pts[i].y += dy;
  }
  return int(MAKELONG(WORD(dx), WORD(dy)));
}

// WM_WINDOWPOSCHANGING carries the arguments as given (the handler may change them);
// WM_NCCALCSIZE (wParam TRUE, parent coordinates) comes when the size or the frame changes, not on a
// move alone; WM_WINDOWPOSCHANGED carries the window's place and flags for whatever did not change,
// and is not sent when nothing did. Showing and hiding here send no WM_SHOWWINDOW.
BOOL WINAPI SetWindowPos(HWND hWnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window *w = CheckedW(hWnd);
  if (!w) return FALSE;
  const bool visibleBefore = IsWindowVisible(hWnd);
  WINDOWPOS wp{hWnd, after, x, y, cx, cy, flags};
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessageA(hWnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&wp));
    if (!(w = W(hWnd))) return FALSE;
  }
  flags = wp.flags;
  ClampWindowPlace(wp.x, wp.y, wp.cx, wp.cy);
  RECT old = w->rect;
  RECT oldClient = OffsetBy(w->client, old.left, old.top);
  RECT target = old;
  if (!(flags & SWP_NOMOVE)) target = OffsetBy(RECT{0, 0, old.right - old.left, old.bottom - old.top}, wp.x, wp.y);
  if (!(flags & SWP_NOSIZE)) {
    target.right = target.left + std::max(wp.cx, 0);
    target.bottom = target.top + std::max(wp.cy, 0);
  }
  bool moved = target.left != old.left || target.top != old.top;
  bool sized =
      (target.right - target.left) != (old.right - old.left) || (target.bottom - target.top) != (old.bottom - old.top);
  bool geometry = (moved || sized) && !w->minimized;
  if (w->minimized && (moved || sized)) {
    // An icon keeps its size; the size it will have is the restored one.
    w->restoreRect = target;
    if (moved) {
      int iw = old.right - old.left, ih = old.bottom - old.top;
      w->rect = {target.left, target.top, target.left + iw, target.top + ih};
      GeometryChanged();
      if (!w->parent) Host().WindowMoved(hWnd, w->rect);
    }
  }
  if (geometry) {
    w->rect = target;
    GeometryChanged();
  }
  if ((geometry && sized) || (flags & SWP_FRAMECHANGED)) {
    // The window answers its client area in its parent's coordinates.
    NCCALCSIZE_PARAMS p{};
    p.rgrc[0] = w->rect;
    p.rgrc[1] = old;
    p.rgrc[2] = oldClient;
    p.lppos = &wp;
    SendMessageA(hWnd, WM_NCCALCSIZE, TRUE, LPARAM(&p));
    if (!(w = W(hWnd))) return FALSE;
    if (!w->minimized) w->client = OffsetBy(p.rgrc[0], -w->rect.left, -w->rect.top);
    GeometryChanged();
  }
  if (geometry && !w->parent) {
    if (sized) ResizeSurface(w);
    Host().WindowMoved(hWnd, w->rect);
  }
  // A window being hidden keeps its place in the stacking order.
  bool zStep = !(flags & (SWP_NOZORDER | SWP_HIDEWINDOW));
  bool restacked = zStep && Restack(w, wp.hwndInsertAfter);
  bool redraw = !(flags & SWP_NOREDRAW);
  bool frameRedraw = (flags & SWP_FRAMECHANGED) && IsShown(w);
  if (redraw && (geometry || zStep || frameRedraw)) {
    if (w->parent) InvalidateBeneath(hWnd, old);
    InvalidateWindowArea(hWnd, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // A new frame or shape of a top-level window changes the whole of it on the screen.
    if (frameRedraw && !w->parent) MarkDirty(w, RECT{0, 0, w->surface.width, w->surface.height});
  }
  bool shown = false, hidden = false;
  if ((flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE)) {
    w->style |= WS_VISIBLE;
    GeometryChanged();
    InvalidateWindowArea(hWnd, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    if (w->parent)
      InvalidateBeneath(hWnd, w->rect);
    else
      Host().WindowShown(hWnd, true);
    shown = true;
  } else if ((flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE)) {
    w->style &= ~DWORD(WS_VISIBLE);
    GeometryChanged();
    if (w->parent)
      InvalidateBeneath(hWnd, w->rect);
    else
      Host().WindowShown(hWnd, false);
    hidden = true;
  }
  if (!w->parent && !(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && (w->style & WS_VISIBLE) && S().active != hWnd)
    SetActiveWindow(hWnd);
  if (!(w = W(hWnd))) return TRUE;

  wp.flags = (flags & ~UINT(SWP_SHOWWINDOW | SWP_HIDEWINDOW)) | (shown ? SWP_SHOWWINDOW : 0) |
             (hidden ? SWP_HIDEWINDOW : 0) | (moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE) |
             (restacked ? 0 : SWP_NOZORDER) | (visibleBefore || shown ? 0 : SWP_NOREDRAW);
  wp.x = w->rect.left;
  wp.y = w->rect.top;
  wp.cx = w->rect.right - w->rect.left;
  wp.cy = w->rect.bottom - w->rect.top;
  const UINT unchanged = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
  if ((wp.flags & unchanged) != unchanged || (wp.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED)))
    SendMessageA(hWnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&wp));
  if (hidden) TakeInputFromHidden(hWnd, (flags & SWP_NOACTIVATE) != 0);
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND hWnd, int x, int y, int cx, int cy, BOOL repaint) {
  return SetWindowPos(hWnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Minimising makes the window an icon: no frame, a client area of 36 x 36 (the width from the
// minimised metrics) that the program paints, at the window's top-left; restoring brings back the
// rectangle it had. Showing and hiding send WM_SHOWWINDOW and then go through SetWindowPos, unless
// the window is a child of a hidden parent, whose style alone changes.
BOOL WINAPI ShowWindow(HWND hWnd, int cmd) {
  Window *w = CheckedW(hWnd);
  if (!w) return FALSE;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool show = cmd != SW_HIDE;
  bool activate = !w->parent && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWMINNOACTIVE && show;
  if (!show && !wasVisible) return FALSE;

  UINT swp = SWP_NOSIZE | SWP_NOMOVE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
  if (w->parent)
    swp |= SWP_NOZORDER | SWP_NOACTIVATE;
  else if (show && !activate)
    swp |= SWP_NOACTIVATE | (cmd == SW_SHOWNA ? 0 : SWP_NOZORDER);
  if (show != wasVisible) {
    SendMessageA(hWnd, WM_SHOWWINDOW, show, 0);
    if (!(w = W(hWnd))) return wasVisible;
    if (w->parent && !IsWindowVisible(w->parent)) {
      ToggleVisible(hWnd, show);
      if (!show) return TRUE;
    } else {
      SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, swp);
      if (!show || !(w = W(hWnd))) return wasVisible;
    }
  }

  bool minimize = cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE;
  bool restore = cmd == SW_RESTORE || cmd == SW_SHOWNORMAL || cmd == SW_SHOWDEFAULT || cmd == SW_MAXIMIZE;
  bool restored = restore && w->minimized;
  if (minimize && !w->minimized)
    ApplyMinimized(hWnd, true);
  else if (restored)
    ApplyMinimized(hWnd, false);
  if (!(w = W(hWnd))) return wasVisible;
  if (activate && !(w->style & WS_DISABLED)) {
    // Raise it and make it active; a restored window takes its focus back on WM_ACTIVATE. A window
    // already active (as a dialog is from its creation on) is shown as it is.
    if (S().active != hWnd || restored) SetActive(hWnd, false);
  }
  return wasVisible;
}

BOOL WINAPI IsIconic(HWND hWnd) {
  Window *w = W(hWnd);
  return w && w->minimized;
}

BOOL WINAPI IsZoomed(HWND) { return FALSE; }

// Hidden and disabled windows are passed over (a disabled child's parent is found instead), as is
// any window outside whose window region the point lies, or that answers HTTRANSPARENT.
HWND WINAPI WindowFromPoint(POINT pt) {
  std::vector<HWND> tops(S().topLevels.rbegin(), S().topLevels.rend());
  for (HWND t : tops) {
    Window *w = W(t);
    if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_DISABLED) || !InShape(w, pt)) continue;
    LRESULT hit = HTNOWHERE;
    if (HWND h = FindAt(t, pt, hit)) return h;
  }
  return nullptr;
}

// Immediate children only, hidden and disabled ones included; NULL outside the parent's client
// area, the parent itself where no child is. Rectangles alone decide: a point outside a window
// region (a round control's corner) still belongs to that window here, unlike WindowFromPoint.
HWND WINAPI ChildWindowFromPoint(HWND parent, POINT pt) {
  Window *w = W(parent);
  if (!w) return nullptr;
  RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  if (!PtInRect(&client, pt)) return nullptr;
  POINT o = ClientOriginScreen(w);
  POINT screen{pt.x + o.x, pt.y + o.y};
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (InRectangle(W(*it), screen)) return *it;
  return parent;
}

} // extern "C"

namespace w32::user {

// For input: the window under the pointer and its hit code; nullptr over nothing. A disabled
// top-level window (the owner of a modal dialog) is found, so the caller can refuse the input.
HWND PointerTarget(POINT screen, LRESULT &hit) {
  std::vector<HWND> tops(S().topLevels.rbegin(), S().topLevels.rend());
  for (HWND t : tops) {
    Window *w = W(t);
    if (!w || !(w->style & WS_VISIBLE) || !InShape(w, screen)) continue;
    if (w->style & WS_DISABLED) {
      hit = HTERROR;
      return t;
    }
    if (HWND h = FindAt(t, screen, hit)) return h;
  }
  hit = HTNOWHERE;
  return nullptr;
}

} // namespace w32::user
