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
  return host::Run(*options, &WinMain);
}
