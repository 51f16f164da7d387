// CMenu: a wrapper of a menu handle.
#ifndef KOLVANE_AFX_MENU_H
#define KOLVANE_AFX_MENU_H

#include "base.h"

class CMenu : public CObject {
  DECLARE_DYNAMIC(CMenu)

public:
  HMENU m_hMenu;

  CMenu();
  virtual ~CMenu(); // destroys the menu it holds

  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }

  static CMenu *PASCAL FromHandle(HMENU hMenu); // NULL for NULL
  BOOL Attach(HMENU hMenu);
  HMENU Detach();
  BOOL DestroyMenu();

  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
};

#endif
