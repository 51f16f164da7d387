/*
 * The constructor hooks both ways of starting a program; the destructor clears them, because the
 * first hook reads result_ through this.
 */
#include "launch_stub.h"

#include "w32/launch_hooks.h"

#include <windows.h>

namespace storm {

LaunchStub::LaunchStub() {
  w32::SetShellExecuteHook([this](const char *, int) { return INT_PTR(result_); });
  w32::SetWinExecHook([](const char *, UINT) { return UINT(ERROR_FILE_NOT_FOUND); });
}

LaunchStub::~LaunchStub() {
  w32::SetShellExecuteHook(nullptr);
  w32::SetWinExecHook(nullptr);
}

} // namespace storm
