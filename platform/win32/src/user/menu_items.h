// Menu objects behind HMENU handles, shared by the menu functions and the pop-up.
#pragma once

#include "win32/types.h"

#include <string>
#include <vector>

namespace w32::menu {

struct Item {
  UINT flags = 0;   // MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MFS_DEFAULT, MF_HILITE
  UINT_PTR id = 0;  // command id, or the HMENU of a submenu with MF_POPUP
  std::string text; // with its '&' access-key markers and an optional "\t" accelerator part
};

struct Menu {
  std::vector<Item> items;
};

Menu *FromHandle(HMENU menu); // nullptr for a null, stale or non-menu handle
HMENU Create();
bool Destroy(HMENU menu); // the menu alone, not its submenus

// The access key of an item text: the character after a single '&', lower-cased; 0 for none.
char AccessKey(const std::string &text);

} // namespace w32::menu
