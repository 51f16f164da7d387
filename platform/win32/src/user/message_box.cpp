// MessageBoxA: a modal dialog built in memory by the platform, with the caption, the text (line
// feeds break lines, long lines wrap), the type's icon and buttons.
#include "user/dialog_state.h"
#include "w32/cp1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace w32::dlg {

namespace {

constexpr int kTextId = 0xFFFF; // the text static
constexpr int kIconId = 20;
constexpr int kMaxTextPx = 440; // longer lines wrap
constexpr WORD kPointSize = 8;
constexpr const char *kFace = "MS Sans Serif";

struct ButtonDef {
  int id;
  const char *text;
};

std::vector<ButtonDef> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
  case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
  case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
  case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
  case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
  case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
  default: return {{IDOK, "OK"}};
  }
}

LPCSTR IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
  case MB_ICONHAND: return IDI_HAND;
  case MB_ICONQUESTION: return IDI_QUESTION;
  case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
  case MB_ICONASTERISK: return IDI_ASTERISK;
  default: return nullptr;
  }
}

// Writes a classic DLGTEMPLATE (DWORD-aligned items, UTF-16 strings).
class TemplateWriter {
public:
  void Word(WORD w) {
    b_.push_back(BYTE(w));
    b_.push_back(BYTE(w >> 8));
  }
  void Dword(DWORD d) {
    Word(WORD(d));
    Word(WORD(d >> 16));
  }
  void Str(const std::string &s) {
    for (unsigned char c : s) Word(Unicode(c));
    Word(0);
  }
  void Align() {
    while (b_.size() % 4) b_.push_back(0);
  }
  void Item(DWORD style, int x, int y, int cx, int cy, int id, WORD atom, const std::string &text) {
    Align();
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Word(WORD(x)), Word(WORD(y)), Word(WORD(cx)), Word(WORD(cy)), Word(WORD(id));
    Word(0xFFFF), Word(atom);
    Str(text);
    Word(0);
  }
  std::vector<uint32_t> Finish() const {
    std::vector<uint32_t> words((b_.size() + 3) / 4, 0);
    std::memcpy(words.data(), b_.data(), b_.size());
    return words;
  }

private:
  static WORD Unicode(unsigned char c) { return WORD(Cp1252ToUnicode(c)); }
  std::vector<BYTE> b_;
};

struct BoxInfo {
  UINT type;
  HICON icon;
  bool hasCancel;
  int focusId; // the default button, or the first where MB_DEFBUTTONn names none
  int firstId;
};

INT_PTR CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
  case WM_INITDIALOG: {
    auto *info = reinterpret_cast<BoxInfo *>(lp);
    SetWindowLongPtrA(hwnd, DWLP_USER, lp);
    if (info->icon) SendDlgItemMessageA(hwnd, kIconId, STM_SETICON, WPARAM(info->icon), 0);
    if (info->focusId == info->firstId) return TRUE; // the first tab stop
    SetFocus(GetDlgItem(hwnd, info->focusId));
    return FALSE;
  }
  case WM_COMMAND: {
    auto *info = reinterpret_cast<BoxInfo *>(GetWindowLongPtrA(hwnd, DWLP_USER));
    int id = LOWORD(wp);
    if (HIWORD(wp) != BN_CLICKED || !info) return FALSE;
    // Escape and the close box mean Cancel; a box with only OK answers them with OK.
    if (id == IDCANCEL && !info->hasCancel) {
      if ((info->type & MB_TYPEMASK) != MB_OK) return TRUE;
      id = IDOK;
    }
    if (id != kTextId && id != kIconId) EndDialog(hwnd, id);
    return TRUE;
  }
  default: return FALSE;
  }
}

} // namespace

} // namespace w32::dlg

using namespace w32;

