// The "Button" window class, push buttons in the classic 3-D look: a click by the mouse or the
// space bar sends WM_COMMAND/BN_CLICKED to the parent.
#include "user/button_draw.h"
#include "w32/control_state.h"
#include "user/static_control.h"
#include <windows.h>

#include <memory>
#include <string>

namespace w32::controls {

namespace {

struct Button {
  HFONT font = nullptr;
  bool pushed = false;    // drawn pressed
  bool mouseDown = false; // a press by the mouse holds the capture
  bool spaceDown = false;
};

ControlState<Button> &Instances() {
  static ControlState<Button> states;
  return states;
}

Button *Get(HWND hwnd) { return Instances().Of(hwnd); }

bool IsDefault(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

void SetPushed(HWND hwnd, Button &b, bool pushed) {
  if (b.pushed == pushed) return;
  b.pushed = pushed;
  InvalidateRect(hwnd, nullptr, FALSE);
}

// The button may be gone when this returns (a handler can destroy its dialog).
void Click(HWND hwnd) {
  if (HWND parent = GetParent(hwnd))
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), LPARAM(hwnd));
}

void Paint(HWND hwnd, Button &b) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  if (HWND parent = GetParent(hwnd)) SendMessageA(parent, WM_CTLCOLORBTN, WPARAM(dc), LPARAM(hwnd));
  if (IsDefault(hwnd)) { // the default button's extra black frame
    draw::Frame(dc, rc, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    rc = draw::Inset(rc, 1);
  }
  draw::Fill(dc, rc.left, rc.top, rc.right, rc.bottom, COLOR_BTNFACE);
  int shift = 0;
  if (b.pushed) {
    draw::Frame(dc, rc, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    shift = 1;
  } else {
    draw::RaisedEdge(dc, rc);
  }
  int n = GetWindowTextLengthA(hwnd);
  std::string text(size_t(n > 0 ? n : 0) + 1, '\0');
  text.resize(size_t(std::max(0, GetWindowTextA(hwnd, text.data(), int(text.size())))));
  HGDIOBJ old = b.font ? SelectObject(dc, b.font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  RECT tr{rc.left + shift, rc.top + shift, rc.right + shift, rc.bottom + shift};
  DrawTextA(dc, text.c_str(), int(text.size()), &tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (old) SelectObject(dc, old);
  // The focus rectangle lies against the inner edge, as the Windows build draws it under Wine.
  if (GetFocus() == hwnd) draw::FocusDots(dc, draw::Inset(rc, 2));
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) Instances().Make(hwnd);
  Button *b = Get(hwnd);
  if (!b) return DefWindowProcA(hwnd, msg, wp, lp);
  switch (msg) {
  case BM_GETSTATE: return (b->pushed ? BST_PUSHED : 0) | (GetFocus() == hwnd ? BST_FOCUS : 0);
  case BM_SETSTATE: SetPushed(hwnd, *b, wp != 0); return 0;
  case BM_GETCHECK: return BST_UNCHECKED;
  case BM_SETCHECK: return 0;
  case BM_SETSTYLE: {
    LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    SetWindowLongA(hwnd, GWL_STYLE, LONG((DWORD(style) & ~DWORD(BS_TYPEMASK)) | (DWORD(wp) & BS_TYPEMASK)));
    if (lp) InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  }
  case BM_CLICK: Click(hwnd); return 0;
  case WM_GETDLGCODE: return DLGC_BUTTON | (IsDefault(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
  case WM_SETFONT:
    b->font = reinterpret_cast<HFONT>(wp);
    if (lp) InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  case WM_GETFONT: return LRESULT(b->font);
  case WM_SETTEXT: {
    LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
    InvalidateRect(hwnd, nullptr, FALSE);
    return r;
  }

  // A mouse press holds the capture; the button shows pressed while the pointer is over it and
  // clicks when the button is released there.
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
    if (GetFocus() != hwnd) SetFocus(hwnd);
    if (!(b = Get(hwnd))) return 0;
    b->mouseDown = true;
    SetCapture(hwnd);
    SetPushed(hwnd, *b, true);
    return 0;
  case WM_MOUSEMOVE:
    if (b->mouseDown) {
      RECT rc;
      GetClientRect(hwnd, &rc);
      POINT pt{SHORT(LOWORD(lp)), SHORT(HIWORD(lp))};
      SetPushed(hwnd, *b, PtInRect(&rc, pt) != FALSE);
    }
    return 0;
  case WM_LBUTTONUP: {
    if (!b->mouseDown) return 0;
    bool click = b->pushed;
    b->mouseDown = false;
    SetPushed(hwnd, *b, false);
    if (GetCapture() == hwnd) ReleaseCapture();
    if (click) Click(hwnd);
    return 0;
  }
  case WM_CAPTURECHANGED:
    if (b->mouseDown) {
      b->mouseDown = false;
      SetPushed(hwnd, *b, false);
    }
    return 0;

  // The space bar presses on key-down and clicks on key-up.
  case WM_KEYDOWN:
    if (wp != VK_SPACE) break;
    if (!(lp & (1 << 30))) {
      b->spaceDown = true;
      SetPushed(hwnd, *b, true);
    }
    return 0;
  case WM_KEYUP:
    if (wp != VK_SPACE) break;
    if (b->spaceDown) {
      b->spaceDown = false;
      SetPushed(hwnd, *b, false);
      Click(hwnd);
    }
    return 0;
  case WM_CHAR:
    if (wp == ' ') return 0;
    break;
  case WM_SETFOCUS: InvalidateRect(hwnd, nullptr, FALSE); return 0;
  case WM_KILLFOCUS:
    b->spaceDown = false;
    b->pushed = false;
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
  case WM_ERASEBKGND: return 1;
  case WM_PAINT: Paint(hwnd, *b); return 0;
  case WM_NCDESTROY: return Instances().EndOfLife(hwnd, wp, lp);
  default: break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

} // namespace

void RegisterButtonClass() { RegisterControlClass("Button", ButtonProc, CS_DBLCLKS); }

} // namespace w32::controls
