// The program entry: the platform takes its own options out of the command line, then the program
// starts at WinMain, as on the real platform.
#include "host/host.h"

#include <windows.h> // WinMain

#include <cstdio>

int main(int argc, char **argv) {
  std::string error;
  auto options = host::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return host::kExitScriptError;
  }
  if (options->help) {
    std::fputs(host::Usage(argc > 0 && argv[0] ? argv[0] : "PROGRAM").c_str(), stdout);
    return 0;
  }
  return host::Run(*options, &WinMain);
}