extern "C" {

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  std::string text = lpText ? lpText : "";
  std::string caption = lpCaption ? lpCaption : "Error";
  std::vector<dlg::ButtonDef> buttons = dlg::ButtonsOf(uType);
  LPCSTR iconName = dlg::IconOf(uType);
  HICON icon = iconName ? LoadIconA(nullptr, iconName) : nullptr;

  // Measure the text in the box's own font to lay the box out in its dialog units.
  LOGFONTA lf{};
  HDC dc = GetDC(nullptr);
  lf.lfHeight = -MulDiv(dlg::kPointSize, GetDeviceCaps(dc, LOGPIXELSY), 72);
  std::strncpy(lf.lfFaceName, dlg::kFace, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectA(&lf);
  int bx, by;
  dlg::BaseUnitsOf(font, bx, by);
  HGDIOBJ old = SelectObject(dc, font);
  RECT tr{0, 0, dlg::kMaxTextPx, 0};
  DrawTextA(dc, text.c_str(), int(text.size()), &tr, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  SIZE cap{0, 0}; // the caption fits too, beside the close box
  GetTextExtentPoint32A(dc, caption.c_str(), int(caption.size()), &cap);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  auto duX = [&](int px) { return (px * 4 + bx - 1) / bx; }; // pixels to dialog units, rounded up
  auto duY = [&](int px) { return (px * 8 + by - 1) / by; };

  const int margin = 7, gap = 4, btnW = 50, btnH = 14;
  int iconW = icon ? duX(GetSystemMetrics(SM_CXICON)) : 0, iconH = icon ? duY(GetSystemMetrics(SM_CYICON)) : 0;
  int textX = margin + (icon ? iconW + margin : 0);
  int textW = std::max(duX(tr.right - tr.left), 1) + 1, textH = std::max(duY(tr.bottom - tr.top), 8);
  int bodyH = std::max(textH, iconH);
  int textY = margin + (bodyH - textH) / 2;
  int n = int(buttons.size());
  int rowW = n * btnW + (n - 1) * gap;
  int captionW = duX(cap.cx + cap.cx / 5 + GetSystemMetrics(SM_CXSIZE) + 16);
  int width = std::max({textX + textW + margin, rowW + 2 * margin, captionW});
  int height = margin + bodyH + margin + btnH + margin;

  dlg::TemplateWriter w;
  w.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER);
  w.Dword(0);
  w.Word(WORD(n + 1 + (icon ? 1 : 0)));
  w.Word(0), w.Word(0), w.Word(WORD(width)), w.Word(WORD(height));
  w.Word(0), w.Word(0); // no menu, the dialog class
  w.Str(caption);
  w.Word(dlg::kPointSize);
  w.Str(dlg::kFace);
  if (icon) w.Item(SS_ICON, margin, margin + (bodyH - iconH) / 2, iconW, iconH, dlg::kIconId, 0x0082, "");
  w.Item(SS_LEFT | SS_NOPREFIX, textX, textY, textW, textH, dlg::kTextId, 0x0082, text);
  int x = (width - rowW) / 2, y = margin + bodyH + margin;
  // MB_DEFBUTTON2 to MB_DEFBUTTON4 pick the default button, which takes the focus; one past the
  // last button leaves the box without a default and the focus on the first.
  int def = int((uType & MB_DEFMASK) >> 8);
  bool hasCancel = false;
  for (int i = 0; i < n; ++i) {
    w.Item(WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (i == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), x + i * (btnW + gap),
           y, btnW, btnH, buttons[size_t(i)].id, 0x0080, buttons[size_t(i)].text);
    hasCancel |= buttons[size_t(i)].id == IDCANCEL;
  }
  std::vector<uint32_t> tmpl = w.Finish();
  dlg::BoxInfo info{uType, icon, hasCancel, buttons[size_t(def < n ? def : 0)].id, buttons[0].id};
  INT_PTR r = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.data()), hWnd,
                                      dlg::BoxProc, LPARAM(&info));
  return int(r > 0 ? r : 0);
}

} // extern "C"
