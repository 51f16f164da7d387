// Modal dialogs: DialogBoxParamA and DialogBoxIndirectParamA run the dialog in a loop of their
// own with the owner disabled.
#include "user/dialog_state.h"

namespace w32::dlg {

// The usual message loop with an end flag; the dialog keys go through IsDialogMessageA. A
// WM_QUIT ends the loop and is posted again for the loop outside.
INT_PTR RunModal(HWND dialog) {
  DialogState *s = StateOf(dialog);
  if (!s) return -1;
  HWND owner = s->owner;
  bool disabled = false;
  // Shown first: its activation makes the owner keep its focus for later, which disabling the
  // owner would otherwise take away.
  if (!s->ended) {
    if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);
    if ((s = StateOf(dialog)) && s->focusSave && IsWindow(s->focusSave) && GetFocus() != s->focusSave)
      SetFocusTo(dialog, s->focusSave);
    UpdateWindow(dialog);
  }
  if (!(s = StateOf(dialog))) return -1;
  if (owner && IsWindowEnabled(owner)) {
    EnableWindow(owner, FALSE);
    disabled = s->disabledOwner = true;
  }
  MSG msg;
  while ((s = StateOf(dialog)) && !s->ended) {
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(int(msg.wParam));
      break;
    }
    if (got == -1) break;
    if (!IsDialogMessageA(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  INT_PTR result = (s = StateOf(dialog)) && s->ended ? s->result : -1;
  if (disabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  if (owner && IsWindow(owner) && IsWindowVisible(owner) && GetActiveWindow() != owner) SetActiveWindow(owner);
  return result;
}

} // namespace w32::dlg

using namespace w32;

extern "C" {

// -1 when the dialog cannot be created; otherwise the value given to EndDialog.
INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA hDialogTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  HWND d = dlg::CreateFromTemplate(hInstance, hDialogTemplate, SIZE_MAX, hWndParent, lpDialogFunc, dwInitParam, true);
  return d ? dlg::RunModal(d) : -1;
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
  const void *data;
  size_t size;
  if (!dlg::FindTemplate(hInstance, lpTemplateName, data, size)) return -1;
  HWND d = dlg::CreateFromTemplate(hInstance, data, size, hWndParent, lpDialogFunc, dwInitParam, true);
  return d ? dlg::RunModal(d) : -1;
}

} // extern "C"
