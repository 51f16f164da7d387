#include <windows.h>

#include "w32/launch_hooks.h"
#include "w32/process_start.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// The real function's codes for a failed start: 0 out of resources, 2 no such file, 3 no such
// folder, 11 not a program that can run.
UINT CodeForStartError(int error, const std::string &path) {
  switch (error) {
  case ENOMEM:
  case EAGAIN:
  case E2BIG:
  case EMFILE:
  case ENFILE: return 0;
  case ENOENT: {
    size_t slash = path.rfind('/');
    struct stat st;
    if (slash != std::string::npos && slash > 0 && stat(path.substr(0, slash).c_str(), &st) != 0)
      return ERROR_PATH_NOT_FOUND;
    return ERROR_FILE_NOT_FOUND;
  }
  case ENOTDIR:
  case ENAMETOOLONG:
  case ELOOP: return ERROR_PATH_NOT_FOUND;
  default: return ERROR_BAD_FORMAT;
  }
}

w32::WinExecHook &Hook() {
  static w32::WinExecHook hook;
  return hook;
}

} // namespace

void w32::SetWinExecHook(WinExecHook hook) { Hook() = std::move(hook); }

// Splits the command line by the platform's quoting rules (SplitCommandLine) and starts the
// program with those arguments directly, never through a shell, so no character of the line is
// ever read as shell syntax. A program name without a folder is looked up on PATH; "\" in it
// separates folders. Returns 33 once the program runs (it is not waited for), else 0, 2, 3 or 11.
// The show command has no meaning for a host program and is ignored. A test hook
// (w32/launch_hooks.h) answers in its place when installed.
extern "C" UINT WINAPI WinExec(LPCSTR lpCmdLine, UINT uCmdShow) {
  if (Hook()) return Hook()(lpCmdLine, uCmdShow);
  std::vector<std::string> argv = w32::SplitCommandLine(lpCmdLine ? lpCmdLine : "");
  if (argv.empty() || argv[0].empty()) return ERROR_FILE_NOT_FOUND;
  std::string program = argv[0];
  for (char &c : program)
    if (c == '\\') c = '/';
  if (program.find('/') == std::string::npos) {
    program = w32::FindOnPath(program);
    if (program.empty()) return ERROR_FILE_NOT_FOUND;
  }
  argv[0] = program;
  w32::StartedProgram started = w32::StartProgram(argv);
  if (started.pid < 0) return CodeForStartError(started.error, program);
  return 33;
}
