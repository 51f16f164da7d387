// The seam to the host backend: a silent in-memory default, host input, the message observer and
// the top-level windows the host shows.
#include "user/wm_state.h"

#include <chrono>
#include <thread>

namespace w32 {

namespace {

class SilentBackend : public HostBackend {
public:
  bool HasDisplay() const override { return false; }
  void WindowCreated(HWND, const RECT &) override {}
  void WindowDestroyed(HWND) override {}
  void WindowShown(HWND, bool) override {}
  void WindowMoved(HWND, const RECT &) override {}
  void Present(HWND, const SurfaceView &, const RECT &) override {}
  void SetCursor(HCURSOR) override {}
  // No input ever comes; waiting for a timer sleeps rather than spinning through the queue.
  void WaitForInput(int timeoutMs) override {
    if (timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
  }
  void Beep(UINT) override {}
};

} // namespace

void SetHostBackend(HostBackend *backend) { user::S().host = backend; }

HostBackend &Host() {
  static SilentBackend silent;
  HostBackend *h = user::S().host;
  return h ? *h : silent;
}

void PostInputEvent(const InputEvent &e) { user::S().input.push_back(e); }

void SetMessageObserver(MessageObserver observer) { user::S().observer = std::move(observer); }

const SurfaceView *TopLevelSurface(HWND topLevel) {
  user::Window *w = user::W(topLevel);
  if (!w || w->parent || !w->surface.Valid()) return nullptr;
  return &w->surface;
}

std::vector<HWND> TopLevelWindows() { return user::S().topLevels; }

HWND ActiveTopLevel() { return user::S().active; }

size_t LiveWindowCount() { return user::S().windows.Live(); }

} // namespace w32
