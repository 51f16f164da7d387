#include "thread_state.h"

namespace afx {

ThreadState &GetThreadState() {
  static thread_local ThreadState state;
  return state;
}

}  // namespace afx
