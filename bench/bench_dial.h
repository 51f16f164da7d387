// A dial attached to a real trackbar in a headless top-level window, as the benchmarks paint and
// drag it.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <commctrl.h>

#include <cmath>

#include "KolvaneCtrl.h"
#include "w32/host_backend.h"

namespace bench {

const int kLeft = 10;
const int kTop = 20;

// A frameless top-level parent at (0, 0) with a trackbar child of side x side at (kLeft, kTop),
// subclassed by the dial as a dialog's data exchange does it.
class BenchDial {
public:
  BenchDial(int side, bool rotary) : side_(side) {
    static bool registered = [] {
      ::InitCommonControls();
      WNDCLASSA wc{};
      wc.lpfnWndProc = &::DefWindowProcA;
      wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
      wc.lpszClassName = "BenchParent";
      return ::RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    parent_ = ::CreateWindowExA(0, "BenchParent", "bench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                side + 2 * kLeft, side + 2 * kTop, nullptr, nullptr, nullptr, nullptr);
    HWND trackbar = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, kLeft, kTop, side,
                                      side, parent_, (HMENU)1002, nullptr, nullptr);
    dial_.SubclassWindow(trackbar);
    dial_.SetRotaryStyle(rotary);
    dial_.SetLabelFormat("%ld\xB0");
    dial_.SetRange(0, 359);
    dial_.SetPos(45);
    Pump();
  }
  ~BenchDial() {
    ::DestroyWindow(parent_);
    Pump();
  }

  void Paint() { ::RedrawWindow(dial_.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

  // Dispatches everything queued until the queue is idle.
  static void Pump() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }

  // A screen point at half the dial's radius from its centre, in the direction of `degrees`
  // (clockwise from straight up).
  POINT ScreenPoint(double degrees) const {
    double a = degrees * 3.14159265358979 / 180.0;
    double r = side_ / 4.0;
    return POINT{LONG(kLeft + side_ / 2 + r * std::sin(a)), LONG(kTop + side_ / 2 - r * std::cos(a))};
  }

  static void Input(w32::InputEvent::Kind kind, POINT screen) {
    w32::InputEvent e;
    e.kind = kind;
    e.screen = screen;
    w32::PostInputEvent(e);
    Pump();
  }

  CKolvaneCtrl &dial() { return dial_; }
  int Pos() { return dial_.GetPos(); }

private:
  int side_;
  HWND parent_ = nullptr;
  CKolvaneCtrl dial_;
};

} // namespace bench
