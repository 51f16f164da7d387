// Host input becomes window messages when it is taken from the queue, so the window under the
// pointer, the capture and the focus are those of that moment.
#include "user/wm_state.h"

#include <cstdlib>

namespace w32::user {

namespace {

// Turns a host input event into one window message, or into none. ConvertInput chooses the path by
// event kind; button and key events first update the shared key table, and pointer and wheel
// events the cursor position, since the message's flags are read from that state. The converters
// return false when the event is used up or has no window to take it. Sending messages along the
// way can destroy windows, so handles are looked up again with W afterwards.
constexpr DWORD kDoubleClickMs = 500;

WPARAM KeyFlags() {
  const BYTE *k = S().keys;
  WPARAM f = 0;
  if (k[VK_LBUTTON] & 0x80) f |= MK_LBUTTON;
  if (k[VK_RBUTTON] & 0x80) f |= MK_RBUTTON;
  if (k[VK_MBUTTON] & 0x80) f |= MK_MBUTTON;
  if (k[VK_SHIFT] & 0x80) f |= MK_SHIFT;
  if (k[VK_CONTROL] & 0x80) f |= MK_CONTROL;
  return f;
}

// Bit 0x80 means down and bit 0x01 is the toggle, which flips only as the key goes from up to
// down, so auto-repeat leaves it alone.
void SetKey(UINT vk, bool down) {
  if (vk > 255) return;
  BYTE &k = S().keys[vk];
  if (down && !(k & 0x80)) k ^= 1;
  k = BYTE(down ? (k | 0x80) : (k & ~0x80));
  // The sided keys also count as the plain ones.
  switch (vk) {
  case VK_LSHIFT:
  case VK_RSHIFT: SetKey(VK_SHIFT, down); break;
  case VK_LCONTROL:
  case VK_RCONTROL: SetKey(VK_CONTROL, down); break;
  case VK_LMENU:
  case VK_RMENU: SetKey(VK_MENU, down); break;
  default: break;
  }
}

UINT ButtonVk(int button) { return button == 1 ? VK_RBUTTON : button == 2 ? VK_MBUTTON : VK_LBUTTON; }

bool ConvertPointer(const InputEvent &e, MSG &out) {
  State &s = S();
  s.cursorPos = e.screen;
  bool down = e.kind == InputEvent::ButtonDown, up = e.kind == InputEvent::ButtonUp;
  int button = (e.button >= 0 && e.button <= 2) ? e.button : 0;
  if (down || up) SetKey(ButtonVk(button), down);
  UINT mouseMsg = WM_MOUSEMOVE;
  // The down, up and double-click messages repeat every three values, so button 1 turns
  // WM_LBUTTONDOWN into WM_RBUTTONDOWN.
  if (down) mouseMsg = UINT(WM_LBUTTONDOWN + 3 * button);
  if (up) mouseMsg = UINT(WM_LBUTTONUP + 3 * button);

  LRESULT hit = HTCLIENT;
  HWND target = nullptr;
  bool captured = s.capture && W(s.capture);
  if (captured)
    target = s.capture;
  else
    target = PointerTarget(e.screen, hit);
  if (!target) return false;
  if (!captured) {
    // A disabled window (the owner of a modal dialog) ignores the pointer.
    if (hit == HTERROR || !IsWindowEnabled(target)) return false;
    SendMessageA(target, WM_SETCURSOR, WPARAM(target), MAKELPARAM(hit, mouseMsg));
    if (!W(target)) return false;
  }
  if (down) {
    Window *top = TopLevelOf(W(target));
    if (top && s.active != top->self) {
      LRESULT r = SendMessageA(target, WM_MOUSEACTIVATE, WPARAM(top->self), MAKELPARAM(hit, mouseMsg));
      if (r != MA_NOACTIVATE && r != MA_NOACTIVATEANDEAT && W(top->self)) SetActive(top->self, true);
      // An eaten press yields no message and is not remembered as a first click.
      if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) return false;
      if (!W(target)) return false;
    }
    Window *w = W(target);
    DWORD now = GetTickCount();
    // Unsigned subtraction keeps the interval right when the tick count wraps: from 0xFFFFFF00 to
    // 0x64 is 356 ms.
    bool dbl = (w->cls->style & CS_DBLCLKS) && s.lastClickHwnd == target && s.lastClickMsg == mouseMsg &&
               now - s.lastClickTime <= kDoubleClickMs &&
               std::abs(e.screen.x - s.lastClickPos.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
               std::abs(e.screen.y - s.lastClickPos.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (dbl) {
      mouseMsg += 2;
      // Forgetting the click makes a third press start a new pair instead of a second
      // double-click.
      s.lastClickHwnd = nullptr;
    } else {
      s.lastClickHwnd = target;
      s.lastClickMsg = mouseMsg;
      s.lastClickPos = e.screen;
      s.lastClickTime = now;
    }
  }
  Window *w = W(target);
  if (captured || hit == HTCLIENT) {
    POINT o = ClientOriginScreen(w);
    out = MSG{target, mouseMsg, KeyFlags(), MAKELPARAM(e.screen.x - o.x, e.screen.y - o.y), 0, {}};
  } else {
    // Outside the client area the same offset from the move message gives the WM_NC form, with the
    // hit code and screen coordinates.
    out = MSG{target, mouseMsg - WM_MOUSEMOVE + WM_NCMOUSEMOVE, WPARAM(hit), MAKELPARAM(e.screen.x, e.screen.y), 0, {}};
  }
  return true;
}

// Keys go to the focus window; with Alt held, or with no focus (to the active window), they are
// system keys.
bool ConvertKey(const InputEvent &e, MSG &out) {
  State &s = S();
  bool down = e.kind == InputEvent::KeyDown;
  // Must be read before SetKey overwrites the state.
  bool wasDown = e.vk <= 255 && (s.keys[e.vk] & 0x80);
  SetKey(e.vk, down);
  // When Alt itself is released its bit is already clear, so the key code is tested as well.
  bool alt = (s.keys[VK_MENU] & 0x80) || (!down && (e.vk == VK_MENU || e.vk == VK_LMENU || e.vk == VK_RMENU));
  bool ctrl = (s.keys[VK_CONTROL] & 0x80) != 0;
  HWND target = s.focus && W(s.focus) ? s.focus : nullptr;
  bool sys = alt && !ctrl;
  if (!target) {
    target = s.active && W(s.active) ? s.active : nullptr;
    sys = true;
  }
  if (!target || !IsWindowEnabled(target)) return false;
  // Repeat count 1 and the key code in bits 16 to 23: without Alt, a first press of A gives
  // 0x00410001 and its release 0xC0410001.
  LPARAM lp = 1 | (LPARAM(e.vk & 0xFF) << 16);
  if (alt) lp |= LPARAM(1) << 29;
  if (!down)
    lp |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
  else if (e.repeat || wasDown)
    lp |= LPARAM(1) << 30;
  lp &= 0xFFFFFFFF;
  UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  out = MSG{target, msg, WPARAM(e.vk), lp, 0, {}};
  return true;
}

} // namespace

bool ConvertInput(const InputEvent &e, MSG &out) {
  State &s = S();
  switch (e.kind) {
  case InputEvent::Quit:
    // The quit is recorded in the state, not returned as a message.
    s.quitPending = true;
    s.quitCode = 0;
    return false;
  case InputEvent::MouseMove:
  case InputEvent::ButtonDown:
  case InputEvent::ButtonUp: return ConvertPointer(e, out);
  case InputEvent::Wheel: {
    // To the focus window, with the point in screen coordinates.
    s.cursorPos = e.screen;
    HWND target = s.focus && W(s.focus) ? s.focus : (s.active && W(s.active) ? s.active : nullptr);
    if (!target || !IsWindowEnabled(target)) return false;
    out = MSG{
        target, WM_MOUSEWHEEL, MAKEWPARAM(KeyFlags(), WORD(short(e.wheelDelta))), MAKELPARAM(e.screen.x, e.screen.y), 0,
        {}};
    return true;
  }
  case InputEvent::KeyDown:
  case InputEvent::KeyUp: return ConvertKey(e, out);
  case InputEvent::Char: {
    // Unlike keys and the wheel, characters do not fall back to the active window.
    HWND target = s.focus && W(s.focus) ? s.focus : nullptr;
    if (!target || !IsWindowEnabled(target)) return false;
    out = MSG{target, WM_CHAR, WPARAM(e.ch & 0xFF), 1, 0, {}};
    return true;
  }
  }
  return false;
}

} // namespace w32::user
