#include <windows.h>

#include "w32/windows_directory.h"

#include <cstdlib>
#include <cstring>
#include <string>

#ifndef KOLVANE_DEFAULT_WINDOWS_DIR
#define KOLVANE_DEFAULT_WINDOWS_DIR "windows"
#endif

namespace {

// Kept in a function so that a registration made while other files are still being initialised
// finds it constructed.
std::string &InstalledDirectory() {
  static std::string dir;
  return dir;
}

} // namespace

namespace w32 {

void SetInstalledWindowsDirectory(const char *path) { InstalledDirectory() = path ? path : ""; }

} // namespace w32

// The Windows directory is the platform's own folder of stand-in system programs: the value of
// the environment variable KOLVANE_WINDOWS_DIR when set and not empty, else the installed one a
// program built against the installed libraries registers, else `<build>/windows`.
// As the real one: the length without terminator on success; when the buffer is too small, the
// size needed including the terminator, with the buffer untouched.
extern "C" UINT WINAPI GetWindowsDirectoryA(LPSTR lpBuffer, UINT uSize) {
  const char *env = std::getenv("KOLVANE_WINDOWS_DIR");
  std::string dir = (env && *env) ? env : InstalledDirectory();
  if (dir.empty()) dir = KOLVANE_DEFAULT_WINDOWS_DIR;
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  if (!lpBuffer || uSize <= dir.size()) return UINT(dir.size() + 1);
  std::memcpy(lpBuffer, dir.c_str(), dir.size() + 1);
  return UINT(dir.size());
}
