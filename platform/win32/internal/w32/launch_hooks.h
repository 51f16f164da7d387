// Test seams for starting programs: while a hook is installed, ShellExecuteA or WinExec starts
// nothing and returns what the hook answers for the target or command line and the show command
// it was given, so that a test can choose results the platform never gives (exactly 32, say) and
// see what was asked.
#pragma once

#include "win32/types.h"

#include <functional>

namespace w32 {

using ShellExecuteHook = std::function<INT_PTR(const char *file, int showCmd)>;
using WinExecHook = std::function<UINT(const char *commandLine, UINT showCmd)>;

// An empty hook restores the real behaviour.
void SetShellExecuteHook(ShellExecuteHook hook);
void SetWinExecHook(WinExecHook hook);

} // namespace w32
