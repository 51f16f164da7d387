// The headless host: windows live in memory only; input comes from the script alone.
#pragma once

#include "driver.h"
#include "w32/host_backend.h"

#include <chrono>
#include <thread>

namespace host {

class HeadlessBackend : public w32::HostBackend {
public:
  explicit HeadlessBackend(Driver &driver) : driver_(driver) {}
  bool HasDisplay() const override { return false; }
  void WindowCreated(HWND, const RECT &) override {}
  void WindowDestroyed(HWND) override {}
  void WindowShown(HWND topLevel, bool visible) override { driver_.WindowShown(topLevel, visible); }
  void WindowMoved(HWND, const RECT &) override {}
  void Present(HWND, const w32::SurfaceView &, const RECT &) override {}
  void SetCursor(HCURSOR) override {}
  // Nobody is there to give input, so waiting would never end: the script goes on at once. A poll
  // (timeout 0, PeekMessage finding nothing) is not yet idle: a modal loop shows its dialog there.
  // With nothing left to do, a wait for a timer sleeps rather than spinning through the queue.
  void WaitForInput(int timeoutMs) override {
    driver_.Waiting();
    if (timeoutMs != 0 && !driver_.OnIdle() && timeoutMs > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
  }
  void Beep(UINT type) override;

private:
  Driver &driver_;
};

} // namespace host
