// The link launcher's command line: a registered ".htm" class and command, and a target, all
// chosen by the fuzzer. The registered command always starts with a program that does not exist,
// so nothing is ever started, whatever the fuzzer writes after it; the shell has no opener.
#include "hyperlink.h"

#include "w32/registry.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
const char kMissingProgram[] = "/nonexistent-kolvane-fuzz/opener";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setenv("KOLVANE_HEADLESS", "1", 1);
  unsetenv("KOLVANE_OPENER");
  return 0;
}

// Input: class name, '\n', the rest of the command after the program, '\n', the target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string input(reinterpret_cast<const char *>(data), size);
  size_t first = input.find('\n');
  size_t second = first == std::string::npos ? std::string::npos : input.find('\n', first + 1);
  if (second == std::string::npos) return 0;
  std::string className = input.substr(0, first);
  std::string command = std::string(kMissingProgram) + " " + input.substr(first + 1, second - first - 1);
  std::string target = input.substr(second + 1);
  if (className.find('\0') != std::string::npos || command.find('\0') != std::string::npos) return 0;

  w32::ResetRegistry();
  RegSetValueA(HKEY_CLASSES_ROOT, ".htm", REG_SZ, className.c_str(), 0);
  RegSetValueA(HKEY_CLASSES_ROOT, (className + "\\shell\\open\\command").c_str(), REG_SZ, command.c_str(), 0);
  int result = CHyperLink::LaunchTarget(target.c_str(), SW_SHOWNORMAL);
  if (result > 32) std::abort(); // nothing exists that could have been opened
  return 0;
}
