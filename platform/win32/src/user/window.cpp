// Windows: creation, destruction, relations, window words and window text.
#include "user/wm_state.h"
#include "user/procedure_call.h"
#include "user/window_extent.h"

#include <algorithm>
#include <cstring>

namespace w32::user {

namespace {

constexpr int kDefaultX = 0, kDefaultY = 0, kDefaultWidth = 400, kDefaultHeight = 300;

void Unlink(Window *w) {
  auto &list = w->parent ? W(w->parent)->children : S().topLevels;
  list.erase(std::remove(list.begin(), list.end(), w->self), list.end());
}

// Sends WM_DESTROY to the window, then to its children from the top of the stacking order down.
void SendDestroy(HWND h) {
  if (!W(h)) return;
  SendMessageA(h, WM_DESTROY, 0, 0);
  Window *w = W(h);
  if (!w) return;
  std::vector<HWND> kids(w->children.rbegin(), w->children.rend());
  for (HWND c : kids) {
    if (Window *cw = W(c)) cw->destroying = true;
    SendDestroy(c);
  }
}

// Frees the children (the top one first), then the window itself after WM_NCDESTROY; the handle
// is stale afterwards.
void FreeWindow(HWND h) {
  Window *w = W(h);
  if (!w) return;
  std::vector<HWND> kids(w->children.rbegin(), w->children.rend());
  for (HWND c : kids) FreeWindow(c);
  SendMessageA(h, WM_NCDESTROY, 0, 0);
  w = W(h);
  if (!w) return;
  PurgeWindow(h);
  ReleaseDCsOf(h); // a DC kept past the window's end must not reach its pixels
  if (w->windowRgn) DeleteObject(w->windowRgn);
  bool top = !w->parent;
  Unlink(w);
  S().windows.Remove(h);
  GeometryChanged();
  if (top) Host().WindowDestroyed(h);
}

// The limits a window has unless it answers WM_GETMINMAXINFO otherwise: maximised over the
// screen with its frame outside, tracked between the system's smallest size and that.
MINMAXINFO DefaultMinMaxInfo(const Window *w) {
  int border = FrameOf(w).border;
  MINMAXINFO mm{};
  mm.ptMaxSize = {GetSystemMetrics(SM_CXSCREEN) + 2 * border, GetSystemMetrics(SM_CYSCREEN) + 2 * border};
  mm.ptMaxPosition = {-border, -border};
  mm.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  mm.ptMaxTrackSize = mm.ptMaxSize;
  return mm;
}

} // namespace

bool IsDescendant(HWND ancestor, HWND h) {
  for (Window *w = W(h); w; w = W(w->parent))
    if (w->self == ancestor) return true;
  return false;
}

bool IsShown(const Window *w) {
  for (; w; w = W(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return false;
    if (w->parent) {
      const Window *p = W(w->parent);
      if (p && p->minimized) return false; // an icon shows no children
    }
  }
  return true;
}

Window *TopLevelOf(Window *w) {
  while (w && w->parent) w = W(w->parent);
  return w;
}

POINT WindowOriginScreen(const Window *w) {
  if (!w->parent) return {w->rect.left, w->rect.top};
  POINT p = ClientOriginScreen(W(w->parent));
  return {p.x + w->rect.left, p.y + w->rect.top};
}

POINT ClientOriginScreen(const Window *w) {
  POINT p = WindowOriginScreen(w);
  return {p.x + w->client.left, p.y + w->client.top};
}

POINT SurfaceOffset(const Window *w) {
  const Window *top = w;
  while (top->parent) top = W(top->parent);
  POINT a = WindowOriginScreen(w);
  return {a.x - top->rect.left, a.y - top->rect.top};
}

void PurgeWindow(HWND hwnd) {
  State &s = S();
  auto drop = [&](std::deque<MSG> &q) {
    q.erase(std::remove_if(q.begin(), q.end(), [&](const MSG &m) { return m.hwnd == hwnd; }), q.end());
  };
  drop(s.posted);
  drop(s.converted);
  s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(), [&](const Timer &t) { return t.hwnd == hwnd; }),
                 s.timers.end());
  if (s.lastClickHwnd == hwnd) s.lastClickHwnd = nullptr;
}

} // namespace w32::user

using namespace w32;
using namespace w32::user;

