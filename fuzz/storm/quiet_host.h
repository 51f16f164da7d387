// A host with nobody at the screen: windows are shown nowhere, the cursor and beeps go nowhere.
// What a wait for input does is the storm's own.
#pragma once

#include "w32/host_backend.h"

namespace storm {

class QuietHost : public w32::HostBackend {
public:
  bool HasDisplay() const override { return false; }
  void WindowCreated(HWND, const RECT &) override {}
  void WindowDestroyed(HWND) override {}
  void WindowShown(HWND, bool) override {}
  void WindowMoved(HWND, const RECT &) override {}
  void Present(HWND, const w32::SurfaceView &, const RECT &) override {}
  void SetCursor(HCURSOR) override {}
  void Beep(UINT) override {}
};

} // namespace storm
