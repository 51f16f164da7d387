// CMenu: a wrapper of a menu handle.
#ifndef KOLVANE_AFX_MENU_H
#define KOLVANE_AFX_MENU_H

#include "base.h"

class CMenu : public CObject {
  DECLARE_DYNAMIC(CMenu)

public:
  HMENU m_hMenu;

  CMenu();
  virtual ~CMenu();  // destroys the menu it holds

  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }

  static CMenu *PASCAL FromHandle(HMENU hMenu);  // NULL for NULL
  BOOL Attach(HMENU hMenu);
  HMENU Detach();
  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  BOOL DestroyMenu();

  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  UINT GetMenuItemCount() const;
  UINT GetMenuItemID(int nPos) const;
  UINT GetMenuState(UINT nID, UINT nFlags) const;
  int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, class CWnd *pWnd, LPCRECT lpRect = NULL);
};

#endif
