#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#ifndef KOLVANE_DEFAULT_WINDOWS_DIR
#define KOLVANE_DEFAULT_WINDOWS_DIR "windows"
#endif

// The Windows directory is the platform's own folder of stand-in system programs: the value of
// the environment variable KOLVANE_WINDOWS_DIR when set and not empty, else `<build>/windows`.
// As the real one: the length without terminator on success; when the buffer is too small, the
// size needed including the terminator, with the buffer untouched.
extern "C" UINT WINAPI GetWindowsDirectoryA(LPSTR lpBuffer, UINT uSize) {
  const char *env = std::getenv("KOLVANE_WINDOWS_DIR");
  std::string dir = (env && *env) ? env : KOLVANE_DEFAULT_WINDOWS_DIR;
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  if (!lpBuffer || uSize <= dir.size()) return UINT(dir.size() + 1);
  std::memcpy(lpBuffer, dir.c_str(), dir.size() + 1);
  return UINT(dir.size());
}
