// Menu objects: creation, items and queries.
#include "user/menu_items.h"
#include "w32/handle_table.h"
#include "win32/user_controls.h"

#include <cctype>
#include <cstring>

namespace w32::menu {

namespace {
HandleTable<Menu> &Table() {
  static HandleTable<Menu> table(HandleTag::Menu);
  return table;
}

// The index of an item by command id or by position; -1 when there is none.
int Find(Menu *m, UINT item, UINT flags) {
  if (!m) return -1;
  if (flags & MF_BYPOSITION) return item < m->items.size() ? int(item) : -1;
  for (size_t i = 0; i < m->items.size(); ++i)
    if (!(m->items[i].flags & (MF_POPUP | MF_SEPARATOR)) && m->items[i].id == item) return int(i);
  return -1;
}
} // namespace

Menu *FromHandle(HMENU h) { return Table().Get(h); }
HMENU Create() { return ToHandle<HMENU>(Table().Add(std::make_unique<Menu>())); }
bool Destroy(HMENU h) { return Table().Remove(h); }

char AccessKey(const std::string &text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return char(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

} // namespace w32::menu

using namespace w32;

extern "C" {

HMENU WINAPI CreateMenu(void) { return menu::Create(); }
HMENU WINAPI CreatePopupMenu(void) { return menu::Create(); }

// Destroys the menu and, as the real one does, the submenus it holds.
BOOL WINAPI DestroyMenu(HMENU hMenu) {
  menu::Menu *m = menu::FromHandle(hMenu);
  if (!m) return FALSE;
  std::vector<HMENU> subs;
  for (auto &it : m->items)
    if (it.flags & MF_POPUP) subs.push_back(reinterpret_cast<HMENU>(it.id));
  menu::Destroy(hMenu);
  for (HMENU s : subs) DestroyMenu(s);
  return TRUE;
}

BOOL WINAPI IsMenu(HMENU hMenu) { return menu::FromHandle(hMenu) != nullptr; }

// A separator can never be chosen: it reads MF_SEPARATOR | MF_GRAYED | MF_DISABLED.
BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
  menu::Menu *m = menu::FromHandle(hMenu);
  if (!m) return FALSE;
  menu::Item it;
  it.flags = uFlags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP);
  it.id = uIDNewItem;
  if (uFlags & MF_SEPARATOR)
    it.flags |= MF_GRAYED | MF_DISABLED;
  else
    it.text = lpNewItem ? lpNewItem : "";
  if ((it.flags & MF_POPUP) && !menu::FromHandle(reinterpret_cast<HMENU>(uIDNewItem))) return FALSE;
  m->items.push_back(std::move(it));
  return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
  menu::Menu *m = menu::FromHandle(hMenu);
  int i = menu::Find(m, uPosition, uFlags);
  if (i < 0) return FALSE;
  menu::Item it = m->items[size_t(i)];
  m->items.erase(m->items.begin() + i);
  if (it.flags & MF_POPUP) DestroyMenu(reinterpret_cast<HMENU>(it.id));
  return TRUE;
}

// Returns the previous state (MF_ENABLED, MF_GRAYED or MF_DISABLED), or -1 for no such item.
BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
  menu::Menu *m = menu::FromHandle(hMenu);
  int i = menu::Find(m, uIDEnableItem, uEnable);
  if (i < 0) return -1;
  UINT &f = m->items[size_t(i)].flags;
  UINT old = f & (MF_GRAYED | MF_DISABLED);
  f = (f & ~UINT(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
  return BOOL(old);
}

int WINAPI GetMenuItemCount(HMENU hMenu) {
  menu::Menu *m = menu::FromHandle(hMenu);
  return m ? int(m->items.size()) : -1;
}

// The command id at a position; 0 for a separator, -1 for a submenu or no such item.
UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos) {
  menu::Menu *m = menu::FromHandle(hMenu);
  if (!m || nPos < 0 || size_t(nPos) >= m->items.size()) return UINT(-1);
  const menu::Item &it = m->items[size_t(nPos)];
  if (it.flags & MF_POPUP) return UINT(-1);
  if (it.flags & MF_SEPARATOR) return 0;
  return UINT(it.id);
}

// MF_HILITE marks the item highlighted in an open menu, MFS_DEFAULT the default item.
UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
  menu::Menu *m = menu::FromHandle(hMenu);
  int i = menu::Find(m, uId, uFlags);
  if (i < 0) return UINT(-1);
  return m->items[size_t(i)].flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MFS_DEFAULT);
}

// Copies at most cchMax - 1 characters and a terminator and returns the number copied; with no
// buffer, the text's length.
int WINAPI GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags) {
  menu::Menu *m = menu::FromHandle(hMenu);
  int i = menu::Find(m, uIDItem, flags);
  if (i < 0) {
    if (lpString && cchMax > 0) lpString[0] = 0;
    return 0;
  }
  const std::string &t = m->items[size_t(i)].text;
  if (!lpString || cchMax <= 0) return int(t.size());
  size_t n = std::min(t.size(), size_t(cchMax - 1));
  std::memcpy(lpString, t.data(), n);
  lpString[n] = 0;
  return int(n);
}

} // extern "C"
