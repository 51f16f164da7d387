/*
 * Holds the in-memory registry in one object made at first use: a tree for each of two roots, and
 * a table of open handles. Resolve turns a root or handle into a node plus its access, which the
 * registry functions then walk and check. Nodes are shared, so a key deleted from its tree lives
 * on while a handle holds it, and its deleted mark is what callers see.
 */
#include "advapi/registry_tree.h"

#include "w32/handle_table.h"
#include "w32/registry.h"

#include <cstdlib>

namespace w32::reg {
namespace {

struct Registry {
  std::shared_ptr<Key> classesRoot = std::make_shared<Key>();
  std::shared_ptr<Key> currentUser = std::make_shared<Key>();
  HandleTable<OpenKey> handles{HandleTag::Key};
  bool desktopChecked = false;
  bool desktopForced = false;
};

Registry &TheRegistry() {
  static Registry r;
  return r;
}

// HKEY_CLASSES_ROOT is filled from the desktop only in a real session: never headless, never
// when KOLVANE_NO_DESKTOP_ASSOC is set, never after a test reset the registry.
bool DesktopWanted() {
  const char *headless = std::getenv("KOLVANE_HEADLESS");
  const char *off = std::getenv("KOLVANE_NO_DESKTOP_ASSOC");
  // An unset or empty KOLVANE_HEADLESS, or one starting with "0", counts as a real session.
  return !(headless && *headless && *headless != '0') && !(off && *off);
}

} // namespace

LONG Resolve(HKEY hKey, OpenKey &out) {
  Registry &r = TheRegistry();
  if (hKey == HKEY_CLASSES_ROOT) {
    if (!r.desktopChecked) {
      // Set before the fill, so the desktop is asked once even if it yields nothing.
      r.desktopChecked = true;
      if (r.desktopForced || DesktopWanted()) FillFromDesktop(*r.classesRoot);
    }
    out = {r.classesRoot, KEY_ALL_ACCESS};
    return ERROR_SUCCESS;
  }
  if (hKey == HKEY_CURRENT_USER) {
    out = {r.currentUser, KEY_ALL_ACCESS};
    return ERROR_SUCCESS;
  }
  OpenKey *k = r.handles.Get(hKey);
  if (!k) return ERROR_INVALID_HANDLE;
  // Only use is refused: RemoveHandle does not look at the mark, so such a handle can still be
  // closed.
  if (k->key->deleted) return ERROR_KEY_DELETED;
  out = *k;
  return ERROR_SUCCESS;
}

HKEY AddHandle(OpenKey key) {
  return ToHandle<HKEY>(TheRegistry().handles.Add(std::make_unique<OpenKey>(std::move(key))));
}

bool RemoveHandle(HKEY hKey) { return TheRegistry().handles.Remove(hKey); }

// A null or empty path gives no parts and true, meaning the starting key itself. "A\B\" gives A
// and B; "\A" and "A\\B" fail.
bool SplitPath(const char *path, std::vector<std::string> &parts) {
  parts.clear();
  if (!path) return true;
  std::string text = path;
  size_t begin = 0;
  for (;;) {
    size_t end = text.find('\\', begin);
    std::string part = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (end == std::string::npos) {
      if (!part.empty()) parts.push_back(part);
      return true; // a trailing "\" is allowed
    }
    if (part.empty()) return false; // a leading "\" or "\\" inside the path
    parts.push_back(part);
    begin = end + 1;
  }
}

void MarkDeleted(Key &key) {
  key.deleted = true;
  for (auto &[name, sub] : key.subkeys) MarkDeleted(*sub);
}

} // namespace w32::reg

namespace w32 {

void ResetRegistry(bool fromDesktop) {
  reg::Registry &r = reg::TheRegistry();
  for (auto *root : {&r.classesRoot, &r.currentUser}) {
    reg::MarkDeleted(**root); // handles into the old trees now answer ERROR_KEY_DELETED
    *root = std::make_shared<reg::Key>();
  }
  // Without fromDesktop the check counts as done, so the root stays empty; with it, the next
  // access fills the root whatever DesktopWanted says.
  r.desktopChecked = !fromDesktop;
  r.desktopForced = fromDesktop;
}

} // namespace w32
