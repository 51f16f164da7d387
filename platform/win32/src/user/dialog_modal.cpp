// Modal dialogs: DialogBoxParamA and DialogBoxIndirectParamA run the dialog in a loop of their
// own with the owner disabled from before the dialog is made until it ends.
#include "user/dialog_state.h"

namespace w32::dlg {

// The usual message loop with an end flag; the dialog keys go through IsDialogMessageA. A
// WM_QUIT ends the loop and is posted again for the loop outside.
INT_PTR RunModal(HWND dialog) {
  DialogState *s = StateOf(dialog);
  if (!s) return -1;
  HWND owner = s->owner;
  bool disabled = s->disabledOwner;
  if (!s->ended) {
    // Usually active already: the dialog manager's focus on its first control activated it.
    if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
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

namespace {

// The owner is disabled (WM_CANCELMODE, WM_ENABLE) before the dialog is made, so that the
// dialog's activation finds it disabled; its focused control stays for its activation later.
INT_PTR Modal(HINSTANCE inst, const void *data, size_t size, HWND parent, DLGPROC proc, LPARAM param) {
  HWND owner = TopLevelOf(parent);
  bool disable = owner && IsWindowEnabled(owner);
  if (disable) EnableWindow(owner, FALSE);
  HWND d = CreateFromTemplate(inst, data, size, parent, proc, param, true);
  DialogState *s = d ? StateOf(d) : nullptr;
  if (!s) {
    if (disable && IsWindow(owner)) EnableWindow(owner, TRUE);
    return -1;
  }
  s->disabledOwner = disable;
  return RunModal(d);
}

} // namespace

} // namespace w32::dlg

using namespace w32;

extern "C" {

// -1 when the dialog cannot be created; otherwise the value given to EndDialog.
INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA hDialogTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  return dlg::Modal(hInstance, hDialogTemplate, SIZE_MAX, hWndParent, lpDialogFunc, dwInitParam);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
  const void *data;
  size_t size;
  if (!dlg::FindTemplate(hInstance, lpTemplateName, data, size)) return -1;
  return dlg::Modal(hInstance, data, size, hWndParent, lpDialogFunc, dwInitParam);
}

} // extern "C"
