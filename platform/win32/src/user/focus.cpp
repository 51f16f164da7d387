// Keyboard focus, activation of top-level windows, and enabling.
#include "user/wm_state.h"

#include <algorithm>

namespace w32::user {

// Raises the top-level window and makes it the active one: WM_NCACTIVATE and WM_ACTIVATE go to the
// window losing activation and then to the one gaining it, whose WM_ACTIVATE takes the focus (so
// the old focus keeps it through its window's deactivation); a focus still left elsewhere is taken.
void SetActive(HWND top, bool byClick) {
  State &s = S();
  HWND old = s.active;
  if (Window *w = W(top)) {
    auto &list = s.topLevels;
    // Raise the window, and with it the windows it owns, which stay above their owner.
    std::vector<HWND> lift{top};
    for (HWND t : list)
      if (Window *o = W(t); o && o->owner == top) lift.push_back(t);
    for (HWND h : lift) {
      list.erase(std::remove(list.begin(), list.end(), h), list.end());
      list.push_back(h);
    }
    GeometryChanged();
    (void)w;
  }
  if (old != top && W(old)) {
    s.active = nullptr;
    SendMessageA(old, WM_NCACTIVATE, FALSE, LPARAM(top));
    SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)), LPARAM(top));
  }
  s.active = W(top) ? top : nullptr;
  if (!s.active) {
    if (s.focus) SetFocus(nullptr);
    return;
  }
  if (!old || !W(old)) SendMessageA(top, WM_ACTIVATEAPP, TRUE, 0);
  SendMessageA(top, WM_NCACTIVATE, TRUE, LPARAM(old));
  if (W(top) && s.active == top)
    SendMessageA(top, WM_ACTIVATE, MAKEWPARAM(byClick ? WA_CLICKACTIVE : WA_ACTIVE, IsIconic(top)), LPARAM(old));
  if (s.focus && s.active && !IsDescendant(s.active, s.focus)) SetFocus(nullptr);
}

// After the active window goes away: its owner if it can take input, else the topmost other
// visible enabled top-level window, else none.
void ActivateOtherWindow(HWND dying) {
  Window *w = W(dying);
  HWND next = nullptr;
  if (w && w->owner) {
    Window *o = W(w->owner);
    if (o && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED) && !o->destroying) next = w->owner;
  }
  if (!next)
    for (auto it = S().topLevels.rbegin(); it != S().topLevels.rend(); ++it) {
      Window *o = W(*it);
      if (*it != dying && o && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED) && !o->destroying) {
        next = *it;
        break;
      }
    }
  if (next) {
    SetActive(next, false);
    return;
  }
  HWND old = S().active;
  S().active = nullptr;
  if (W(old)) {
    SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
    SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, 0);
    SendMessageA(old, WM_ACTIVATEAPP, FALSE, 0);
  }
  if (S().focus && IsDescendant(old, S().focus)) SetFocus(nullptr);
}

} // namespace w32::user

using namespace w32;
using namespace w32::user;

extern "C" {

// Fails for a window that is disabled or minimised, or inside one; activates the window's
// top-level window first. WM_KILLFOCUS (wParam: the new focus) goes before WM_SETFOCUS (wParam:
// the old one).
HWND WINAPI SetFocus(HWND hWnd) {
  State &s = S();
  HWND old = s.focus;
  if (hWnd) {
    Window *w = CheckedW(hWnd);
    if (!w) return nullptr;
    for (Window *a = w; a; a = W(a->parent))
      if ((a->style & WS_DISABLED) || a->minimized || a->destroying) return nullptr;
    if (hWnd == old) return old;
    Window *top = TopLevelOf(w);
    if (s.active != top->self) {
      SetActive(top->self, false);
      if (!W(hWnd)) return nullptr;
      if (s.focus == hWnd) return old; // the activation gave it the focus already
      old = s.focus;
    }
  } else if (!old) {
    return nullptr;
  }
  s.focus = hWnd;
  if (W(old)) SendMessageA(old, WM_KILLFOCUS, WPARAM(hWnd), 0);
  if (hWnd && W(hWnd) && s.focus == hWnd) SendMessageA(hWnd, WM_SETFOCUS, WPARAM(old), 0);
  return W(old) ? old : nullptr;
}

HWND WINAPI GetFocus(void) { return S().focus; }

HWND WINAPI GetActiveWindow(void) { return S().active; }

// Child windows are refused; a disabled window is not activated.
HWND WINAPI SetActiveWindow(HWND hWnd) {
  Window *w = W(hWnd);
  HWND old = S().active;
  if (!w || w->parent || (w->style & WS_DISABLED)) return nullptr;
  SetActive(hWnd, false);
  return old;
}

BOOL WINAPI SetForegroundWindow(HWND hWnd) {
  Window *w = W(hWnd);
  if (!w) return FALSE;
  Window *top = TopLevelOf(w);
  if (S().active != top->self) SetActive(top->self, false);
  return TRUE;
}

HWND WINAPI GetForegroundWindow(void) { return S().active; }

// Disabling sends WM_CANCELMODE first, then WM_ENABLE. A disabled window gets no pointer or key
// input: it loses the focus (a focused child keeps it, so that its dialog can give it back) and
// the capture here. Returns TRUE when the window was disabled before.
BOOL WINAPI EnableWindow(HWND hWnd, BOOL enable) {
  Window *w = CheckedW(hWnd);
  if (!w) return FALSE;
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (enable && wasDisabled) {
    w->style &= ~DWORD(WS_DISABLED);
    SendMessageA(hWnd, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    SendMessageA(hWnd, WM_CANCELMODE, 0, 0);
    if (!(w = W(hWnd))) return FALSE;
    w->style |= WS_DISABLED;
    if (S().focus == hWnd) SetFocus(nullptr);
    if (S().capture && IsDescendant(hWnd, S().capture)) ReleaseCapture();
    if (W(hWnd)) SendMessageA(hWnd, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  Window *w = W(hWnd);
  return w && !(w->style & WS_DISABLED);
}

} // extern "C"
