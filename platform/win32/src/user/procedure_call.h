// Every window, dialog and timer procedure is called through here.
#pragma once

namespace w32::user {

// An exception has no way back through the window manager of the real system, so one that
// escapes a procedure ends the program at once, where it was thrown (std::terminate names it),
// instead of unwinding through the window manager's half-changed state.
template <class Procedure, class... Args> inline auto CallProcedure(Procedure procedure, Args... args) noexcept {
  return procedure(args...);
}

} // namespace w32::user
