// LoadLibraryA/FreeLibrary: a loadable module of this platform is a file holding a .res image,
// whose resources then answer FindResourceA and LoadCursorA like the main module's.
#include <windows.h>

#include "w32/resources.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// Paths come in the platform's form; "\" separates folders as "/" does.
std::string HostPath(LPCSTR path) {
  std::string p = path;
  for (char &c : p)
    if (c == '\\') c = '/';
  return p;
}
} // namespace

extern "C" HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) {
  if (!lpLibFileName || !*lpLibFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string path = HostPath(lpLibFileName);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  std::vector<unsigned char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  HMODULE module = w32::CreateModule(path, std::move(image));
  if (!module) SetLastError(ERROR_BAD_FORMAT);
  return module;
}

extern "C" BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  if (!w32::DestroyModule(hLibModule)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
