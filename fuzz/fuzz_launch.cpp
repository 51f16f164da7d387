// The link launcher's fallback: a registered ".htm" class and command, and a target, all chosen
// by the fuzzer. The shell always fails and WinExec is answered by a hook, so nothing is started;
// the command line it is given must hold the target as exactly one argument after a program,
// split by the platform's rules, and a target read as an option must never reach it.
#include "hyperlink.h"

#include "w32/launch_hooks.h"
#include "w32/process_start.h"
#include "w32/registry.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {
constexpr INT_PTR kShellCode = 2;
constexpr UINT kStarted = 33;
std::optional<std::string> g_commandLine;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  w32::SetShellExecuteHook([](const char *, int) { return kShellCode; });
  w32::SetWinExecHook([](const char *line, UINT) {
    g_commandLine = line;
    return kStarted;
  });
  return 0;
}

// Input: class name, '\n', the registered command, '\n', the target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string input(reinterpret_cast<const char *>(data), size);
  size_t first = input.find('\n');
  size_t second = first == std::string::npos ? std::string::npos : input.find('\n', first + 1);
  if (second == std::string::npos) return 0;
  std::string className = input.substr(0, first);
  std::string command = input.substr(first + 1, second - first - 1);
  std::string target = input.c_str() + second + 1; // what the launcher sees of it
  if (className.find('\0') != std::string::npos || command.find('\0') != std::string::npos) return 0;

  w32::ResetRegistry();
  RegSetValueA(HKEY_CLASSES_ROOT, ".htm", REG_SZ, className.c_str(), 0);
  RegSetValueA(HKEY_CLASSES_ROOT, (className + "\\shell\\open\\command").c_str(), REG_SZ, command.c_str(), 0);
  g_commandLine.reset();
  int result = CHyperLink::LaunchTarget(target.c_str(), SW_SHOWNORMAL);

  if (!g_commandLine) {
    if (result != kShellCode) std::abort(); // not run: the shell's code
    return 0;
  }
  if (result != int(kStarted) || target[0] == '-') std::abort();
  std::vector<std::string> argv = w32::SplitCommandLine(*g_commandLine);
  if (argv.size() < 2 || argv.back() != target) std::abort(); // a program, then the target whole
  return 0;
}
