// GetSystemMenu: each window with WS_SYSMENU gets its own copy of the standard window menu.
#include "user/menu_items.h"
#include "user/menu_system.h"

#include <unordered_map>
#include <vector>

namespace w32::menu {

namespace {

std::unordered_map<HWND, HMENU> &Copies() {
  static std::unordered_map<HWND, HMENU> map;
  return map;
}

// Menus of windows that are gone are freed on the next look-up.
void DropDead() {
  std::vector<HWND> dead;
  for (auto &[w, m] : Copies())
    if (!IsWindow(w)) dead.push_back(w);
  for (HWND w : dead) {
    DestroyMenu(Copies()[w]);
    Copies().erase(w);
  }
}

HMENU MakeStandard() {
  HMENU m = CreatePopupMenu();
  AppendMenuA(m, MF_STRING, SC_RESTORE, "&Restore");
  AppendMenuA(m, MF_STRING, SC_MOVE, "&Move");
  AppendMenuA(m, MF_STRING, SC_SIZE, "&Size");
  AppendMenuA(m, MF_STRING, SC_MINIMIZE, "Mi&nimize");
  AppendMenuA(m, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
  if (Menu *menu = FromHandle(m)) menu->items.back().flags |= MFS_DEFAULT; // drawn bold
  return m;
}

} // namespace

void UpdateSystemMenuStates(HWND hwnd, HMENU menu) {
  DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  bool minimized = style & WS_MINIMIZE, maximized = style & WS_MAXIMIZE;
  auto set = [&](UINT id, bool on) { EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
  set(SC_RESTORE, minimized || maximized);
  set(SC_MOVE, !maximized);
  set(SC_SIZE, (style & WS_THICKFRAME) && !minimized && !maximized);
  set(SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !minimized);
  set(SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !maximized);
  set(SC_CLOSE, true);
}

} // namespace w32::menu

using namespace w32;

extern "C" {

// FALSE: the window's own copy, made on first use (NULL for a window without WS_SYSMENU), its
// items all enabled until the menu opens and greys what does not apply (Close is the default);
// TRUE: drops the copy, so that the next call starts from the standard menu again.
HMENU WINAPI GetSystemMenu(HWND hWnd, BOOL bRevert) {
  menu::DropDead();
  if (!IsWindow(hWnd)) return nullptr;
  auto it = menu::Copies().find(hWnd);
  if (bRevert) {
    if (it != menu::Copies().end()) {
      DestroyMenu(it->second);
      menu::Copies().erase(it);
    }
    return nullptr;
  }
  if (it != menu::Copies().end()) return it->second;
  DWORD style = DWORD(GetWindowLongA(hWnd, GWL_STYLE));
  if (!(style & WS_SYSMENU) || (style & WS_CHILD)) return nullptr;
  HMENU m = menu::MakeStandard();
  menu::Copies()[hWnd] = m;
  return m;
}

} // extern "C"
