/*
 * Gives each thread its own ThreadState and registers the common controls on first request.
 */
#include "thread_state.h"

#include <commctrl.h>

namespace afx {

ThreadState &GetThreadState() {
  static thread_local ThreadState state;
  return state;
}

void RegisterCommonControls() {
  static bool bDone = false;
  if (bDone) return;
  ::InitCommonControls();
  bDone = true;
}

} // namespace afx
