// Building a dialog from its template: the dialog font and base units, the window placed and
// sized in dialog units, the controls in template order, then WM_INITDIALOG.
#include "user/dialog_state.h"
#include "user/dialog_template.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <memory>

namespace w32::dlg {

// Handed from CreateFromTemplate to DefDlgProcA's WM_NCCREATE, so that the dialog manager's own
// handling has the dialog's state from the window's first message on.
struct PendingDialog {
  std::unique_ptr<DialogState> state;
};
PendingDialog *g_pending = nullptr;

void AdoptState(HWND hwnd, std::unique_ptr<DialogState> state); // dialog_proc.cpp

void TakePending(HWND hwnd) {
  if (!g_pending || !g_pending->state) return;
  AdoptState(hwnd, std::move(g_pending->state));
}

HWND TopLevelOf(HWND hwnd) {
  while (hwnd && (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) hwnd = GetParent(hwnd);
  return hwnd;
}

namespace {

HFONT CreateDialogFont(const DialogTemplate &t) {
  LOGFONTA lf{};
  HDC dc = GetDC(nullptr);
  lf.lfHeight = -MulDiv(t.pointSize, GetDeviceCaps(dc, LOGPIXELSY), 72);
  ReleaseDC(nullptr, dc);
  lf.lfWeight = t.weight;
  lf.lfItalic = t.italic;
  lf.lfCharSet = t.charset;
  std::strncpy(lf.lfFaceName, t.face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

// Placement: the dialog's client area goes to the template position (`frame` is the window
// rectangle around a client area at 0, 0). A child dialog's counts from its parent's client area.
// A top-level one's counts from its owner's client area, or from the screen with DS_ABSALIGN or
// without an owner; DS_CENTER centres it in the work area instead and DS_CENTERMOUSE on the
// pointer; it is then kept inside the work area where it fits.
POINT Place(const DialogTemplate &t, HWND owner, int x, int y, const RECT &frame) {
  POINT p{x + frame.left, y + frame.top};
  if (t.style & WS_CHILD) return p;
  int w = frame.right - frame.left, h = frame.bottom - frame.top;
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  if (t.style & DS_CENTER) {
    p.x = work.left + (work.right - work.left - w) / 2;
    p.y = work.top + (work.bottom - work.top - h) / 2;
  } else if (t.style & DS_CENTERMOUSE) {
    GetCursorPos(&p);
    p.x -= w / 2;
    p.y -= h / 2;
  } else if (owner && !(t.style & DS_ABSALIGN)) {
    ClientToScreen(owner, &p);
  }
  if (p.x + w > work.right) p.x = work.right - w;
  if (p.y + h > work.bottom) p.y = work.bottom - h;
  if (p.x < work.left) p.x = work.left;
  if (p.y < work.top) p.y = work.top;
  return p;
}

bool CreateControl(HWND dialog, HINSTANCE inst, const ItemTemplate &it, const DialogState &s) {
  int x = MulDiv(it.x, s.baseX, 4), y = MulDiv(it.y, s.baseY, 8);
  int w = MulDiv(it.cx, s.baseX, 4), h = MulDiv(it.cy, s.baseY, 8);
  const char *text = it.title.isOrdinal ? "" : it.title.text.c_str();
  LPVOID extra = it.creationData.empty() ? nullptr : const_cast<BYTE *>(it.creationData.data());
  // Controls do not tell the dialog of their creation and destruction.
  HWND ctl = CreateWindowExA(it.exStyle | WS_EX_NOPARENTNOTIFY, it.className.c_str(), text,
                             (it.style | WS_CHILD) & ~DWORD(WS_POPUP), x, y, w, h, dialog,
                             reinterpret_cast<HMENU>(intptr_t(int(it.id))), inst, extra);
  if (!ctl) return false;
  if (s.font) SendMessageA(ctl, WM_SETFONT, WPARAM(s.font), FALSE); // else they draw in the system font
  // An icon static names its icon resource by ordinal; it takes the icon's size. Without an
  // instance the resources are the program's own (NULL would mean the stock icons).
  HINSTANCE res = inst ? inst : GetModuleHandleA(nullptr);
  if (it.title.isOrdinal && it.className == "Static" && (it.style & SS_TYPEMASK) == SS_ICON)
    if (HICON icon = LoadIconA(res, MAKEINTRESOURCEA(it.title.ordinal)))
      SendMessageA(ctl, STM_SETICON, WPARAM(icon), 0);
  return true;
}

HWND FirstDefaultButton(HWND dialog) {
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (SendMessageA(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) return c;
  return nullptr;
}

} // namespace

HWND CreateFromTemplate(HINSTANCE inst, const void *data, size_t size, HWND owner, DLGPROC proc, LPARAM param,
                        bool modal) {
  DialogTemplate t;
  if (!ParseDialogTemplate(data, size, t)) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  if (!(t.style & WS_CHILD)) owner = TopLevelOf(owner);
  auto state = std::make_unique<DialogState>();
  state->modal = modal;
  state->owner = owner;
  // Without DS_SETFONT the dialog and its controls have no font (WM_GETFONT answers NULL) and its
  // units are the system font's; a template font that cannot be made falls back to that font.
  if (t.hasFont) {
    state->font = CreateDialogFont(t);
    state->ownsFont = state->font != nullptr;
    if (!state->font) state->font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  }
  BaseUnitsOf(state->font ? state->font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), state->baseX, state->baseY);

  // Every dialog has the three-dimensional look, and its controls take part in its keys.
  DWORD style = (t.style | DS_3DLOOK) & ~DWORD(WS_VISIBLE);
  DWORD exStyle = t.exStyle | WS_EX_CONTROLPARENT | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
  RECT r{0, 0, MulDiv(t.cx, state->baseX, 4), MulDiv(t.cy, state->baseY, 8)};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  int w = r.right - r.left, h = r.bottom - r.top;
  POINT at = Place(t, owner, MulDiv(t.x, state->baseX, 4), MulDiv(t.y, state->baseY, 8), r);

  DialogState *s = state.get();
  HFONT font = s->font;
  bool ownsFont = s->ownsFont;
  PendingDialog pending{std::move(state)};
  PendingDialog *outer = g_pending;
  g_pending = &pending;
  std::string cls = t.windowClass.isOrdinal || t.windowClass.text.empty() ? "#32770" : t.windowClass.text;
  HWND hwnd = CreateWindowExA(exStyle, cls.c_str(), t.caption.c_str(), style, at.x, at.y, w, h, owner, nullptr, inst,
                              reinterpret_cast<LPVOID>(param));
  g_pending = outer;
  bool adopted = !pending.state;
  if (!hwnd || !adopted) {
    if (hwnd) DestroyWindow(hwnd);
    if (!adopted && ownsFont) DeleteObject(font); // else it went with the window
    return nullptr;
  }
  // The dialog procedure comes in once the window is made: its first message is WM_SETFONT, or
  // WM_INITDIALOG without a template font.
  SetWindowLongPtrA(hwnd, DWLP_DLGPROC, LONG_PTR(proc));
  if (t.hasFont) SendMessageA(hwnd, WM_SETFONT, WPARAM(font), FALSE);
  for (const ItemTemplate &it : t.items) {
    if (!CreateControl(hwnd, inst, it, *s)) {
      DestroyWindow(hwnd);
      SetLastError(ERROR_INVALID_DATA);
      return nullptr;
    }
  }
  s->look = FirstDefaultButton(hwnd);
  s->defId = s->look ? GetDlgCtrlID(s->look) : 0;

  // WM_INITDIALOG names the first tab stop; TRUE gives it the focus, FALSE means the procedure
  // chose the focus itself.
  HWND first = FirstTabStop(hwnd);
  LRESULT init = SendMessageA(hwnd, WM_INITDIALOG, WPARAM(first), param);
  if (!IsWindow(hwnd)) return nullptr;
  s = StateOf(hwnd);
  if (init) {
    // The focus activates the dialog, also while it is hidden; the default look stays where the
    // template put it, also when the first tab stop is a push button.
    if (first && !s->ended) SetFocus(first);
    if (!IsWindow(hwnd)) return nullptr;
    s = StateOf(hwnd);
    s->focusSave = first;
  } else if (HWND f = GetFocus(); f && IsChild(hwnd, f)) {
    s->focusSave = f;
  }
  if (!s->ended && (t.style & WS_VISIBLE)) {
    ShowWindow(hwnd, SW_SHOWNORMAL);
    if (s->focusSave && IsWindow(s->focusSave) && GetFocus() != s->focusSave) SetFocus(s->focusSave);
    UpdateWindow(hwnd);
  }
  return hwnd;
}

bool FindTemplate(HINSTANCE inst, LPCSTR name, const void *&data, size_t &size) {
  HRSRC res = FindResourceA(inst, name, RT_DIALOG);
  if (!res) return false;
  HGLOBAL g = LoadResource(inst, res);
  data = g ? LockResource(g) : nullptr;
  size = SizeofResource(inst, res);
  return data != nullptr;
}

} // namespace w32::dlg

using namespace w32;

extern "C" {

HWND WINAPI CreateDialogIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA lpTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  // The caller's template carries no size: read it as far as its own fields reach.
  return dlg::CreateFromTemplate(hInstance, lpTemplate, SIZE_MAX, hWndParent, lpDialogFunc, dwInitParam, false);
}

HWND WINAPI CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
  const void *data;
  size_t size;
  if (!dlg::FindTemplate(hInstance, lpTemplateName, data, size)) return nullptr;
  return dlg::CreateFromTemplate(hInstance, data, size, hWndParent, lpDialogFunc, dwInitParam, false);
}

} // extern "C"
