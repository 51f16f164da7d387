#include "sdl_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <chrono>

namespace host {
namespace {

// The X connection's socket, or -1 when the window is not on X11.
int XConnection(SDL_Window *window) {
  if (!window) return -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
}

} // namespace

bool WaitForSdlEvent(SDL_Event &event, int timeoutMs, SDL_Window *any) {
  if (SDL_PollEvent(&event)) return true;
  const int fd = XConnection(any);
  if (fd < 0) return timeoutMs < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeoutMs) != 0;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    int wait = -1;
    if (timeoutMs >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      wait = left > 0 ? int(left) : 0;
    }
    // Polling the SDL queue read everything Xlib held, so new input shows on the socket.
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, wait);
    if (SDL_PollEvent(&event)) return true;
    if (wait == 0) return false;
  }
}

} // namespace host
