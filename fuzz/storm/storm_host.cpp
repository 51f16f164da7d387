#include "storm_host.h"

#include "modal_exit.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace storm {
namespace {
// Closing a message box takes one or two waits; far more means a loop that cannot end.
constexpr unsigned kMaxWaits = 1000;
} // namespace

StormHost::StormHost() { w32::SetHostBackend(this); }

StormHost::~StormHost() { w32::SetHostBackend(nullptr); }

void StormHost::WaitForInput(int timeoutMs) {
  if (timeoutMs == 0) return; // a poll, not a wait
  if (++waits_ > kMaxWaits) {
    std::fprintf(stderr, "storm: a modal loop does not end when its window is closed\n");
    std::abort();
  }
  // A loop that follows a button held down (a press on a frame) ends when the person lets go.
  if (ReleaseHeldButton()) return;
  // Else the topmost window that is not the storm's own is what the loop waits on: closed.
  std::vector<HWND> windows = w32::TopLevelWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    char cls[32] = "";
    ::GetClassNameA(*it, cls, sizeof cls);
    if (*it == parent_ || *it == other_ || !::IsWindowVisible(*it) || lstrcmpiA(cls, TOOLTIPS_CLASSA) == 0) continue;
    AskToClose(*it);
    return;
  }
  // Else a menu or a keyboard move of the storm's own windows: Escape leaves it.
  PressEscape();
}

} // namespace storm