extern "C" {

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx,
                            int cy, HWND parentOrOwner, HMENU menu, HINSTANCE instance, LPVOID param) {
  const WindowClass *cls = FindClass(className);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  HWND parent = nullptr, owner = nullptr;
  if (style & WS_CHILD) {
    if (!W(parentOrOwner)) {
      SetLastError(ERROR_TLW_WITH_WSCHILD);
      return nullptr;
    }
    parent = parentOrOwner;
  } else if (parentOrOwner) {
    Window *o = TopLevelOf(W(parentOrOwner));
    if (!o) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    owner = o->self;
  }
  // An overlapped window always has a caption. A caption or a sizing frame has the raised window
  // edge, and no other window has it, whatever was asked.
  if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  bool edge = (style & (WS_DLGFRAME | WS_THICKFRAME)) || (exStyle & WS_EX_DLGMODALFRAME);
  exStyle = (exStyle & ~DWORD(WS_EX_WINDOWEDGE)) | (edge ? WS_EX_WINDOWEDGE : 0);

  if (x == CW_USEDEFAULT) {
    x = parent ? 0 : kDefaultX;
    y = parent ? 0 : kDefaultY;
  }
  if (cx == CW_USEDEFAULT) {
    cx = parent ? 0 : kDefaultWidth;
    cy = parent ? 0 : kDefaultHeight;
  }
  ClampWindowPlace(x, y, cx, cy);

  auto obj = std::make_unique<Window>();
  obj->cls = cls;
  obj->proc = cls->proc;
  obj->style = (style | (parent ? 0 : WS_CLIPSIBLINGS)) & ~DWORD(WS_VISIBLE); // top-level windows clip each other
  obj->exStyle = exStyle;
  obj->parent = parent;
  obj->owner = owner;
  obj->rect = {x, y, x + cx, y + cy};
  obj->text = windowName && !IS_INTRESOURCE(windowName) ? windowName : "";
  obj->instance = instance;
  obj->id = parent ? LONG_PTR(menu) : 0;
  obj->extra.assign(size_t(cls->wndExtra), 0);
  obj->iconBig = nullptr;
  Window *w = obj.get();
  HWND h = ToHandle<HWND>(S().windows.Add(std::move(obj)));
  w->self = h;
  w->client = ClientFromWindowRect(w, RECT{0, 0, cx, cy});
  // New children go to the bottom, so that the first one created heads the stacking and tab order.
  if (parent)
    W(parent)->children.insert(W(parent)->children.begin(), h);
  else
    S().topLevels.push_back(h);
  if (!parent) ResizeSurface(w);
  GeometryChanged();

  CREATESTRUCTA cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parentOrOwner;
  cs.cx = cx;
  cs.cy = cy;
  cs.x = x;
  cs.y = y;
  cs.style = LONG(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;

  // A window that can be sized is asked its limits first (they are not applied here).
  if ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))) {
    MINMAXINFO mm = DefaultMinMaxInfo(w);
    SendMessageA(h, WM_GETMINMAXINFO, 0, LPARAM(&mm));
    if (!W(h)) return nullptr;
  }
  if (!SendMessageA(h, WM_NCCREATE, 0, LPARAM(&cs))) {
    if (W(h)) FreeWindow(h);
    return nullptr;
  }
  if (!(w = W(h))) return nullptr;
  {
    // The window answers its client area for its proposed rectangle, both in screen coordinates.
    POINT o = WindowOriginScreen(w);
    RECT r{o.x, o.y, o.x + cx, o.y + cy};
    SendMessageA(h, WM_NCCALCSIZE, FALSE, LPARAM(&r));
    if (!(w = W(h))) return nullptr;
    w->client = {r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y};
  }
  if (!parent) Host().WindowCreated(h, w->rect);
  if (SendMessageA(h, WM_CREATE, 0, LPARAM(&cs)) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  if (!(w = W(h))) return nullptr;
  SendMessageA(h, WM_SIZE, SIZE_RESTORED,
               MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
  if (!(w = W(h))) return nullptr;
  SendMessageA(h, WM_MOVE, 0, MAKELPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top));
  if (!(w = W(h))) return nullptr;
  if (parent && !(exStyle & WS_EX_NOPARENTNOTIFY))
    SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, w->id), LPARAM(h));
  if (!W(h)) return nullptr;
  if (style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
  return W(h) ? h : nullptr;
}

