// The "Static" window class: text with the alignment of its style, or an icon, in the colours
// its parent answers to WM_CTLCOLORSTATIC.
#include "user/static_control.h"
#include "w32/control_state.h"
#include <windows.h>

#include <memory>
#include <string>

namespace w32::controls {

namespace {

struct Static {
  HFONT font = nullptr;
  HICON icon = nullptr;
};

ControlState<Static> &Instances() {
  static ControlState<Static> states;
  return states;
}

DWORD Style(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }
bool IsIcon(HWND hwnd) { return (Style(hwnd) & SS_TYPEMASK) == SS_ICON; }

std::string Text(HWND hwnd) {
  int n = GetWindowTextLengthA(hwnd);
  std::string s(size_t(n > 0 ? n : 0) + 1, '\0');
  int got = GetWindowTextA(hwnd, s.data(), int(s.size()));
  s.resize(size_t(got > 0 ? got : 0));
  return s;
}

// The icon control takes the icon's size (the standard icon size; loaded icons have it).
HICON SetIcon(HWND hwnd, Static &s, HICON icon) {
  HICON old = s.icon;
  s.icon = icon;
  if (icon && !(Style(hwnd) & SS_CENTERIMAGE))
    SetWindowPos(hwnd, nullptr, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd, nullptr, TRUE);
  return old;
}

UINT TextFormat(DWORD style) {
  UINT f = DT_EXPANDTABS;
  switch (style & SS_TYPEMASK) {
  case SS_CENTER: f |= DT_CENTER; break;
  case SS_RIGHT: f |= DT_RIGHT; break;
  default: f |= DT_LEFT; break;
  }
  f |= (style & SS_CENTERIMAGE) ? (DT_VCENTER | DT_SINGLELINE) : DT_WORDBREAK;
  if (style & SS_NOPREFIX) f |= DT_NOPREFIX;
  return f;
}

// The parent chooses text colour, background mode and brush on the DC; without an answer the
// face colour and the window text colour apply.
void Paint(HWND hwnd, Static &s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  HBRUSH brush = nullptr;
  if (HWND parent = GetParent(hwnd))
    brush = reinterpret_cast<HBRUSH>(SendMessageA(parent, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(hwnd)));
  if (!brush) {
    brush = GetSysColorBrush(COLOR_BTNFACE);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  }
  if (brush != GetStockObject(NULL_BRUSH)) FillRect(dc, &rc, brush);
  DWORD style = Style(hwnd);
  if ((style & SS_TYPEMASK) == SS_ICON) {
    if (s.icon) {
      int x = 0, y = 0;
      if (style & SS_CENTERIMAGE) {
        x = (rc.right - GetSystemMetrics(SM_CXICON)) / 2;
        y = (rc.bottom - GetSystemMetrics(SM_CYICON)) / 2;
      }
      DrawIcon(dc, x, y, s.icon);
    }
  } else {
    std::string text = Text(hwnd);
    HGDIOBJ old = s.font ? SelectObject(dc, s.font) : nullptr;
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, text.c_str(), int(text.size()), &rc, TextFormat(style));
    if (old) SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

void Notify(HWND hwnd, WORD code) {
  if (!(Style(hwnd) & SS_NOTIFY)) return;
  if (HWND parent = GetParent(hwnd))
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), LPARAM(hwnd));
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) Instances().Make(hwnd);
  Static *state = Instances().Of(hwnd);
  if (!state) return DefWindowProcA(hwnd, msg, wp, lp);
  Static &s = *state;
  switch (msg) {
  case WM_CREATE: {
    // An icon static named by a string loads that icon; dialogs set ordinals with STM_SETICON.
    auto *cs = reinterpret_cast<const CREATESTRUCTA *>(lp);
    if (IsIcon(hwnd) && cs->lpszName && cs->lpszName[0])
      if (HICON icon = LoadIconA(cs->hInstance, cs->lpszName)) SetIcon(hwnd, s, icon);
    return 0;
  }
  case STM_SETICON: return LRESULT(SetIcon(hwnd, s, reinterpret_cast<HICON>(wp)));
  case STM_GETICON: return LRESULT(s.icon);
  case WM_SETFONT:
    s.font = reinterpret_cast<HFONT>(wp);
    if (lp) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
  case WM_GETFONT: return LRESULT(s.font);
  case WM_SETTEXT: {
    LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
    InvalidateRect(hwnd, nullptr, TRUE);
    return r;
  }
  // Mouse input falls through to the parent unless the static asks to notify, as the real one.
  case WM_NCHITTEST: return (Style(hwnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
  case WM_LBUTTONDOWN: Notify(hwnd, STN_CLICKED); return 0;
  case WM_LBUTTONDBLCLK: Notify(hwnd, STN_DBLCLK); return 0;
  case WM_GETDLGCODE: return DLGC_STATIC;
  case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
  case WM_ERASEBKGND: return 1; // painting fills the background
  case WM_PAINT: Paint(hwnd, s); return 0;
  case WM_NCDESTROY: return Instances().EndOfLife(hwnd, wp, lp);
  default: break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

} // namespace

void RegisterStaticClass() { RegisterControlClass("Static", StaticProc, CS_DBLCLKS); }

} // namespace w32::controls
