// The registry functions over the in-memory tree. Results are the real system error codes.
#include "advapi/registry_tree.h"

#include <cstring>

using w32::reg::Key;
using w32::reg::OpenKey;

namespace {

// Walks `path` below `from`; with `create`, missing keys are made (`created` tells whether any was).
LONG Walk(const OpenKey &from, LPCSTR path, bool create, std::shared_ptr<Key> &out, bool *created = nullptr) {
  std::vector<std::string> parts;
  if (!w32::reg::SplitPath(path, parts)) return ERROR_BAD_PATHNAME;
  std::shared_ptr<Key> cur = from.key;
  if (created) *created = false;
  for (const std::string &name : parts) {
    auto it = cur->subkeys.find(name);
    if (it == cur->subkeys.end()) {
      if (!create) return ERROR_FILE_NOT_FOUND;
      if (cur == from.key && !(from.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
      it = cur->subkeys.emplace(name, std::make_shared<Key>()).first;
      if (created) *created = true;
    }
    cur = it->second;
  }
  out = cur;
  return ERROR_SUCCESS;
}

// Copies a value out as RegQueryValueEx does: the size alone when there is no buffer,
// ERROR_MORE_DATA with the size needed (buffer untouched) when it is too small.
LONG CopyOut(const w32::reg::Value &v, LPBYTE data, DWORD capacity, DWORD &size) {
  DWORD need = DWORD(v.data.size());
  size = need;
  if (!data) return ERROR_SUCCESS;
  if (capacity < need) return ERROR_MORE_DATA;
  if (need) std::memcpy(data, v.data.data(), need);
  return ERROR_SUCCESS;
}

w32::reg::Value MakeValue(DWORD type, const BYTE *data, DWORD size) {
  w32::reg::Value v{type, std::vector<BYTE>(data, data + size)};
  // Strings are kept terminated, so that every read of one gives a terminated string.
  if ((type == REG_SZ || type == REG_EXPAND_SZ) && (v.data.empty() || v.data.back() != 0)) v.data.push_back(0);
  return v;
}

} // namespace

extern "C" {

LONG WINAPI RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  OpenKey from;
  if (LONG rc = w32::reg::Resolve(hKey, from)) return rc;
  std::shared_ptr<Key> key;
  if (LONG rc = Walk(from, lpSubKey, false, key)) return rc;
  *phkResult = w32::reg::AddHandle({key, samDesired});
  return ERROR_SUCCESS;
}

LONG WINAPI RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions,
                            REGSAM samDesired, const SECURITY_ATTRIBUTES *lpSecurityAttributes, PHKEY phkResult,
                            LPDWORD lpdwDisposition) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  OpenKey from;
  if (LONG rc = w32::reg::Resolve(hKey, from)) return rc;
  std::shared_ptr<Key> key;
  bool created = false;
  if (LONG rc = Walk(from, lpSubKey, true, key, &created)) return rc;
  *phkResult = w32::reg::AddHandle({key, samDesired});
  if (lpdwDisposition) *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

// Closing a predefined root does nothing and succeeds.
LONG WINAPI RegCloseKey(HKEY hKey) {
  if (hKey == HKEY_CLASSES_ROOT || hKey == HKEY_CURRENT_USER) return ERROR_SUCCESS;
  return w32::reg::RemoveHandle(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// Deletes a key that has no subkeys (ERROR_ACCESS_DENIED otherwise, as the real one). The key
// must be named by a subkey path; handles still open on it then answer ERROR_KEY_DELETED.
LONG WINAPI RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey) {
  std::vector<std::string> parts;
  if (!lpSubKey || !w32::reg::SplitPath(lpSubKey, parts) || parts.empty()) return ERROR_INVALID_PARAMETER;
  OpenKey from;
  if (LONG rc = w32::reg::Resolve(hKey, from)) return rc;
  std::shared_ptr<Key> parent = from.key;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    auto it = parent->subkeys.find(parts[i]);
    if (it == parent->subkeys.end()) return ERROR_FILE_NOT_FOUND;
    parent = it->second;
  }
  auto it = parent->subkeys.find(parts.back());
  if (it == parent->subkeys.end()) return ERROR_FILE_NOT_FOUND;
  if (!it->second->subkeys.empty()) return ERROR_ACCESS_DENIED;
  it->second->deleted = true;
  parent->subkeys.erase(it);
  return ERROR_SUCCESS;
}

LONG WINAPI RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                             LPDWORD lpcbData) {
  if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
  OpenKey key;
  if (LONG rc = w32::reg::Resolve(hKey, key)) return rc;
  if (!(key.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  auto it = key.key->values.find(lpValueName ? lpValueName : "");
  if (it == key.key->values.end()) return ERROR_FILE_NOT_FOUND;
  if (lpType) *lpType = it->second.type;
  DWORD size = 0;
  LONG rc = CopyOut(it->second, lpData, lpcbData ? *lpcbData : 0, size);
  if (lpcbData) *lpcbData = size;
  return rc;
}

// The default value of a key (of the subkey when one is named), which must be a REG_SZ string:
// ERROR_FILE_NOT_FOUND when the key or its default value does not exist, ERROR_INVALID_DATA when
// the value is no string, ERROR_MORE_DATA (size needed in *lpcbData, buffer untouched) when the
// buffer is too small.
LONG WINAPI RegQueryValueA(HKEY hKey, LPCSTR lpSubKey, LPSTR lpData, PLONG lpcbData) {
  if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
  OpenKey from;
  if (LONG rc = w32::reg::Resolve(hKey, from)) return rc;
  std::shared_ptr<Key> key;
  if (LONG rc = Walk(from, lpSubKey, false, key)) return rc;
  if (key == from.key && !(from.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  auto it = key->values.find("");
  if (it == key->values.end()) return ERROR_FILE_NOT_FOUND;
  if (it->second.type != REG_SZ) return ERROR_INVALID_DATA;
  DWORD capacity = (lpcbData && *lpcbData > 0) ? DWORD(*lpcbData) : 0;
  DWORD size = 0;
  LONG rc = CopyOut(it->second, reinterpret_cast<LPBYTE>(lpData), capacity, size);
  if (lpcbData) *lpcbData = LONG(size);
  return rc;
}

// Sets the default value of the subkey (made when missing) to a string; only REG_SZ is taken,
// and the length comes from the string itself, as in the real function.
LONG WINAPI RegSetValueA(HKEY hKey, LPCSTR lpSubKey, DWORD dwType, LPCSTR lpData, DWORD cbData) {
  if (dwType != REG_SZ || !lpData) return ERROR_INVALID_PARAMETER;
  OpenKey from;
  if (LONG rc = w32::reg::Resolve(hKey, from)) return rc;
  std::shared_ptr<Key> key;
  if (LONG rc = Walk(from, lpSubKey, true, key)) return rc;
  if (key == from.key && !(from.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  key->values[""] = MakeValue(REG_SZ, reinterpret_cast<const BYTE *>(lpData), DWORD(std::strlen(lpData) + 1));
  return ERROR_SUCCESS;
}

LONG WINAPI RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE *lpData,
                           DWORD cbData) {
  if (!lpData && cbData) return ERROR_INVALID_PARAMETER;
  OpenKey key;
  if (LONG rc = w32::reg::Resolve(hKey, key)) return rc;
  if (!(key.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  key.key->values[lpValueName ? lpValueName : ""] = MakeValue(dwType, lpData, cbData);
  return ERROR_SUCCESS;
}

} // extern "C"