// The parent is told first; owned windows go next; a visible window is hidden; focus, capture and
// activation move away (the activation first, the focus after it; the capture just ends, without
// WM_CAPTURECHANGED); then WM_DESTROY reaches the window and then its children, WM_NCDESTROY the
// children and then the window.
BOOL WINAPI DestroyWindow(HWND hWnd) {
  Window *w = CheckedW(hWnd);
  if (!w) return FALSE;
  if (w->destroying) return TRUE;
  w->destroying = true;
  bool top = !w->parent;
  if (w->parent && !(w->exStyle & WS_EX_NOPARENTNOTIFY) && W(w->parent) && !W(w->parent)->destroying) {
    SendMessageA(w->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, w->id), LPARAM(hWnd));
    if (!(w = W(hWnd))) return TRUE;
  }

  if (top) {
    std::vector<HWND> owned;
    for (HWND t : S().topLevels)
      if (Window *o = W(t); o && o->owner == hWnd) owned.push_back(t);
    for (HWND o : owned) DestroyWindow(o);
  }
  if (!(w = W(hWnd))) return TRUE;

  // Take the window off the screen first: a child as ShowWindow hides it (WM_SHOWWINDOW first), a
  // top-level window through SetWindowPos alone, which leaves it active.
  if (S().capture && IsDescendant(hWnd, S().capture)) S().capture = nullptr;
  if (w->style & WS_VISIBLE) {
    if (top)
      SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    else
      ShowWindow(hWnd, SW_HIDE);
    if (!(w = W(hWnd))) return TRUE;
  }
  if (top && S().active == hWnd) ActivateOtherWindow(hWnd);
  if (!(w = W(hWnd))) return TRUE;
  if (S().focus && IsDescendant(hWnd, S().focus)) {
    HWND parent = w->parent;
    SetFocus(parent && W(parent) && !W(parent)->destroying ? parent : nullptr);
  }
  if (!(w = W(hWnd))) return TRUE;

  SendDestroy(hWnd);
  FreeWindow(hWnd);
  return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd) { return W(hWnd) != nullptr; }

