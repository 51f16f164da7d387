// An exception that escapes a window procedure ends the program where it was thrown, whichever
// way the procedure was called; it never unwinds through the window manager.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

LRESULT CALLBACK ThrowingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) throw std::runtime_error("thrown by the procedure");
  return DefWindowProcA(h, m, w, l);
}

HWND ThrowingWindow() {
  static bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ThrowingProc;
    wc.lpszClassName = "Throwing";
    return RegisterClassA(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  return CreateWindowExA(0, "Throwing", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

TEST(WindowProcedures, AnEscapingExceptionEndsTheProgramWhicheverWayTheProcedureIsCalled) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(SendMessageA(ThrowingWindow(), WM_USER, 0, 0), "thrown by the procedure");
  EXPECT_DEATH(CallWindowProcA(ThrowingProc, ThrowingWindow(), WM_USER, 0, 0), "thrown by the procedure");
  EXPECT_DEATH(
      {
        HWND h = ThrowingWindow();
        PostMessageA(h, WM_USER, 0, 0);
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
      },
      "thrown by the procedure");
}

} // namespace
