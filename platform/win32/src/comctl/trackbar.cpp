// The trackbar window class "msctls_trackbar32": state messages, a plain horizontal look, and the
// mouse, keyboard and wheel handling of a trackbar that nobody takes over.
#include "comctl/comctl_classes.h"
#include "w32/control_state.h"
#include "comctl/trackbar_state.h"
#include "user/button_draw.h"
#include <commctrl.h>

#include <memory>

namespace w32::comctl {

namespace {

struct Trackbar {
  TrackbarState s;
  enum class Mouse { None, Thumb, Page } mouse = Mouse::None;
  int grabOffset = 0; // pointer x minus thumb centre x at the press
  int wheelRest = 0;  // wheel delta not yet worth a whole notch
};

ControlState<Trackbar> &Instances() {
  static ControlState<Trackbar> states;
  return states;
}

Trackbar *Get(HWND hwnd) { return Instances().Of(hwnd); }

constexpr int kMargin = 8;    // channel ends inset from the client edges
constexpr int kThumbHalf = 5; // thumb is 11 pixels wide

struct Geometry {
  int left, right, midY, thumbHalfH;
};

Geometry Measure(HWND hwnd) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  Geometry g;
  g.left = kMargin;
  g.right = rc.right - kMargin > g.left ? rc.right - kMargin : g.left + 1;
  g.midY = rc.bottom / 2;
  int h = rc.bottom - 8;
  if (h > 21) h = 21;
  if (h < 6) h = 6;
  g.thumbHalfH = h / 2;
  return g;
}

int ThumbX(const Trackbar &t, const Geometry &g) {
  if (t.s.max <= t.s.min) return g.left;
  int64_t num = int64_t(t.s.pos) - t.s.min, den = int64_t(t.s.max) - t.s.min;
  return g.left + int(num * (g.right - g.left) / den);
}

LONG PosFromX(const Trackbar &t, const Geometry &g, int x) {
  if (t.s.max <= t.s.min) return t.s.Clamp(t.s.min);
  int64_t span = int64_t(t.s.max) - t.s.min, w = g.right - g.left;
  int64_t off = int64_t(x) - g.left;
  int64_t p = t.s.min + (off * span + (off >= 0 ? w / 2 : -w / 2)) / w;
  if (p < t.s.min) p = t.s.min;
  if (p > t.s.max) p = t.s.max;
  return LONG(p);
}

RECT ThumbRect(const Trackbar &t, const Geometry &g) {
  int x = ThumbX(t, g);
  return RECT{x - kThumbHalf, g.midY - g.thumbHalfH, x + kThumbHalf + 1, g.midY + g.thumbHalfH + 1};
}

// Scroll notifications go to the parent as WM_HSCROLL (WM_VSCROLL for TBS_VERT), sent, with the
// position in the high word for the thumb codes only. Answers the trackbar's state once the
// parent has handled it, or null where the parent destroyed the trackbar meanwhile.
Trackbar *Notify(HWND hwnd, UINT code) {
  Trackbar *t = Get(hwnd);
  HWND parent = GetParent(hwnd);
  if (!t || !parent) return t;
  WORD hi = (code == TB_THUMBTRACK || code == TB_THUMBPOSITION) ? WORD(t->s.pos) : 0;
  UINT msg = (GetWindowLongA(hwnd, GWL_STYLE) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  SendMessageA(parent, msg, MAKEWPARAM(code, hi), LPARAM(hwnd));
  return Get(hwnd);
}

// NM_RELEASEDCAPTURE to the parent, sent as WM_NOTIFY, when a press of the trackbar's own ends.
void NotifyReleased(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  NMHDR nm{hwnd, UINT_PTR(GetDlgCtrlID(hwnd)), UINT(NM_RELEASEDCAPTURE)};
  SendMessageA(parent, WM_NOTIFY, WPARAM(nm.idFrom), LPARAM(&nm));
}

// A key that goes towards the end the position is at already sends no scroll code of its own
// (its release still ends the track); a step of 0 elsewhere is sent.
bool AtTheEndOf(const Trackbar &t, UINT code) {
  bool up = code == TB_LINEUP || code == TB_PAGEUP || code == TB_TOP;
  return t.s.pos == (up ? t.s.min : t.s.max);
}

Trackbar *MoveBy(HWND hwnd, Trackbar &t, UINT code) {
  LONG p = t.s.After(code);
  if (p != t.s.pos) {
    t.s.pos = p;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return Notify(hwnd, code);
}

void Paint(HWND hwnd, Trackbar &t) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  HBRUSH bg = nullptr;
  if (HWND parent = GetParent(hwnd))
    bg = reinterpret_cast<HBRUSH>(SendMessageA(parent, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(hwnd)));
  FillRect(dc, &rc, bg ? bg : GetSysColorBrush(COLOR_BTNFACE));
  Geometry g = Measure(hwnd);
  RECT channel{g.left - 2, g.midY - 2, g.right + 2, g.midY + 2};
  draw::Fill(dc, channel.left, channel.top, channel.right, channel.bottom, COLOR_WINDOW);
  draw::SunkenEdge(dc, channel);
  RECT thumb = ThumbRect(t, g);
  draw::Fill(dc, thumb.left, thumb.top, thumb.right, thumb.bottom, COLOR_BTNFACE);
  draw::RaisedEdge(dc, thumb);
  if (GetFocus() == hwnd) draw::FocusDots(dc, rc);
  EndPaint(hwnd, &ps);
}

UINT KeyCode(WPARAM vk) {
  switch (vk) {
  case VK_LEFT:
  case VK_UP: return TB_LINEUP;
  case VK_RIGHT:
  case VK_DOWN: return TB_LINEDOWN;
  case VK_PRIOR: return TB_PAGEUP;
  case VK_NEXT: return TB_PAGEDOWN;
  case VK_HOME: return TB_TOP;
  case VK_END: return TB_BOTTOM;
  default: return UINT(-1);
  }
}

void Redraw(HWND hwnd, WPARAM redraw) {
  if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT CALLBACK TrackbarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) Instances().Make(hwnd);
  Trackbar *t = Get(hwnd);
  if (!t) return DefWindowProcA(hwnd, msg, wp, lp);
  switch (msg) {
  case TBM_GETPOS: return t->s.pos;
  case TBM_GETRANGEMIN: return t->s.min;
  case TBM_GETRANGEMAX: return t->s.max;
  case TBM_SETPOS:
    t->s.SetPos(LONG(lp));
    Redraw(hwnd, wp);
    return 0;
  case TBM_SETRANGE: // 16-bit ends: minimum in the low word, maximum in the high word
    t->s.SetRange(SHORT(LOWORD(lp)), SHORT(HIWORD(lp)));
    Redraw(hwnd, wp);
    return 0;
  case TBM_SETRANGEMIN:
    t->s.SetMin(LONG(lp));
    Redraw(hwnd, wp);
    return 0;
  case TBM_SETRANGEMAX:
    t->s.SetMax(LONG(lp));
    Redraw(hwnd, wp);
    return 0;
  case TBM_SETLINESIZE: return t->s.SetLine(LONG(lp));
  case TBM_GETLINESIZE: return t->s.line;
  case TBM_SETPAGESIZE: return t->s.SetPage(LONG(lp));
  case TBM_GETPAGESIZE: return t->s.page;
  case TBM_GETTHUMBRECT:
    if (lp) *reinterpret_cast<RECT *>(lp) = ThumbRect(*t, Measure(hwnd));
    return 0;

  // No font is kept: the trackbar draws no text, and WM_GETFONT answers NULL whatever it was given.
  case WM_SETFONT: return 0;
  case WM_GETFONT: return 0;
  case WM_GETDLGCODE: return DLGC_WANTARROWS;
  case WM_ERASEBKGND: return 1; // painting fills the whole client area
  case WM_PAINT: Paint(hwnd, *t); return 0;
  case WM_SETFOCUS:
  case WM_KILLFOCUS:
  case WM_ENABLE:
  case WM_SIZE: InvalidateRect(hwnd, nullptr, FALSE); return 0;

  case WM_KEYDOWN: {
    UINT code = KeyCode(wp);
    if (code == UINT(-1)) break;
    if (!AtTheEndOf(*t, code)) MoveBy(hwnd, *t, code);
    return 0;
  }
  case WM_KEYUP:
    if (KeyCode(wp) == UINT(-1)) break;
    Notify(hwnd, TB_ENDTRACK);
    return 0;

  // One notch (WHEEL_DELTA) moves one line step: forward (positive delta) like the up arrow,
  // towards the minimum, backward towards the maximum. Partial deltas add up across messages.
  // Each step sends TB_LINEUP or TB_LINEDOWN, and the turn ends with TB_ENDTRACK.
  case WM_MOUSEWHEEL: {
    t->wheelRest += GET_WHEEL_DELTA_WPARAM(wp);
    int notches = t->wheelRest / WHEEL_DELTA;
    if (notches == 0) return 0;
    t->wheelRest -= notches * WHEEL_DELTA;
    UINT code = notches > 0 ? TB_LINEUP : TB_LINEDOWN;
    for (int n = notches > 0 ? notches : -notches; n > 0; --n)
      if (!(t = MoveBy(hwnd, *t, code))) return 0;
    Notify(hwnd, TB_ENDTRACK);
    return 0;
  }

  // A press on the thumb drags it (TB_THUMBTRACK while it moves); a press on the channel beside it
  // moves one page towards the pointer; a press beyond where the thumb can go does nothing more
  // than focus. Either takes the capture.
  case WM_LBUTTONDOWN: {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    Geometry g = Measure(hwnd);
    POINT pt{SHORT(LOWORD(lp)), SHORT(HIWORD(lp))};
    if (pt.x < g.left - kThumbHalf || pt.x > g.right + kThumbHalf) return 0;
    RECT thumb = ThumbRect(*t, g);
    SetCapture(hwnd);
    if (PtInRect(&thumb, pt)) {
      t->mouse = Trackbar::Mouse::Thumb;
      t->grabOffset = pt.x - ThumbX(*t, g);
    } else {
      t->mouse = Trackbar::Mouse::Page;
      MoveBy(hwnd, *t, pt.x < ThumbX(*t, g) ? TB_PAGEUP : TB_PAGEDOWN);
    }
    return 0;
  }
  // A thumb drag follows every move until its release reaches the trackbar, whatever the move
  // says of the button and whoever holds the capture meanwhile.
  case WM_MOUSEMOVE: {
    if (t->mouse != Trackbar::Mouse::Thumb) return 0;
    LONG p = PosFromX(*t, Measure(hwnd), SHORT(LOWORD(lp)) - t->grabOffset);
    if (p != t->s.pos) {
      t->s.pos = p;
      InvalidateRect(hwnd, nullptr, FALSE);
      Notify(hwnd, TB_THUMBTRACK);
    }
    return 0;
  }
  // The release of its own press: TB_THUMBPOSITION after a thumb press, TB_ENDTRACK, then the
  // capture is released (whoever holds it) and NM_RELEASEDCAPTURE ends the press. A release
  // without a press of its own does nothing.
  case WM_LBUTTONUP: {
    Trackbar::Mouse was = t->mouse;
    t->mouse = Trackbar::Mouse::None;
    if (was == Trackbar::Mouse::None) return 0;
    if (was == Trackbar::Mouse::Thumb) Notify(hwnd, TB_THUMBPOSITION);
    Notify(hwnd, TB_ENDTRACK);
    ReleaseCapture();
    NotifyReleased(hwnd);
    return 0;
  }
  // Losing the capture, to anyone and pressed or not, ends the track; a press of its own goes on.
  case WM_CAPTURECHANGED: Notify(hwnd, TB_ENDTRACK); return 0;

  case WM_NCDESTROY: return Instances().EndOfLife(hwnd, wp, lp);
  default: break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

} // namespace

void RegisterTrackbarClass() { RegisterControlClass(TRACKBAR_CLASSA, TrackbarProc, 0); }

} // namespace w32::comctl
