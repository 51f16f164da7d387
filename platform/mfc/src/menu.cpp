// CMenu: a menu handle wrapper.
#include <afxwin.h>

#include "handle_map.h"

// Owns a menu handle through the permanent menu map: Attach registers it, Detach gives it up, and
// the destructor destroys whatever is still held.
IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::CMenu() : m_hMenu(NULL) {}

CMenu::~CMenu() { DestroyMenu(); }

CMenu *PASCAL CMenu::FromHandle(HMENU hMenu) { return afx::MenuMap().FromHandle(hMenu); }

BOOL CMenu::Attach(HMENU hMenu) {
  if (hMenu == NULL || m_hMenu != NULL) return FALSE;
  if (!afx::MenuMap().SetPermanent(hMenu, this)) return FALSE;
  m_hMenu = hMenu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU hMenu = m_hMenu;
  if (hMenu != NULL) afx::MenuMap().RemovePermanent(hMenu, this);
  m_hMenu = NULL;
  return hMenu;
}

BOOL CMenu::DestroyMenu() {
  if (m_hMenu == NULL) return FALSE;
  // Detaching first removes the map entry while the handle value still belongs to this menu.
  return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
