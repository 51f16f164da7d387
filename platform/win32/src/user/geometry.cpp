// Window geometry: rectangles, coordinate mapping, moving, sizing, stacking, showing, minimising,
// and which window lies under a point.
#include "user/wm_state.h"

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

// Hides a visible window. An active window loses the activation to another (its focus goes
// last), unless `keepActive` (SWP_NOACTIVATE): then it stays active, focus and all, until another
// window is activated.
void Hide(HWND h, bool keepActive) {
  SendMessageA(h, WM_SHOWWINDOW, FALSE, 0);
  Window *w = W(h);
  if (!w) return;
  w->style &= ~DWORD(WS_VISIBLE);
  GeometryChanged();
  bool activeTop = !w->parent && S().active == h;
  if (!activeTop && S().focus && IsDescendant(h, S().focus)) SetFocus(w->parent);
  if (S().capture && IsDescendant(h, S().capture)) ReleaseCapture();
  if (!(w = W(h))) return;
  if (w->parent) {
    InvalidateBeneath(h, w->rect);
    return;
  }
  Host().WindowShown(h, false);
  if (activeTop && !keepActive && S().active == h) ActivateOtherWindow(h);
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

BOOL WINAPI SetWindowPos(HWND hWnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window *w = CheckedW(hWnd);
  if (!w) return FALSE;
  WINDOWPOS wp{hWnd, after, x, y, cx, cy, flags};
  if (flags & SWP_NOMOVE) wp.x = w->rect.left, wp.y = w->rect.top;
  if (flags & SWP_NOSIZE) wp.cx = w->rect.right - w->rect.left, wp.cy = w->rect.bottom - w->rect.top;
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessageA(hWnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&wp));
    if (!(w = W(hWnd))) return FALSE;
  }
  wp.cx = std::max(wp.cx, 0);
  wp.cy = std::max(wp.cy, 0);
  RECT old = w->rect;
  RECT target{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
  bool moved = target.left != old.left || target.top != old.top;
  bool sized = (target.right - target.left) != (old.right - old.left) ||
               (target.bottom - target.top) != (old.bottom - old.top);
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
    RECT nc{0, 0, wp.cx, wp.cy};
    SendMessageA(hWnd, WM_NCCALCSIZE, FALSE, LPARAM(&nc));
    if (!(w = W(hWnd))) return FALSE;
    w->client = nc;
    GeometryChanged();
    if (!w->parent) {
      if (sized) ResizeSurface(w);
      Host().WindowMoved(hWnd, w->rect);
    }
  }
  if (!(flags & SWP_NOZORDER) || (flags & SWP_FRAMECHANGED)) GeometryChanged();
  if (!(flags & SWP_NOZORDER)) {
    auto &list = w->parent ? W(w->parent)->children : S().topLevels;
    list.erase(std::remove(list.begin(), list.end(), hWnd), list.end());
    if (after == HWND_BOTTOM) list.insert(list.begin(), hWnd);
    else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST || !W(after)) list.push_back(hWnd);
    else {
      auto pos = std::find(list.begin(), list.end(), after);
      list.insert(pos, hWnd); // directly beneath `after`
    }
  }
  if (flags & SWP_FRAMECHANGED) {
    RECT nc{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    SendMessageA(hWnd, WM_NCCALCSIZE, TRUE, LPARAM(&nc));
    if (!(w = W(hWnd))) return FALSE;
    if (!w->minimized) w->client = nc;
  }
  bool redraw = !(flags & SWP_NOREDRAW);
  if (redraw && (geometry || !(flags & SWP_NOZORDER) || (flags & SWP_FRAMECHANGED))) {
    if (w->parent) InvalidateBeneath(hWnd, old);
    InvalidateWindowArea(hWnd, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow(hWnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if ((flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE)) Hide(hWnd, (flags & SWP_NOACTIVATE) != 0);
  if (!(w = W(hWnd))) return TRUE;
  if (!w->parent && !(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && (w->style & WS_VISIBLE) && S().active != hWnd)
    SetActiveWindow(hWnd);
  if (!(w = W(hWnd))) return TRUE;

  wp.flags = flags | (moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE);
  wp.x = w->rect.left;
  wp.y = w->rect.top;
  wp.cx = w->rect.right - w->rect.left;
  wp.cy = w->rect.bottom - w->rect.top;
  if (geometry) SendMessageA(hWnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&wp));
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND hWnd, int x, int y, int cx, int cy, BOOL repaint) {
  return SetWindowPos(hWnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Minimising makes the window an icon: no frame, a client area of 36 x 36 (the width from the
// minimised metrics) that the program paints, at the window's top-left; restoring brings back the rectangle it had.
BOOL WINAPI ShowWindow(HWND hWnd, int cmd) {
  Window *w = CheckedW(hWnd);
  if (!w) return FALSE;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool show = cmd != SW_HIDE;
  bool activate = !w->parent && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWMINNOACTIVE && show;

  if (!show) {
    if (!wasVisible) return FALSE;
    Hide(hWnd, false);
    return TRUE;
  }

  bool minimize = cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE;
  bool restore = cmd == SW_RESTORE || cmd == SW_SHOWNORMAL || cmd == SW_SHOWDEFAULT || cmd == SW_MAXIMIZE;
  if (!wasVisible) {
    SendMessageA(hWnd, WM_SHOWWINDOW, TRUE, 0);
    if (!(w = W(hWnd))) return FALSE;
    w->style |= WS_VISIBLE;
    GeometryChanged();
    InvalidateWindowArea(hWnd, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    if (w->parent) InvalidateBeneath(hWnd, w->rect);
    else Host().WindowShown(hWnd, true);
  }
  bool restored = restore && w->minimized;
  if (minimize && !w->minimized) ApplyMinimized(hWnd, true);
  else if (restored) ApplyMinimized(hWnd, false);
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
