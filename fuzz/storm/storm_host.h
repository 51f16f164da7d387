// The host of a storm: nobody is at the screen, so a modal loop that waits for input (the link's
// error box, a press on a frame) is ended as a person would end it, and nothing is ever started
// by the shell.
#pragma once

#include "launch_stub.h"
#include "w32/host_backend.h"

#include <windows.h>

namespace storm {

class StormHost : public w32::SilentHost {
public:
  StormHost();
  ~StormHost() override;
  StormHost(const StormHost &) = delete;
  StormHost &operator=(const StormHost &) = delete;

  // The storm's own top-level windows: never closed by the host.
  void Watch(HWND parent, HWND other) {
    parent_ = parent;
    other_ = other;
  }
  // Each operation may run modal loops of its own.
  void NewOperation() { waits_ = 0; }
  // What the shell answers to the next opening (above 32: opened; else its error code).
  void SetLaunchResult(int result) { launch_.SetResult(result); }

  // A wait for input inside a modal loop: releases a held button, else closes the window the loop
  // runs, else presses Escape. A loop that does not end after many of these within one operation
  // fails the run.
  void WaitForInput(int timeoutMs) override;

private:
  HWND parent_ = nullptr;
  HWND other_ = nullptr;
  LaunchStub launch_;
  unsigned waits_ = 0;
};

} // namespace storm
