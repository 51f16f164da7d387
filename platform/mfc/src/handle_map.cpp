// The handle maps of windows, device contexts, menus and GDI objects, and their idle cleanup.
#include "handle_map.h"

#include <vector>

namespace afx {

namespace {
// Holds one map per handle kind, built on first call, and a list of cleanup functions that each
// map joins from its constructor. AfxUnlockTempMaps runs that list once the lock count is back at
// zero, so nested locks keep temporary wrappers alive.
std::vector<std::function<void()>> &TempDeleters() {
  static std::vector<std::function<void()>> deleters;
  return deleters;
}
int g_nTempMapLock = 0;
} // namespace

void TempMapRegistry::Add(std::function<void()> fnDeleteTemps) { TempDeleters().push_back(std::move(fnDeleteTemps)); }

void TempMapRegistry::DeleteAllTemps() {
  for (auto &fn : TempDeleters()) fn();
}

HandleMap<CWnd, HWND> &WndMap() {
  static HandleMap<CWnd, HWND> map([](CWnd *p, HWND h) { p->m_hWnd = h; });
  return map;
}

HandleMap<CDC, HDC> &DCMap() {
  static HandleMap<CDC, HDC> map([](CDC *p, HDC h) {
    // Both handles are set together, and both are cleared when DeleteTemps passes NULL.
    p->m_hDC = h;
    p->m_hAttribDC = h;
  });
  return map;
}

HandleMap<CMenu, HMENU> &MenuMap() {
  static HandleMap<CMenu, HMENU> map([](CMenu *p, HMENU h) { p->m_hMenu = h; });
  return map;
}

template <class T> HandleMap<T, HGDIOBJ> &GdiMap() {
  static HandleMap<T, HGDIOBJ> map([](T *p, HGDIOBJ h) { p->m_hObject = h; });
  return map;
}

// The template body is visible only here, so a new GDI wrapper class needs its own line or it will
// not link.
template HandleMap<CGdiObject, HGDIOBJ> &GdiMap<CGdiObject>();
template HandleMap<CPen, HGDIOBJ> &GdiMap<CPen>();
template HandleMap<CBrush, HGDIOBJ> &GdiMap<CBrush>();
template HandleMap<CFont, HGDIOBJ> &GdiMap<CFont>();
template HandleMap<CBitmap, HGDIOBJ> &GdiMap<CBitmap>();
template HandleMap<CRgn, HGDIOBJ> &GdiMap<CRgn>();

} // namespace afx

void AFXAPI AfxLockTempMaps() { ++afx::g_nTempMapLock; }

BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps) {
  if (afx::g_nTempMapLock > 0) --afx::g_nTempMapLock;
  // With two locks held, the first unlock leaves 1 and returns FALSE; the second reaches 0 and may
  // delete.
  if (afx::g_nTempMapLock != 0 || !bDeleteTemps) return FALSE;
  afx::TempMapRegistry::DeleteAllTemps();
  return TRUE;
}
