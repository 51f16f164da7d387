// Modal loops of the frame: dragging a window by its caption and tracking a press on a frame
// button. Both are the ordinary message loop with an end condition; pointer input is theirs while
// they run, everything else is dispatched as usual.
#include "user/wm_state.h"

namespace w32::user {

namespace {

bool IsPointer(UINT m) {
  return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCLBUTTONDBLCLK);
}
bool IsKey(UINT m) { return m >= WM_KEYFIRST && m <= WM_KEYLAST; }

// Takes the next message; false when the loop must end (WM_QUIT, which is put back).
bool Next(MSG &m) {
  if (!GetMessageA(&m, nullptr, 0, 0)) {
    PostQuitMessage(int(m.wParam));
    return false;
  }
  return true;
}

} // namespace

bool TrackButtonUntilRelease(HWND hwnd, int hitCode) {
  SetCapture(hwnd);
  bool released = false;
  MSG m;
  while (W(hwnd) && Next(m)) {
    if (m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP) {
      Window *w = W(hwnd);
      released = w && NonClientHitTest(w, S().cursorPos) == hitCode;
      break;
    }
    if (IsKey(m.message) && m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) break;
    if (IsPointer(m.message) || IsKey(m.message)) continue;
    DispatchMessageA(&m);
    if (GetCapture() != hwnd) break;
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  return released && W(hwnd);
}

// With the button held, the window follows the pointer until it is released; from the keyboard
// (the system menu's Move), the arrow keys move it by 8 pixels until Return, Escape or a click.
void RunMoveLoop(HWND hwnd) {
  Window *w = W(hwnd);
  if (!w) return;
  bool byMouse = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
  POINT start = S().cursorPos;
  RECT r0 = w->rect;
  POINT offset{0, 0};
  SendMessageA(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(hwnd);
  auto moveTo = [&](POINT d) {
    SetWindowPos(hwnd, nullptr, r0.left + d.x, r0.top + d.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  MSG m;
  while (W(hwnd) && Next(m)) {
    if (m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE) {
      if (byMouse) moveTo({S().cursorPos.x - start.x, S().cursorPos.y - start.y});
      continue;
    }
    if (m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP ||
        (!byMouse && (m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN)))
      break;
    if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
      UINT vk = UINT(m.wParam);
      if (vk == VK_ESCAPE) {
        moveTo({0, 0});
        break;
      }
      if (vk == VK_RETURN) break;
      if (vk == VK_LEFT) offset.x -= 8;
      if (vk == VK_RIGHT) offset.x += 8;
      if (vk == VK_UP) offset.y -= 8;
      if (vk == VK_DOWN) offset.y += 8;
      if (!byMouse) moveTo(offset);
      continue;
    }
    if (IsPointer(m.message) || IsKey(m.message)) continue;
    DispatchMessageA(&m);
    if (GetCapture() != hwnd) break;
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  if (W(hwnd)) SendMessageA(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

} // namespace w32::user
