// The dialog keys (IsDialogMessageA): Tab and Shift+Tab between tab stops (through WM_NEXTDLGCTL),
// arrows within a group, Enter to the default button, Escape to Cancel, asked of each control by
// WM_GETDLGCODE.
#include "user/dialog_state.h"

#include <vector>

namespace w32::dlg {

namespace {

// By the control's own styles, so that a dialog still hidden (before WM_INITDIALOG) has tab stops.
bool Usable(HWND c) {
  DWORD style = DWORD(GetWindowLongA(c, GWL_STYLE));
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}
DWORD StyleOf(HWND c) { return DWORD(GetWindowLongA(c, GWL_STYLE)); }

std::vector<HWND> Children(HWND dialog) {
  std::vector<HWND> v;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) v.push_back(c);
  return v;
}

// The child of the dialog that holds `w` (w itself or one of its ancestors).
HWND DirectChild(HWND dialog, HWND w) {
  while (w && GetParent(w) != dialog) w = GetParent(w);
  return w;
}

// The next (or previous) usable control of the same group, wrapping round within the group; a
// group starts at a WS_GROUP control or at the first control.
HWND NextInGroup(HWND dialog, HWND from, bool previous) {
  std::vector<HWND> all = Children(dialog);
  int n = int(all.size()), at = -1;
  for (int i = 0; i < n; ++i)
    if (all[size_t(i)] == from) at = i;
  if (at < 0) return nullptr;
  int start = at;
  while (start > 0 && !(StyleOf(all[size_t(start)]) & WS_GROUP)) --start;
  int end = at + 1;
  while (end < n && !(StyleOf(all[size_t(end)]) & WS_GROUP)) ++end;
  int len = end - start;
  for (int k = 1; k < len; ++k) {
    int i = start + ((at - start) + (previous ? len - k : k)) % len;
    if (Usable(all[size_t(i)])) return all[size_t(i)];
  }
  return from;
}

void Dispatch(const MSG *m) {
  TranslateMessage(m);
  DispatchMessageA(m);
}

// Enter clicks the focused push button, else the default button (DM_GETDEFID, IDOK without one);
// the focused control is asked first what it is.
void PressEnter(HWND dialog, HWND focus) {
  int id = IDOK;
  HWND button = nullptr;
  LRESULT code = focus ? SendMessageA(focus, WM_GETDLGCODE, 0, 0) : 0;
  if (focus && IsWindow(focus) && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
    button = focus;
    id = GetDlgCtrlID(focus);
  } else {
    LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
    button = GetDlgItem(dialog, id);
  }
  if (button && !IsWindowEnabled(button)) {
    MessageBeep(0);
    return;
  }
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(button));
}

} // namespace

} // namespace w32::dlg

using namespace w32;

extern "C" {

// Tab stops are the visible, enabled WS_TABSTOP children in z order (template order), wrapping
// round; NULL when there is none.
HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
  std::vector<HWND> all = dlg::Children(hDlg);
  int n = int(all.size());
  if (n == 0) return nullptr;
  HWND from = hCtl ? dlg::DirectChild(hDlg, hCtl) : nullptr;
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (all[size_t(i)] == from) at = i;
  if (at < 0) at = bPrevious ? 0 : n - 1; // start before the first (after the last) control
  for (int k = 1; k <= n; ++k) {
    int i = (at + (bPrevious ? n - k : k)) % n;
    HWND c = all[size_t(i)];
    if ((dlg::StyleOf(c) & WS_TABSTOP) && dlg::Usable(c)) return c;
  }
  return nullptr;
}

BOOL WINAPI IsDialogMessageA(HWND hDlg, struct tagMSG *lpMsg) {
  if (!hDlg || !lpMsg || !IsWindow(hDlg)) return FALSE;
  MSG *m = lpMsg;
  if (m->hwnd != hDlg && !IsChild(hDlg, m->hwnd)) return FALSE;
  if (m->message != WM_KEYDOWN && m->message != WM_CHAR) {
    dlg::Dispatch(m);
    return TRUE;
  }
  HWND focus = GetFocus();
  if (!focus || (focus != hDlg && !IsChild(hDlg, focus))) focus = m->hwnd;
  LRESULT code = SendMessageA(m->hwnd, WM_GETDLGCODE, m->wParam, LPARAM(m));
  if (code & DLGC_WANTALLKEYS) {
    dlg::Dispatch(m);
    return TRUE;
  }
  if (m->message == WM_CHAR) {
    // The characters of the dialog keys are spent; others go to the control.
    bool dialogChar = m->wParam == '\t' || m->wParam == '\r' || m->wParam == 0x1B;
    if (!dialogChar || (code & DLGC_WANTCHARS)) dlg::Dispatch(m);
    return TRUE;
  }
  switch (m->wParam) {
  case VK_TAB:
    if (code & DLGC_WANTTAB) break;
    SendMessageA(hDlg, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, 0);
    return TRUE;
  case VK_LEFT:
  case VK_UP:
  case VK_RIGHT:
  case VK_DOWN:
    if (code & DLGC_WANTARROWS) break;
    if (HWND c = dlg::DirectChild(hDlg, focus)) {
      HWND next = dlg::NextInGroup(hDlg, c, m->wParam == VK_LEFT || m->wParam == VK_UP);
      if (next && next != c) dlg::SetFocusTo(hDlg, next);
    }
    return TRUE;
  case VK_RETURN: dlg::PressEnter(hDlg, focus == hDlg ? nullptr : focus); return TRUE;
  case VK_ESCAPE: {
    HWND cancel = GetDlgItem(hDlg, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
      MessageBeep(0);
      return TRUE;
    }
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(cancel));
    return TRUE;
  }
  default: break;
  }
  dlg::Dispatch(m);
  return TRUE;
}

} // extern "C"
