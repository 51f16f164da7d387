// The registry's keys: a tree per root, key names compared without regard to ASCII case.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace w32::reg {

struct CaseLess {
  bool operator()(const std::string &a, const std::string &b) const { return lstrcmpiA(a.c_str(), b.c_str()) < 0; }
};

struct Value {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct Key {
  std::map<std::string, std::shared_ptr<Key>, CaseLess> subkeys;
  std::map<std::string, Value, CaseLess> values; // "" is the default value
  bool deleted = false;
};

// An open key: the node and the access it was opened with.
struct OpenKey {
  std::shared_ptr<Key> key;
  REGSAM access = 0;
};

// Resolves a predefined root or an open key handle; ERROR_SUCCESS, ERROR_INVALID_HANDLE or
// ERROR_KEY_DELETED.
LONG Resolve(HKEY hKey, OpenKey &out);
HKEY AddHandle(OpenKey key);
bool RemoveHandle(HKEY hKey);

// Splits a subkey path at "\"; false for an empty component inside the path.
bool SplitPath(const char *path, std::vector<std::string> &parts);

// Marks a key and all below it as deleted, for the handles still open on them.
void MarkDeleted(Key &key);

// Fills HKEY_CLASSES_ROOT from the desktop's own associations; called once, at the first access.
void FillFromDesktop(Key &classesRoot);

} // namespace w32::reg
