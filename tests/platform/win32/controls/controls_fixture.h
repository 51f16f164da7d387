// Shared helpers of the control tests: a recording parent, notifications picked out of the
// log, and pumping the queue for a while.
#pragma once

#include "../user/msg_recorder.h"
#include <commctrl.h>
#include <windows.h>

#include <vector>

namespace test {

// The wParam of every `msg` the window named `who` received, in order.
inline std::vector<WPARAM> Received(const msgrec::MessageRecorder &rec, UINT msg, const char *who = "parent") {
  std::vector<WPARAM> out;
  for (const auto &r : rec.Log())
    if (r.msg == msg && r.who == who) out.push_back(r.wParam);
  return out;
}

// Dispatches whatever arrives for about `ms` milliseconds (timers included).
inline void Pump(DWORD ms) {
  DWORD start = GetTickCount();
  MSG m;
  while (GetTickCount() - start < ms) {
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(5);
  }
}

} // namespace test

#include "template_builder.h"
#include "w32/host_backend.h"

#include <functional>

namespace test {

// The dialog procedure of a test: set `DialogHook` before creating the dialog.
inline std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> &DialogHook() {
  static std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> hook;
  return hook;
}
inline INT_PTR CALLBACK HookProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return DialogHook() ? DialogHook()(h, m, w, l) : FALSE;
}

// Keys as a person types them: host input, turned into messages when they are taken from the
// queue, each given to the dialog's IsDialogMessageA as a modal loop would.
inline void TypeKeys(HWND dialog, std::initializer_list<UINT> vks, bool shift = false) {
  auto key = [](w32::InputEvent::Kind k, UINT vk) {
    w32::InputEvent e;
    e.kind = k;
    e.vk = vk;
    w32::PostInputEvent(e);
  };
  if (shift) key(w32::InputEvent::KeyDown, VK_SHIFT);
  for (UINT vk : vks) {
    key(w32::InputEvent::KeyDown, vk);
    key(w32::InputEvent::KeyUp, vk);
  }
  if (shift) key(w32::InputEvent::KeyUp, VK_SHIFT);
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
    if (!IsDialogMessageA(dialog, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
}

inline RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT *>(&r), 2);
  return r;
}

} // namespace test