BOOL WINAPI IsWindowVisible(HWND hWnd) {
  Window *w = W(hWnd);
  if (!w) return FALSE;
  for (; w; w = W(w->parent))
    if (!(w->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

BOOL WINAPI IsChild(HWND parent, HWND h) {
  if (!W(parent) || !W(h) || parent == h) return FALSE;
  for (Window *w = W(h); w && w->parent; w = W(w->parent))
    if (w->parent == parent) return TRUE;
  return FALSE;
}

// The parent of a child window, or the owner of a top-level window.
HWND WINAPI GetParent(HWND hWnd) {
  Window *w = CheckedW(hWnd);
  if (!w) return nullptr;
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND WINAPI GetDesktopWindow(void) {
  // The desktop is not a window of this platform's tables; a fixed non-null value stands for it.
  return ToHandle<HWND>(MakeHandleValue(HandleTag::Window, 0, uint32_t(kSlotMask)));
}

// Siblings in stacking order from the top: GW_HWNDFIRST is the topmost.
HWND WINAPI GetWindow(HWND hWnd, UINT cmd) {
  Window *w = CheckedW(hWnd);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.back();
  if (cmd == GW_OWNER) return w->owner;
  if (cmd == GW_ENABLEDPOPUP) {
    for (auto it = S().topLevels.rbegin(); it != S().topLevels.rend(); ++it)
      if (Window *o = W(*it); o && o->owner == hWnd && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED)) return *it;
    return nullptr;
  }
  const std::vector<HWND> &list = w->parent ? W(w->parent)->children : S().topLevels;
  auto pos = std::find(list.begin(), list.end(), hWnd);
  if (pos == list.end()) return nullptr;
  switch (cmd) {
  case GW_HWNDFIRST: return list.back();
  case GW_HWNDLAST: return list.front();
  case GW_HWNDNEXT: return pos == list.begin() ? nullptr : *(pos - 1);
  case GW_HWNDPREV: return pos + 1 == list.end() ? nullptr : *(pos + 1);
  default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

HWND WINAPI GetDlgItem(HWND hDlg, int id) {
  Window *w = CheckedW(hDlg);
  if (!w) return nullptr;
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (W(*it)->id == LONG_PTR(id)) return *it;
  return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hWnd) {
  Window *w = CheckedW(hWnd);
  if (!w) return 0;
  return (w->style & WS_CHILD) ? int(w->id) : 0;
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  return user::CallProcedure(proc, hWnd, msg, wParam, lParam);
}

// Negative indices are the window's own words; 0 and up address the class's extra bytes.
LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int index) {
  Window *w = CheckedW(hWnd);
  if (!w) return 0;
  switch (index) {
  case GWLP_WNDPROC: return LONG_PTR(w->proc);
  case GWLP_HINSTANCE: return LONG_PTR(w->instance);
  case GWLP_HWNDPARENT: return LONG_PTR(w->parent ? w->parent : w->owner);
  case GWL_STYLE: return LONG_PTR(LONG(w->style));
  case GWL_EXSTYLE: return LONG_PTR(LONG(w->exStyle));
  case GWLP_USERDATA: return w->userData;
  case GWLP_ID: return w->id;
  default: break;
  }
  if (index < 0 || size_t(index) + sizeof(LONG_PTR) > w->extra.size()) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  LONG_PTR v;
  std::memcpy(&v, w->extra.data() + index, sizeof v);
  return v;
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int index, LONG_PTR value) {
  Window *w = CheckedW(hWnd);
  if (!w) return 0;
  LONG_PTR old;
  switch (index) {
  case GWLP_WNDPROC:
    old = LONG_PTR(w->proc);
    if (value) w->proc = WNDPROC(value);
    return old;
  case GWLP_HINSTANCE:
    old = LONG_PTR(w->instance);
    w->instance = HINSTANCE(value);
    return old;
  case GWLP_HWNDPARENT:
    old = LONG_PTR(w->owner);
    if (!w->parent) w->owner = HWND(value);
    return old;
  case GWL_STYLE: {
    old = LONG_PTR(LONG(w->style));
    // Stored as given, except the minimised state, which only ShowWindow changes.
    w->style = (DWORD(value) & ~DWORD(WS_MINIMIZE)) | (w->style & WS_MINIMIZE);
    GeometryChanged();
    return old;
  }
  case GWL_EXSTYLE:
    old = LONG_PTR(LONG(w->exStyle));
    w->exStyle = DWORD(value);
    GeometryChanged();
    return old;
  case GWLP_USERDATA:
    old = w->userData;
    w->userData = value;
    return old;
  case GWLP_ID:
    old = w->id;
    w->id = value;
    return old;
  default: break;
  }
  if (index < 0 || size_t(index) + sizeof(LONG_PTR) > w->extra.size()) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  std::memcpy(&old, w->extra.data() + index, sizeof old);
  std::memcpy(w->extra.data() + index, &value, sizeof value);
  return old;
}

LONG WINAPI GetWindowLongA(HWND hWnd, int index) {
  Window *w = W(hWnd);
  if (w && index >= 0) {
    if (size_t(index) + sizeof(LONG) > w->extra.size()) {
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    }
    LONG v;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
  }
  return LONG(GetWindowLongPtrA(hWnd, index));
}

LONG WINAPI SetWindowLongA(HWND hWnd, int index, LONG value) {
  Window *w = W(hWnd);
  if (w && index >= 0) {
    if (size_t(index) + sizeof(LONG) > w->extra.size()) {
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    }
    LONG old;
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
  }
  return LONG(SetWindowLongPtrA(hWnd, index, LONG_PTR(value)));
}

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR text) {
  if (!W(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return BOOL(SendMessageA(hWnd, WM_SETTEXT, 0, LPARAM(text)));
}

// Copies at most nMaxCount - 1 characters and a terminator; returns the number copied.
int WINAPI GetWindowTextA(HWND hWnd, LPSTR buf, int nMaxCount) {
  if (!W(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (!buf || nMaxCount <= 0) return 0;
  buf[0] = 0;
  return int(SendMessageA(hWnd, WM_GETTEXT, WPARAM(nMaxCount), LPARAM(buf)));
}

int WINAPI GetWindowTextLengthA(HWND hWnd) {
  if (!W(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return int(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

} // extern "C"
