// The seam to the host backend: a silent in-memory default, host input, the message observer and
// the top-level windows the host shows.
#include "user/wm_state.h"

#include <chrono>
#include <thread>

namespace w32 {

void SilentHost::WaitForInput(int timeoutMs) {
  if (timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
}

void SetHostBackend(HostBackend *backend) { user::S().host = backend; }

HostBackend &Host() {
  static SilentHost silent;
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
