// Shared set-up of the framework tests: a plain window class, the message recorder, and a fixture
// that leaves no window, queued message, temporary wrapper or GDI object behind.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "msg_recorder.h"
#include "w32/gdi_internal.h"
#include "w32/host_backend.h"
#include "w32/surface.h"

#include <gtest/gtest.h>

namespace mfctest {

// "MfcPlain": grey background, everything to DefWindowProcA.
inline void RegisterPlain() {
  static bool done = false;
  if (done) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
  wc.lpszClassName = "MfcPlain";
  done = RegisterClassA(&wc) != 0;
}

inline HWND Top(RECT r = {0, 0, 200, 150}) {
  RegisterPlain();
  return CreateWindowExA(0, "MfcPlain", "top", WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
}

inline HWND Child(HWND parent, const char *cls, const char *text, RECT r, int id, DWORD style = 0) {
  RegisterPlain();
  return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, parent, HMENU(INT_PTR(id)), nullptr, nullptr);
}

inline void Pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

// Pixel of a top-level window's surface, in window coordinates.
inline COLORREF SurfacePixel(HWND top, int x, int y) {
  const w32::SurfaceView *s = w32::TopLevelSurface(top);
  if (!s || x < 0 || y < 0 || x >= s->width || y >= s->height) return CLR_INVALID;
  return w32::ColorFromPixel(s->Row(y)[x] & 0xFFFFFF);
}

struct MfcTest : ::testing::Test {
  void SetUp() override { gdiBefore = w32::gdi::GetLiveCounts().Total(); }
  void TearDown() override {
    for (HWND h : w32::TopLevelWindows()) DestroyWindow(h);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    AfxLockTempMaps();
    AfxUnlockTempMaps(TRUE);
    EXPECT_EQ(w32::LiveWindowCount(), 0u);
    EXPECT_EQ(w32::gdi::GetLiveCounts().Total(), gdiBefore);
  }
  size_t gdiBefore = 0;
};

} // namespace mfctest
