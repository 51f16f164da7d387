// The module table and the resource directory of each module, shared by the kernel's module and
// resource files.
#pragma once

#include "win32/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace w32::res {

// A type or name of a resource: an ordinal, or a string kept upper-case in Windows-1252.
struct Key {
  bool isId = true;
  WORD id = 0;
  std::string name;
};

struct Entry {
  Key type, name;
  WORD language = 0;
  const unsigned char *data = nullptr;
  DWORD size = 0;
  HRSRC handle = nullptr;
};

struct Module {
  std::string path;
  bool main = false;
  std::vector<std::vector<unsigned char>> ownedImages; // images of loaded module files
  std::vector<Entry> entries;
};

// The module behind a handle; NULL is the main module. nullptr for a bad handle.
Module *FindModule(HMODULE module);
HMODULE MainModule();

// Reads the entries of a .res image into the module; false (nothing added) when it is malformed.
bool ParseResImage(Module &m, HMODULE handle, const unsigned char *data, size_t size);

// The entry and module behind a resource handle; nullptr for a bad or stale one.
const Entry *FindEntry(HRSRC res, HMODULE *owner = nullptr);
HRSRC AddEntryHandle(HMODULE module, size_t index);
void RemoveEntryHandle(HRSRC res);

// A name or type argument of FindResourceA (MAKEINTRESOURCE, "#123" or a name) as a key.
Key KeyFromArgument(LPCSTR arg);
bool KeyEquals(const Key &a, const Key &b);

} // namespace w32::res
