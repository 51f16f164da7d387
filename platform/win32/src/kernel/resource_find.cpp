// FindResourceA and the calls that read a found resource.
#include "resource_table.h"

#include <windows.h>

namespace {

constexpr DWORD kErrorResourceTypeNotFound = 1813; // ERROR_RESOURCE_TYPE_NOT_FOUND
constexpr DWORD kErrorResourceNameNotFound = 1814; // ERROR_RESOURCE_NAME_NOT_FOUND

// The best entry by language: `lang` itself, then one of its primary language, then neutral,
// then the first one registered.
HRSRC Find(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, int lang) {
  using namespace w32::res;
  Module *m = FindModule(hModule);
  if (!m || !lpType || !lpName) {
    SetLastError(m ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return nullptr;
  }
  Key type = KeyFromArgument(lpType), name = KeyFromArgument(lpName);
  const Entry *best = nullptr;
  int bestScore = -1;
  bool typeSeen = false;
  for (const Entry &e : m->entries) {
    if (!KeyEquals(e.type, type)) continue;
    typeSeen = true;
    if (!KeyEquals(e.name, name)) continue;
    int score = 0;
    if (lang >= 0 && e.language == lang)
      score = 3;
    else if (lang >= 0 && PRIMARYLANGID(e.language) == PRIMARYLANGID(lang))
      score = 2;
    else if (PRIMARYLANGID(e.language) == LANG_NEUTRAL)
      score = 1;
    if (score > bestScore) best = &e, bestScore = score;
  }
  if (!best) {
    SetLastError(typeSeen ? kErrorResourceNameNotFound : kErrorResourceTypeNotFound);
    return nullptr;
  }
  return best->handle;
}

} // namespace

extern "C" HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
  return Find(hModule, lpType, lpName, -1);
}

extern "C" HRSRC WINAPI FindResourceExA(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, WORD wLanguage) {
  return Find(hModule, lpType, lpName, wLanguage);
}

// The data stays where the module keeps it, so the "global handle" is its address, as it
// effectively is on the real platform.
extern "C" HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo) {
  const w32::res::Entry *e = w32::res::FindEntry(hResInfo);
  if (!e) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return const_cast<unsigned char *>(e->data);
}

extern "C" LPVOID WINAPI LockResource(HGLOBAL hResData) { return hResData; }

extern "C" DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo) {
  const w32::res::Entry *e = w32::res::FindEntry(hResInfo);
  if (!e) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return e->size;
}

// Resources are freed with their module; the call is kept for old code.
extern "C" BOOL WINAPI FreeResource(HGLOBAL hResData) { return FALSE; }
