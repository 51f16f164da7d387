// Timers: WM_TIMER comes from the queue when nothing else is waiting, at most once per period
// however late it is.
#include "user/wm_state.h"

#include <algorithm>

using namespace w32;
using namespace w32::user;

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

extern "C" {

// A window's timer with an existing id is reset. Without a window a fresh id is made. A period
// below 10 ms is raised to 10, as on the real platform.
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  State &s = S();
  if (hWnd && !W(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  elapse = std::max(elapse, 10u);
  if (!hWnd) {
    id = s.nextTimerId++;
  }
  for (Timer &t : s.timers)
    if (t.hwnd == hWnd && t.id == id) {
      t.elapse = elapse;
      t.proc = proc;
      t.due = Clock::now() + std::chrono::milliseconds(elapse);
      return hWnd ? (id ? id : 1) : id;
    }
  s.timers.push_back({hWnd, id, elapse, proc, Clock::now() + std::chrono::milliseconds(elapse)});
  return hWnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR id) {
  auto &v = S().timers;
  auto it = std::find_if(v.begin(), v.end(), [&](const Timer &t) { return t.hwnd == hWnd && t.id == id; });
  if (it == v.end()) return FALSE;
  v.erase(it);
  // A WM_TIMER already taken but not yet dispatched is left alone; none is queued.
  return TRUE;
}

} // extern "C"
