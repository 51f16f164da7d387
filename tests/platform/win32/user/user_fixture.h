// A plain window class for window-manager tests, host input helpers and a fixture that leaves no
// window, message or input behind.
#pragma once

#include "msg_recorder.h"
#include "w32/host_backend.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace usertest {

// Per-window handlers; anything not handled goes to DefWindowProcA.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT &)>;
inline std::map<HWND, Handler> &Handlers() {
  static std::map<HWND, Handler> h;
  return h;
}

inline LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  auto it = Handlers().find(h);
  LRESULT r = 0;
  if (it != Handlers().end() && it->second && it->second(h, m, w, l, r)) return r;
  if (m == WM_NCDESTROY) Handlers().erase(h);
  return DefWindowProcA(h, m, w, l);
}

// "Plain": white background, no cursor of its own.
inline void RegisterPlain() {
  static bool done = false;
  if (done) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = PlainProc;
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = "Plain";
  done = RegisterClassA(&wc) != 0;
}

inline HWND Top(RECT r, DWORD style = WS_POPUP | WS_VISIBLE) {
  RegisterPlain();
  return CreateWindowExA(0, "Plain", "top", style, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                         nullptr, nullptr);
}

inline HWND Child(HWND parent, RECT r, int id = 0, DWORD style = WS_CHILD | WS_VISIBLE) {
  RegisterPlain();
  return CreateWindowExA(0, "Plain", "child", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                         HMENU(INT_PTR(id)), nullptr, nullptr);
}

// Takes and dispatches everything that is there now.
inline void Pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

inline void Move(int x, int y) {
  w32::InputEvent e;
  e.kind = w32::InputEvent::MouseMove;
  e.screen = {x, y};
  w32::PostInputEvent(e);
}
inline void Button(int x, int y, bool down, int button = 0) {
  w32::InputEvent e;
  e.kind = down ? w32::InputEvent::ButtonDown : w32::InputEvent::ButtonUp;
  e.screen = {x, y};
  e.button = button;
  w32::PostInputEvent(e);
}
inline void Key(UINT vk, bool down, bool repeat = false) {
  w32::InputEvent e;
  e.kind = down ? w32::InputEvent::KeyDown : w32::InputEvent::KeyUp;
  e.vk = vk;
  e.repeat = repeat;
  w32::PostInputEvent(e);
}
inline void Wheel(int x, int y, int delta) {
  w32::InputEvent e;
  e.kind = w32::InputEvent::Wheel;
  e.screen = {x, y};
  e.wheelDelta = delta;
  w32::PostInputEvent(e);
}

// Pixel of a top-level window's surface as a COLORREF, in window coordinates.
inline COLORREF SurfacePixel(HWND top, int x, int y) {
  const w32::SurfaceView *s = w32::TopLevelSurface(top);
  if (!s || x < 0 || y < 0 || x >= s->width || y >= s->height) return CLR_INVALID;
  return w32::ColorFromPixel(s->Row(y)[x] & 0xFFFFFF);
}

struct UserTest : ::testing::Test {
  void TearDown() override {
    ReleaseCapture();
    for (HWND h : w32::TopLevelWindows()) DestroyWindow(h);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    // Release any keys and buttons a test left down.
    for (UINT vk : {VK_MENU, VK_SHIFT, VK_CONTROL})
      if (GetKeyState(int(vk)) & 0x8000) Key(vk, false);
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_EQ(w32::LiveWindowCount(), 0u);
  }
};

} // namespace usertest
