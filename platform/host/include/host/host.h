// Running a program on the platform: picking and installing the backend, the message log, the
// input script and the screenshots, then calling the program's entry point.
#pragma once

#include "host/options.h"
#include "win32/types.h"
#include <string>

namespace host {

using EntryPoint = int (*)(HINSTANCE, HINSTANCE, LPSTR, int);

// Exit statuses of the host itself (the program's own result is returned otherwise).
inline constexpr int kExitScriptError = 2; // bad option, bad script line, script failure
inline constexpr int kExitCloseFailed = 3; // the program did not end when asked to close

// Runs `entry` as the program with the given options and returns its exit status.
// Backend: SDL2 unless --headless, KOLVANE_HEADLESS=1, or no display (said on standard error).
// At each idle moment the next script step runs (a pointer command first moves the pointer where
// it is not yet, then presses; every input event waits for the queue to go idle, as a person's
// would). After the script, or at the first idle after the first show without one, the
// screenshots are taken. A headless run then closes the active window with SC_CLOSE at every idle
// until the program ends; with SDL the windows stay for the person at them. The message log is
// written out whenever the program waits for input.
int Run(const Options &options, EntryPoint entry);

// Beeps asked for since the process started (MessageBeep and the like reach the backend).
unsigned BeepCount();

} // namespace host
