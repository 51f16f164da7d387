// Shared set-up of the framework tests, on the stand-in and on the real system alike: a plain
// window class, window helpers, pixels and keys, and a fixture that leaves no window, queued
// message or temporary wrapper behind. On the stand-in (KOLVANE_STAND_IN) the fixture also checks
// that the live windows and GDI objects are as they were.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <gtest/gtest.h>

#include <vector>

#if KOLVANE_STAND_IN
#include "w32/gdi_internal.h"
#include "w32/host_backend.h"
#endif

namespace mfctest {

// "MfcPlain": grey background, everything to DefWindowProcA.
inline void RegisterPlain() {
  static bool done = false;
  if (done) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(NULL);
  wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
  wc.lpszClassName = "MfcPlain";
  done = RegisterClassA(&wc) != 0;
}

// Top-level windows the helpers made, destroyed by the fixture.
inline std::vector<HWND> &MadeTops() {
  static std::vector<HWND> tops;
  return tops;
}

inline HWND Top(RECT r = {0, 0, 200, 150}, DWORD style = WS_POPUP | WS_VISIBLE) {
  RegisterPlain();
  HWND h = CreateWindowExA(0, "MfcPlain", "top", style, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr,
                           nullptr, GetModuleHandleA(NULL), nullptr);
  if (h) MadeTops().push_back(h);
  return h;
}

inline HWND Child(HWND parent, const char *cls, const char *text, RECT r, int id, DWORD style = 0) {
  RegisterPlain();
  InitCommonControls();
  return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         parent, HMENU(INT_PTR(id)), GetModuleHandleA(NULL), nullptr);
}

// A pixel of a window as it is on the screen, in client coordinates.
inline COLORREF WindowPixel(HWND hWnd, int x, int y) {
  HDC hdc = GetDC(hWnd);
  COLORREF c = GetPixel(hdc, x, y);
  ReleaseDC(hWnd, hdc);
  return c;
}

// A key pressed and released on the focus window, as the message loop takes it.
inline void PressKey(UINT vk) {
  HWND hFocus = GetFocus();
  PostMessageA(hFocus, WM_KEYDOWN, vk, 0x00000001);
  PostMessageA(hFocus, WM_KEYUP, vk, (LPARAM)0xC0000001u);
}

struct MfcTest : ::testing::Test {
#if KOLVANE_STAND_IN
  void SetUp() override { gdiBefore = w32::gdi::GetLiveCounts().Total(); }
#endif
  void TearDown() override {
    for (HWND h : MadeTops())
      if (IsWindow(h)) DestroyWindow(h);
    MadeTops().clear();
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    AfxLockTempMaps();
    AfxUnlockTempMaps(TRUE);
#if KOLVANE_STAND_IN
    EXPECT_EQ(w32::LiveWindowCount(), 0u);
    EXPECT_EQ(w32::gdi::GetLiveCounts().Total(), gdiBefore);
#endif
  }
  size_t gdiBefore = 0;
};

} // namespace mfctest
