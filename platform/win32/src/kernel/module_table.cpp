// The module table: the main module (the program, whose resources the build embeds) and the
// module files LoadLibraryA reads.
#include "resource_table.h"

#include <windows.h>

#include "w32/handle_table.h"
#include "w32/resources.h"

#include <cstring>
#include <memory>
#include <unistd.h>

namespace w32 {
void ReleaseModuleIcons(HMODULE module); // user module: shared icons die with their module
}

namespace w32::res {
namespace {

struct EntryRef {
  HMODULE module;
  size_t index;
};

HandleTable<Module> &Modules() {
  static HandleTable<Module> table(HandleTag::Module);
  return table;
}

HandleTable<EntryRef> &EntryHandles() {
  static HandleTable<EntryRef> table(HandleTag::Resource);
  return table;
}

std::string ExecutablePath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

} // namespace

HMODULE MainModule() {
  // Made on first use, since the embedded resources register during static initialisation.
  static HMODULE main = [] {
    auto m = std::make_unique<Module>();
    m->path = ExecutablePath();
    m->main = true;
    return ToHandle<HMODULE>(Modules().Add(std::move(m)));
  }();
  return main;
}

Module *FindModule(HMODULE module) { return Modules().Get(module ? module : MainModule()); }

HRSRC AddEntryHandle(HMODULE module, size_t index) {
  return ToHandle<HRSRC>(EntryHandles().Add(std::make_unique<EntryRef>(EntryRef{module, index})));
}

void RemoveEntryHandle(HRSRC res) { EntryHandles().Remove(res); }

const Entry *FindEntry(HRSRC res, HMODULE *owner) {
  const EntryRef *ref = EntryHandles().Get(res);
  if (!ref) return nullptr;
  Module *m = Modules().Get(ref->module);
  if (!m || ref->index >= m->entries.size()) return nullptr;
  if (owner) *owner = ref->module;
  return &m->entries[ref->index];
}

} // namespace w32::res

namespace w32 {

void RegisterMainModuleResources(const unsigned char *data, size_t size) {
  HMODULE handle = res::MainModule();
  if (res::Module *m = res::FindModule(handle)) res::ParseResImage(*m, handle, data, size);
}

HMODULE CreateModule(const std::string &path, std::vector<unsigned char> resImage) {
  // A module file starts with the empty leading entry of a 32-bit resource file.
  static const unsigned char kLeading[16] = {0, 0, 0, 0, 0x20, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};
  if (resImage.size() < 32 || std::memcmp(resImage.data(), kLeading, sizeof kLeading) != 0) return nullptr;
  auto m = std::make_unique<res::Module>();
  m->path = path;
  res::Module *raw = m.get();
  HMODULE handle = ToHandle<HMODULE>(res::Modules().Add(std::move(m)));
  raw->ownedImages.push_back(std::move(resImage));
  const auto &image = raw->ownedImages.back();
  if (!res::ParseResImage(*raw, handle, image.data(), image.size())) {
    res::Modules().Remove(handle);
    return nullptr;
  }
  return handle;
}

bool DestroyModule(HMODULE module) {
  res::Module *m = res::Modules().Get(module);
  if (!m || m->main) return false;
  ReleaseModuleIcons(module);
  for (const res::Entry &e : m->entries) res::RemoveEntryHandle(e.handle);
  return res::Modules().Remove(module);
}

std::string ModulePath(HMODULE module) {
  res::Module *m = res::FindModule(module);
  return m ? m->path : std::string();
}

} // namespace w32

extern "C" HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
  if (!lpModuleName) return w32::res::MainModule();
  // Loaded modules answer to their file name, with or without folder, in any case.
  std::string want = lpModuleName;
  for (char &c : want) c = char(c == '\\' ? '/' : (c >= 'a' && c <= 'z' ? c - 32 : c));
  HMODULE found = nullptr;
  w32::res::Modules().ForEach([&](uint64_t handle, const w32::res::Module &m) {
    std::string path = m.path;
    for (char &c : path) c = char(c == '\\' ? '/' : (c >= 'a' && c <= 'z' ? c - 32 : c));
    std::string base = path.substr(path.find_last_of('/') + 1);
    if (!found && (path == want || base == want)) found = w32::ToHandle<HMODULE>(handle);
  });
  if (!found) SetLastError(ERROR_MOD_NOT_FOUND);
  return found;
}

extern "C" DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  w32::res::Module *m = w32::res::FindModule(hModule);
  if (!m) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (!lpFilename || nSize == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // As the real one: cut short to nSize - 1 characters and terminated, returning nSize.
  size_t n = m->path.size();
  if (n >= nSize) {
    std::memcpy(lpFilename, m->path.data(), nSize - 1);
    lpFilename[nSize - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return nSize;
  }
  std::memcpy(lpFilename, m->path.c_str(), n + 1);
  return DWORD(n);
}
