// Running a program on the platform: picking and installing the backend, the message log, the
// input script and the screenshots, then calling the program's entry point.
#pragma once

#include "host/options.h"
#include "win32/types.h"
#include <string>

namespace host {

using EntryPoint = int (*)(HINSTANCE, HINSTANCE, LPSTR, int);

// Exit statuses of the host itself (the program's own result is returned otherwise).
inline constexpr int kExitScriptError = 2;  // bad option, bad script line, script failure
inline constexpr int kExitCloseFailed = 3;  // the program did not end when asked to close

// Runs `entry` as the program with the given options and returns its exit status.
int Run(const Options &options, EntryPoint entry);

// Beeps asked for since the process started (MessageBeep and the like reach the backend).
unsigned BeepCount();

} // namespace host
