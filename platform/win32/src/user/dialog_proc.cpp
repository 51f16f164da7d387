// The dialog window class "#32770" and its default procedure DefDlgProcA, EndDialog, and the
// messages to dialog items.
#include "user/dialog_state.h"
#include "user/static_control.h"
#include "user/procedure_call.h"

#include <memory>
#include <unordered_map>

namespace w32::dlg {

void TakePending(HWND hwnd); // dialog_create.cpp

namespace {

std::unordered_map<HWND, std::unique_ptr<DialogState>> &States() {
  static std::unordered_map<HWND, std::unique_ptr<DialogState>> map;
  return map;
}

// By the control's own styles, so that a dialog still hidden (before WM_INITDIALOG) has tab stops.
bool Usable(HWND c) {
  DWORD style = DWORD(GetWindowLongA(c, GWL_STYLE));
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

LRESULT ColorDefault(HDC dc) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return LRESULT(GetSysColorBrush(COLOR_BTNFACE));
}

// Messages whose answer is the dialog procedure's return value itself, not DWLP_MSGRESULT.
bool ReturnsDirectly(UINT msg) {
  return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_INITDIALOG || msg == WM_QUERYDRAGICON;
}

} // namespace

void AdoptState(HWND hwnd, std::unique_ptr<DialogState> state) { States()[hwnd] = std::move(state); }

DialogState *StateOf(HWND dialog) {
  auto it = States().find(dialog);
  return it == States().end() ? nullptr : it->second.get();
}

HWND FirstTabStop(HWND dialog) { return GetNextDlgTabItem(dialog, nullptr, FALSE); }

namespace {

constexpr LRESULT kPushButton = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;

// Gives the default look to `button`, whose WM_GETDLGCODE answer is `code` (nothing when it is not
// a push button), and takes it from the button that had it; no other control is asked.
void MoveDefaultLook(HWND dialog, DialogState &s, HWND button, LRESULT code) {
  HWND had = s.look;
  s.look = nullptr;
  if (had && had != button && IsWindow(had) && IsChild(dialog, had) &&
      (SendMessageA(had, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
    SendMessageA(had, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  if (!button || !IsWindow(button) || !(code & kPushButton)) return;
  if (code & DLGC_UNDEFPUSHBUTTON) SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  s.look = button;
}

// The dialog's default button, given the look.
void LookToDefault(HWND dialog, DialogState &s) {
  HWND def = s.defId ? GetDlgItem(dialog, s.defId) : nullptr;
  MoveDefaultLook(dialog, s, def, def ? SendMessageA(def, WM_GETDLGCODE, 0, 0) : 0);
}

} // namespace

// Focus to a push button makes it look default; focus elsewhere gives the look back to the
// dialog's default button. The control that gets the focus is asked what it is.
void SetFocusTo(HWND dialog, HWND control) {
  if (!control) return;
  SetFocus(control);
  DialogState *s = StateOf(dialog);
  if (!s || !IsWindow(control)) return;
  LRESULT code = SendMessageA(control, WM_GETDLGCODE, 0, 0);
  if (code & kPushButton)
    MoveDefaultLook(dialog, *s, control, code);
  else
    LookToDefault(dialog, *s);
}

namespace {

// The focus given back on activation leaves the default look where it is, also on a push button
// that lacks it; only the dialog keys and WM_NEXTDLGCTL move the look with the focus.
void RestoreFocus(HWND hwnd, DialogState &s) {
  HWND f = s.focusSave;
  if (!f || !IsWindow(f) || !IsChild(hwnd, f) || !Usable(f)) f = FirstTabStop(hwnd);
  if (f) SetFocus(f);
}

LRESULT DefaultHandling(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, DialogState *s) {
  switch (msg) {
  // Closing the window (the close box, SC_CLOSE, Alt+F4) stands for the Cancel button, unless that
  // is disabled: its command is posted, so it comes after WM_CLOSE has returned.
  case WM_CLOSE: {
    HWND cancel = GetDlgItem(hwnd, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
      MessageBeep(0);
      return 0;
    }
    PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(cancel));
    return 0;
  }
  case WM_COMMAND:
    // Without a dialog procedure OK and Cancel end the dialog; with one, that is its choice.
    if (!GetWindowLongPtrA(hwnd, DWLP_DLGPROC) && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) &&
        HIWORD(wp) == BN_CLICKED)
      EndDialog(hwnd, LOWORD(wp));
    return 0;
  case WM_CTLCOLORMSGBOX:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLORDLG:
  case WM_CTLCOLORSCROLLBAR:
  case WM_CTLCOLORSTATIC: return ColorDefault(reinterpret_cast<HDC>(wp));
  case WM_ERASEBKGND: {
    HDC dc = reinterpret_cast<HDC>(wp);
    HBRUSH b = reinterpret_cast<HBRUSH>(SendMessageA(hwnd, WM_CTLCOLORDLG, wp, LPARAM(hwnd)));
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(dc, &rc, b ? b : GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  case WM_GETFONT: return s ? LRESULT(s->font) : 0;
  case WM_SETFONT:
    return 0; // the dialog font is fixed by the template
  // Activation gives the focus back to the control that had it.
  case WM_ACTIVATE:
    if (!s) break;
    if (LOWORD(wp) == WA_INACTIVE) {
      HWND f = GetFocus();
      if (f && IsChild(hwnd, f)) s->focusSave = f;
    } else {
      RestoreFocus(hwnd, *s);
    }
    return 0;
  case WM_SETFOCUS:
    if (s && !s->ended) RestoreFocus(hwnd, *s); // an ended dialog holds the focus itself
    return 0;
  // The control to get the focus is asked first: an edit control's text is selected as it comes.
  case WM_NEXTDLGCTL: {
    HWND target = LOWORD(lp) ? reinterpret_cast<HWND>(wp) : GetNextDlgTabItem(hwnd, GetFocus(), wp != 0);
    if (!target || !IsWindow(target)) return 0;
    if (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(target, EM_SETSEL, 0, -1);
    SetFocusTo(hwnd, target);
    return 0;
  }
  case DM_GETDEFID:
    if (s && s->defId) return MAKELRESULT(s->defId, DC_HASDEFID);
    return 0;
  // The new default button takes the default look at once, also from a focused push button.
  case DM_SETDEFID:
    if (s) {
      s->defId = int(wp);
      LookToDefault(hwnd, *s);
    }
    return TRUE;
  case WM_NCDESTROY: {
    LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
    auto it = States().find(hwnd);
    if (it != States().end()) {
      if (it->second->ownsFont) DeleteObject(it->second->font);
      States().erase(it);
    }
    return r;
  }
  default: break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

} // namespace

} // namespace w32::dlg

using namespace w32;

extern "C" {

// Calls the dialog procedure first; what it handles (TRUE) is answered with DWLP_MSGRESULT, or
// with its own return value for the colour queries, WM_INITDIALOG and WM_QUERYDRAGICON.
LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (Msg == WM_NCCREATE) dlg::TakePending(hDlg);
  if (auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(hDlg, DWLP_DLGPROC))) {
    SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, 0);
    INT_PTR r = user::CallProcedure(proc, hDlg, Msg, wParam, lParam);
    if (r) {
      if (dlg::ReturnsDirectly(Msg)) return r;
      return IsWindow(hDlg) ? GetWindowLongPtrA(hDlg, DWLP_MSGRESULT) : 0;
    }
    if (!IsWindow(hDlg)) return 0;
    if (Msg == WM_INITDIALOG) return 0;
  }
  return dlg::DefaultHandling(hDlg, Msg, wParam, lParam, dlg::StateOf(hDlg));
}

// Sets the result and the end flag, enables the owner, takes the focus from the dialog's control
// to the dialog itself, hides it without activating anything and then activates the owner; a
// modal loop then ends and destroys it. For a dialog not run by DialogBox that is all, so a
// framework's own loop may use it too.
BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
  dlg::DialogState *s = dlg::StateOf(hDlg);
  if (!s) return FALSE;
  s->ended = true;
  s->result = nResult;
  HWND owner = GetWindow(hDlg, GW_OWNER);
  if (owner) EnableWindow(owner, TRUE); // also one the dialog's own framework disabled
  if (HWND f = GetFocus(); f && IsChild(hDlg, f)) SetFocus(hDlg);
  SetWindowPos(hDlg, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  if (owner && IsWindow(owner) && IsWindowVisible(owner) && GetActiveWindow() == hDlg) SetActiveWindow(owner);
  return TRUE;
}

LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam) {
  HWND c = GetDlgItem(hDlg, nIDDlgItem);
  return c ? SendMessageA(c, Msg, wParam, lParam) : 0;
}

BOOL WINAPI SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString) {
  HWND c = GetDlgItem(hDlg, nIDDlgItem);
  return c ? SetWindowTextA(c, lpString) : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax) {
  HWND c = GetDlgItem(hDlg, nIDDlgItem);
  if (!c) {
    if (lpString && cchMax > 0) lpString[0] = 0;
    return 0;
  }
  int n = GetWindowTextA(c, lpString, cchMax);
  return UINT(n > 0 ? n : 0);
}

} // extern "C"

namespace w32::controls {

void RegisterDialogClass() {
  WNDCLASSA wc{};
  wc.style = CS_GLOBALCLASS | CS_SAVEBITS | CS_DBLCLKS;
  wc.lpfnWndProc = DefDlgProcA;
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = "#32770";
  RegisterClassA(&wc);
}

} // namespace w32::controls
