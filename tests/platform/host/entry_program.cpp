// The smallest program started through the host's entry: it prints the command line it is given
// and ends with status 7, so a test sees that WinMain was reached and its answer kept.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR lpCmdLine, int) {
  std::printf("%s\n", lpCmdLine);
  return 7;
}
