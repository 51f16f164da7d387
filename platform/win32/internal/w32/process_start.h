// Starting host programs for WinExec, ShellExecuteA and the desktop look-ups: always directly with
// an argument vector, never through a shell.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace w32 {

// The first executable regular file named `name` in the folders of PATH; "" when there is none.
std::string FindOnPath(const std::string &name);

// The outcome of a start: the child's pid, or the errno that made the start fail.
struct StartedProgram {
  pid_t pid = -1;
  int error = 0;
};

// Starts the program at path argv[0] with argv and returns once exec has succeeded or failed.
// Standard input reads /dev/null; standard output goes to `stdoutFd` when it is not -1. Children
// are reaped later without blocking, so none is left a zombie for long.
StartedProgram StartProgram(const std::vector<std::string> &argv, int stdoutFd = -1);

// Waits at most `timeoutMs` for a started child: its exit status (128 + signal number when killed),
// or nullopt while it is still running (it is then reaped later).
std::optional<int> WaitForExit(pid_t pid, int timeoutMs);

// Runs a program to its end and returns its standard output; nullopt when it cannot be started,
// runs longer than `timeoutMs` or exits with a status other than 0.
std::optional<std::string> RunForOutput(const std::vector<std::string> &argv, int timeoutMs);

// Splits a command line by the rules by which a program's C run-time splits its own: the program
// name ends at the first blank or tab outside double quotes, which in it only group (backslashes
// are literal); in the arguments, blanks and tabs separate, double quotes group, "" inside quotes
// is a literal quote, 2n backslashes before a quote give n and the quote groups, 2n+1 give n and a
// literal quote, other backslashes are literal.
std::vector<std::string> SplitCommandLine(std::string_view line);

} // namespace w32
