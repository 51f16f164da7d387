// LoadIconA and the shared icons and cursors of modules: a group resource lists the images,
// and the one nearest the standard size is loaded.
#include "icon_object.h"

#include <windows.h>

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace w32::icon {
// Finds, decodes and caches the icons and cursors of a module. LoadIconA sends a null instance to
// the stock icons and other calls to LoadShared, which looks in the cache, then reads the group
// resource, lets BestImage pick an image id, and passes that image to ParseDib. The result is
// added to the icon table as shared, and its handle is cached under module, kind and name.
HICON StockIcon(WORD id); // icon_stock.cpp

namespace {
uint32_t Rd16(const unsigned char *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }

using CacheKey = std::tuple<uintptr_t, bool, std::string>;
std::map<CacheKey, HICON> &Cache() {
  static std::map<CacheKey, HICON> cache;
  return cache;
}

// A numeric name is an id in pointer form and must not be dereferenced; it becomes text such as
// "#101". Other names are upper-cased, so "Main" and "MAIN" share one handle.
std::string NameKey(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(uintptr_t(name));
  std::string s = name;
  for (char &c : s) c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s;
}

const unsigned char *Data(HINSTANCE module, HRSRC res, DWORD &size) {
  size = SizeofResource(module, res);
  return static_cast<const unsigned char *>(LockResource(LoadResource(module, res)));
}

// The image id of the group entry nearest size x size; among equals the deepest colours.
int BestImage(const unsigned char *dir, DWORD size, bool cursor, int want) {
  if (size < 6 || Rd16(dir) != 0 || Rd16(dir + 2) != (cursor ? 2u : 1u)) return -1;
  uint32_t count = Rd16(dir + 4);
  // Each entry takes 14 bytes, so two images need 6 + 28 = 34 bytes.
  if (size < 6 + size_t(count) * 14) return -1;
  int best = -1, bestDist = 0, bestBits = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const unsigned char *e = dir + 6 + i * 14;
    int w, h, bits;
    if (cursor) {
      w = int(Rd16(e));
      h = int(Rd16(e + 2)) / 2;
      bits = int(Rd16(e + 6));
    } else {
      // A size byte cannot hold 256, which is stored as 0.
      w = e[0] ? e[0] : 256;
      h = e[1] ? e[1] : 256;
      bits = int(Rd16(e + 6));
    }
    int dist = std::abs(w - want) + std::abs(h - want);
    // For a wanted 32, both 16 x 16 and 48 x 48 are 32 away; the deeper one wins, and on a full
    // tie the earlier entry stays.
    if (best < 0 || dist < bestDist || (dist == bestDist && bits > bestBits)) {
      best = int(Rd16(e + 12));
      bestDist = dist;
      bestBits = bits;
    }
  }
  return best;
}

} // namespace

HICON LoadShared(HINSTANCE module, LPCSTR name, bool cursor) {
  if (!name) return nullptr;
  HMODULE owner = module ? module : GetModuleHandleA(nullptr);
  CacheKey key{uintptr_t(owner), cursor, NameKey(name)};
  auto &cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) {
    if (Icon *i = Get(it->second)) {
      (void)i;
      return it->second;
    }
    cache.erase(it); // its module was freed
  }
  HRSRC group = FindResourceA(owner, name, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON);
  if (!group) return nullptr;
  DWORD size = 0;
  const unsigned char *dir = Data(owner, group, size);
  int id = BestImage(dir, size, cursor, cursor ? kCursorSize : kIconSize);
  if (id < 0) return nullptr;
  HRSRC image = FindResourceA(owner, MAKEINTRESOURCEA(id), cursor ? RT_CURSOR : RT_ICON);
  if (!image) return nullptr;
  const unsigned char *bits = Data(owner, image, size);
  Icon icon;
  if (cursor) {
    // A cursor resource puts two 16-bit hotspot values before the image header.
    if (!bits || size < 4 || !ParseDib(bits + 4, size - 4, icon)) return nullptr;
    icon.hotspot = {LONG(Rd16(bits)), LONG(Rd16(bits + 2))};
    icon.isIcon = false;
  } else {
    if (!ParseDib(bits, size, icon)) return nullptr;
    icon.hotspot = {icon.width / 2, icon.height / 2};
  }
  icon.shared = true;
  icon.module = owner;
  HICON h = Add(std::move(icon));
  cache[key] = h;
  return h;
}

} // namespace w32::icon

extern "C" HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
  if (!hInstance) return IS_INTRESOURCE(lpIconName) ? w32::icon::StockIcon(WORD(uintptr_t(lpIconName))) : nullptr;
  return w32::icon::LoadShared(hInstance, lpIconName, false);
}
