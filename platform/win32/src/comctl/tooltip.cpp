// The tooltip window class "tooltips_class32": tools by window, id and rectangle; mouse messages
// relayed by the tools' owners decide when the pop-up shows the tool's text.
#include "comctl/comctl_classes.h"
#include "w32/control_state.h"
#include "user/button_draw.h"
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace w32::comctl {

namespace {

constexpr UINT_PTR kShowTimer = 1;  // the initial delay ran out
constexpr UINT_PTR kWatchTimer = 2; // has the pointer left the tool?
constexpr UINT kWatchMs = 100;
constexpr int kPadX = 4, kPadY = 2;

struct Tool {
  UINT flags = 0;
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  RECT rect{};
  std::string text;
};

// `current` indexes `tools`, so whatever removes or reorders tools must reset it first. `shown`
// and `suppressed` are true only while `current` is 0 or more; Hide clears all three together.
struct Tooltip {
  std::vector<Tool> tools;
  bool active = true;
  UINT initialMs = 500;
  HFONT font = nullptr;
  int current = -1; // tool under the pointer, pending or shown
  bool shown = false;
  bool suppressed = false; // a button was pressed in the current tool: no tip until it is left
  POINT last{-1, -1};
};

ControlState<Tooltip> &Instances() {
  static ControlState<Tooltip> states;
  return states;
}

Tooltip *Get(HWND hwnd) { return Instances().Of(hwnd); }

// Accepts the shorter first version of the structure too, so code here may read no field beyond
// lpszText.
bool ValidInfo(const TTTOOLINFOA *ti) { return ti && ti->cbSize >= TTTOOLINFOA_V1_SIZE; }

// Window and id together identify a tool; the same id may be used under different windows.
int FindTool(const Tooltip &t, HWND hwnd, UINT_PTR id) {
  for (size_t i = 0; i < t.tools.size(); ++i)
    if (t.tools[i].hwnd == hwnd && t.tools[i].id == id) return int(i);
  return -1;
}

// Returns a copy, so the caller's buffer need not outlive the message. The value -1 asks for text
// by callback and gives an empty string here; it must be tested before the pointer is read. A
// pointer that is really a resource number is loaded from hinst, up to 511 characters, and a
// failed load also gives an empty string. A tool with empty text never pops up.
std::string TextOf(const TTTOOLINFOA *ti) {
  if (!ti->lpszText || ti->lpszText == reinterpret_cast<LPSTR>(-1)) return {};
  if (IS_INTRESOURCE(ti->lpszText)) {
    char buf[512];
    int n = LoadStringA(ti->hinst, UINT(uintptr_t(ti->lpszText)), buf, sizeof buf);
    return std::string(buf, size_t(n > 0 ? n : 0));
  }
  return ti->lpszText;
}

// The tool's area in its window's client coordinates; TTF_IDISHWND tools cover the whole window
// named by their id.
bool ToolContains(const Tool &tool, POINT screen) {
  HWND w = (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hwnd;
  // The owner may have destroyed the window without removing its tool; such a tool contains no
  // point.
  if (!IsWindow(w)) return false;
  POINT p = screen;
  ScreenToClient(w, &p);
  RECT r = tool.rect;
  if (tool.flags & TTF_IDISHWND) GetClientRect(w, &r);
  return PtInRect(&r, p) != FALSE;
}

// Where tools overlap, the one added first wins.
int ToolAt(const Tooltip &t, POINT screen) {
  for (size_t i = 0; i < t.tools.size(); ++i)
    if (ToolContains(t.tools[i], screen)) return int(i);
  return -1;
}

// Returns to the resting state, with no tool, timer or suppression. Callers that want to keep a
// tool must save it and set it again afterwards.
void Hide(HWND hwnd, Tooltip &t) {
  KillTimer(hwnd, kShowTimer);
  KillTimer(hwnd, kWatchTimer);
  if (t.shown) ShowWindow(hwnd, SW_HIDE);
  t.shown = false;
  t.current = -1;
  t.suppressed = false;
  t.last = POINT{-1, -1}; // coming back to the same point rests anew
}

// Show measures and Paint draws with these same flags, so that an "&" takes the same width in
// both.
UINT TextFormat(HWND hwnd) {
  return DT_SINGLELINE | DT_LEFT | DT_VCENTER | ((GetWindowLongA(hwnd, GWL_STYLE) & TTS_NOPREFIX) ? DT_NOPREFIX : 0);
}

HFONT FontOf(const Tooltip &t) { return t.font ? t.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// Shows the current tool's text below and right of the pointer, in a window sized to the text.
void Show(HWND hwnd, Tooltip &t) {
  // A window timer repeats until killed, and the delay must run out only once for each rest of the
  // pointer.
  KillTimer(hwnd, kShowTimer);
  if (t.current < 0 || t.tools[size_t(t.current)].text.empty()) return;
  const std::string &text = t.tools[size_t(t.current)].text;
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, FontOf(t));
  RECT tr{0, 0, 0, 0};
  // Measured from the top: with DT_VCENTER the bottom would follow the text centred in an empty box.
  DrawTextA(dc, text.c_str(), int(text.size()), &tr, (TextFormat(hwnd) & ~UINT(DT_VCENTER)) | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  POINT pt;
  GetCursorPos(&pt);
  // The extra 2 is a one-pixel frame on each side, which Paint leaves free again: text 60 wide
  // gives 60 + 8 + 2 = 70.
  int w = tr.right - tr.left + 2 * kPadX + 2, h = tr.bottom - tr.top + 2 * kPadY + 2;
  int sx = GetSystemMetrics(SM_CXSCREEN), sy = GetSystemMetrics(SM_CYSCREEN);
  int x = pt.x, y = pt.y + 20;
  // At the right edge the tip slides left; at the bottom it flips above the pointer, since sliding
  // up would cover it. With a screen 768 high, the pointer at 760 and h = 20, y = 780 does not fit
  // and becomes 738. The clamps to 0 come last, so a tip larger than the screen keeps its start
  // visible.
  if (x + w > sx) x = sx - w;
  if (y + h > sy) y = pt.y - h - 2;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  // Showing the tip must not take the activation from the window the user works in.
  SetWindowPos(hwnd, HWND_TOPMOST, x, y, w, h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(hwnd, nullptr, TRUE);
  t.shown = true;
}

// Takes the messages the tools' owners pass on. A move picks the tool and starts the timers;
// WM_TIMER in TooltipProc then shows or hides the tip.
void Relay(HWND hwnd, Tooltip &t, const MSG *m) {
  if (!m || !t.active) return;
  switch (m->message) {
  case WM_LBUTTONDOWN:
  case WM_RBUTTONDOWN:
  case WM_MBUTTONDOWN: {
    // Hide forgets the tool, so it is put back to tie the suppression to it. The watch timer runs
    // again because the pointer may leave for a window that relays nothing, and leaving is what
    // ends the suppression.
    int cur = t.current;
    Hide(hwnd, t);
    t.current = cur;
    t.suppressed = cur >= 0;
    if (cur >= 0) SetTimer(hwnd, kWatchTimer, kWatchMs, nullptr);
    return;
  }
  case WM_MOUSEMOVE: {
    // Client coordinates can be negative, for instance under mouse capture, hence the signed cast:
    // 0xFFFB is -5.
    POINT p{SHORT(LOWORD(m->lParam)), SHORT(HIWORD(m->lParam))};
    ClientToScreen(m->hwnd, &p);
    int tool = ToolAt(t, p);
    if (tool != t.current) {
      Hide(hwnd, t);
      t.current = tool;
    }
    if (tool < 0 || t.shown || t.suppressed) return;
    // A repeated move at the same point changes nothing. Setting a timer that runs restarts it:
    // with 500 ms, moves at 0 and 300 show the tip at about 800.
    if (p.x != t.last.x || p.y != t.last.y) { // the delay counts from the pointer's last move
      t.last = p;
      SetTimer(hwnd, kShowTimer, t.initialMs, nullptr);
      SetTimer(hwnd, kWatchTimer, kWatchMs, nullptr);
    }
    return;
  }
  default: return;
  }
}

void Paint(HWND hwnd, Tooltip &t) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  FillRect(dc, &rc, GetSysColorBrush(COLOR_INFOBK));
  draw::Frame(dc, rc, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
  if (t.current >= 0) {
    const std::string &text = t.tools[size_t(t.current)].text;
    HGDIOBJ old = SelectObject(dc, FontOf(t));
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    SetBkMode(dc, TRANSPARENT);
    RECT tr{rc.left + 1 + kPadX, rc.top + 1, rc.right - 1 - kPadX, rc.bottom - 1};
    DrawTextA(dc, text.c_str(), int(text.size()), &tr, TextFormat(hwnd));
    SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK TooltipProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // The state must exist before the look-up below. Messages that find none get default handling.
  if (msg == WM_NCCREATE) Instances().Make(hwnd);
  Tooltip *t = Get(hwnd);
  if (!t) return DefWindowProcA(hwnd, msg, wp, lp);
  switch (msg) {
  case TTM_ADDTOOLA: {
    auto *ti = reinterpret_cast<const TTTOOLINFOA *>(lp);
    if (!ValidInfo(ti)) return FALSE;
    Tool tool{ti->uFlags, ti->hwnd, ti->uId, ti->rect, TextOf(ti)};
    // Adding a known tool again replaces it in place, so `current` keeps its meaning.
    int i = FindTool(*t, ti->hwnd, ti->uId);
    if (i >= 0)
      t->tools[size_t(i)] = std::move(tool);
    else
      t->tools.push_back(std::move(tool));
    return TRUE;
  }
  case TTM_DELTOOLA: {
    auto *ti = reinterpret_cast<const TTTOOLINFOA *>(lp);
    if (!ValidInfo(ti)) return 0;
    int i = FindTool(*t, ti->hwnd, ti->uId);
    if (i < 0) return 0;
    // Must come before the erase, which shifts later tools down and would leave `current` on the
    // wrong tool or past the end. It also closes a tip of another tool.
    Hide(hwnd, *t);
    t->tools.erase(t->tools.begin() + i);
    return 0;
  }
  case TTM_NEWTOOLRECTA:
  case TTM_UPDATETIPTEXTA: {
    auto *ti = reinterpret_cast<const TTTOOLINFOA *>(lp);
    if (!ValidInfo(ti)) return 0;
    int i = FindTool(*t, ti->hwnd, ti->uId);
    if (i < 0) return 0;
    if (msg == TTM_NEWTOOLRECTA)
      t->tools[size_t(i)].rect = ti->rect;
    else
      t->tools[size_t(i)].text = TextOf(ti);
    if (t->shown && t->current == i) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
  }
  case TTM_GETTOOLCOUNT: return LRESULT(t->tools.size());
  case TTM_RELAYEVENT: Relay(hwnd, *t, reinterpret_cast<const MSG *>(lp)); return 0;
  case TTM_ACTIVATE:
    t->active = wp != 0;
    // While inactive, Relay ignores everything, so no new timer starts.
    if (!t->active) Hide(hwnd, *t);
    return 0;
  case TTM_POP: Hide(hwnd, *t); return 0;
  case TTM_SETDELAYTIME:
    // Other kinds of delay are accepted without effect.
    if (wp == TTDT_INITIAL || wp == TTDT_AUTOMATIC) t->initialMs = LOWORD(lp);
    return 0;
  case WM_TIMER:
    if (wp == kShowTimer) {
      Show(hwnd, *t);
    } else if (wp == kWatchTimer) {
      POINT p;
      GetCursorPos(&p);
      // Catches the pointer leaving when no move is relayed, within about 100 ms. This also ends a
      // pending delay or a suppression.
      if (t->current < 0 || !ToolContains(t->tools[size_t(t->current)], p)) Hide(hwnd, *t);
    }
    return 0;
  // The font stays the caller's: it is neither copied nor deleted here, and null selects the stock
  // font.
  case WM_SETFONT: t->font = reinterpret_cast<HFONT>(wp); return 0;
  case WM_GETFONT: return LRESULT(t->font);
  case WM_NCHITTEST: return HTTRANSPARENT; // the pointer goes through the tip to what lies below
  // Paint fills the whole client area, so erasing first would only add flicker.
  case WM_ERASEBKGND: return 1;
  case WM_PAINT: Paint(hwnd, *t); return 0;
  case WM_NCDESTROY: return Instances().EndOfLife(hwnd, wp, lp);
  default: break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

} // namespace

void RegisterTooltipClass() { RegisterControlClass(TOOLTIPS_CLASSA, TooltipProc, CS_SAVEBITS); }

} // namespace w32::comctl
