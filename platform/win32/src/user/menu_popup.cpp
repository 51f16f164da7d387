// Pop-up menus: TrackPopupMenu and the system menu opened from the caption. The pop-up is a
// top-level window drawn in the classic menu look; it runs its own modal loop holding the mouse
// capture, so a click anywhere else closes it.
#include "user/button_draw.h"
#include "w32/control_state.h"
#include "user/menu_items.h"
#include "user/menu_system.h"
#include "user/static_control.h"
#include "w32/menu_internal.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace w32::menu {

namespace {

// Shows a menu in its own window and waits until an item is chosen or the menu closes. RunPopup
// measures the items with Layout, creates the window, gives its Popup state to Instances and runs
// a message loop; Paint draws from the rectangles and the hot index that Layout and SetHot keep.
// TrackPopupMenu and ShowSystemMenu both go through RunPopup and post the chosen id as a message,
// unless the caller asked for it as the result or wanted no notice. The window class must be
// registered with RegisterMenuClass before the first pop-up.
constexpr const char *kClass = "#32768";
constexpr int kBorder = 3; // raised frame and a pixel of the menu colour
constexpr int kSeparatorH = 9;
constexpr int kCheckW = 17; // room left of the text for a check mark
constexpr int kAccelGap = 16;

HFONT MenuFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// The menu font in bold, made for a menu with a default item; the plain one where it is not.
struct BoldFont {
  HFONT font = nullptr;
  BoldFont() = default;
  // Repeated calls do nothing once the font exists, and on failure Get falls back to the plain
  // font.
  void Make() {
    LOGFONTA lf{};
    if (font || !GetObjectA(MenuFont(), sizeof lf, &lf)) return;
    lf.lfWeight = FW_BOLD;
    font = CreateFontIndirectA(&lf);
  }
  ~BoldFont() {
    if (font) DeleteObject(font);
  }
  BoldFont(const BoldFont &) = delete;
  BoldFont &operator=(const BoldFont &) = delete;
  HFONT Get() const { return font ? font : MenuFont(); }
};

struct Popup {
  HMENU menu = nullptr;
  std::vector<RECT> rects; // item rectangles, client coordinates
  int hot = -1;
  int textW = 0; // left part width, for placing the accelerator part
  BoldFont bold;
};

ControlState<Popup> &Instances() {
  static ControlState<Popup> states;
  return states;
}

void SplitText(const std::string &t, std::string &left, std::string &right) {
  size_t tab = t.find('\t');
  // Without a tab, npos makes left the whole text.
  left = t.substr(0, tab);
  right = tab == std::string::npos ? std::string() : t.substr(tab + 1);
}

// Greyed items and submenus count too: they can be highlighted, though RunPopup does not let them
// be chosen.
bool Selectable(const Item &it) { return !(it.flags & MF_SEPARATOR); }
HFONT FontOf(const Popup &p, const Item &it) { return (it.flags & MFS_DEFAULT) ? p.bold.Get() : MenuFont(); }
// A submenu item is drawn grey and cannot be chosen; its id is a menu handle, not a command.
bool Enabled(const Item &it) { return !(it.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP)); }

// Lays the items out one under another and returns the window size.
SIZE Layout(Popup &p) {
  Menu *m = FromHandle(p.menu);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, MenuFont());
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  int itemH = std::max<int>(tm.tmHeight + 4, 18);
  int leftW = 0, rightW = 0;
  for (const Item &it : m->items) {
    if (!Selectable(it)) continue;
    std::string l, r;
    SplitText(it.text, l, r);
    RECT rl{0, 0, 0, 0}, rr{0, 0, 0, 0};
    SelectObject(dc, FontOf(p, it));
    DrawTextA(dc, l.c_str(), int(l.size()), &rl, DT_SINGLELINE | DT_CALCRECT);
    // The accelerator part is measured without prefix handling, as Paint draws it, so an '&' in it
    // keeps its width.
    if (!r.empty()) DrawTextA(dc, r.c_str(), int(r.size()), &rr, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    leftW = std::max<int>(leftW, rl.right);
    rightW = std::max<int>(rightW, rr.right);
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  p.textW = leftW;
  // Texts 60 and 30 wide give 17 + 60 + 16 + 30 + 17 = 140, and 146 with both borders.
  int w = kCheckW + leftW + (rightW ? kAccelGap + rightW : 0) + kCheckW;
  int y = kBorder;
  p.rects.clear();
  // One rectangle per item, separators included, so an index into rects is also an index into
  // items.
  for (const Item &it : m->items) {
    int h = Selectable(it) ? itemH : kSeparatorH;
    p.rects.push_back(RECT{kBorder, y, kBorder + w, y + h});
    y += h;
  }
  return SIZE{w + 2 * kBorder, y + kBorder};
}

void Paint(HWND hwnd, Popup &p) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  FillRect(dc, &rc, GetSysColorBrush(COLOR_MENU));
  draw::RaisedEdge(dc, rc);
  Menu *m = FromHandle(p.menu);
  HGDIOBJ old = SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  // Both counts are checked because the menu may have changed since Layout ran.
  for (size_t i = 0; m && i < m->items.size() && i < p.rects.size(); ++i) {
    const Item &it = m->items[i];
    RECT r = p.rects[i];
    if (!Selectable(it)) {
      // Two one-pixel lines, dark above light, make the groove; a separator from 3 to 12 has them
      // at 6 and 7.
      int y = (r.top + r.bottom) / 2 - 1;
      draw::Fill(dc, r.left + 1, y, r.right - 1, y + 1, COLOR_BTNSHADOW);
      draw::Fill(dc, r.left + 1, y + 1, r.right - 1, y + 2, COLOR_BTNHIGHLIGHT);
      continue;
    }
    bool hot = int(i) == p.hot;
    if (hot) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    SelectObject(dc, FontOf(p, it));
    std::string l, rt;
    SplitText(it.text, l, rt);
    RECT tl{r.left + kCheckW, r.top, r.left + kCheckW + p.textW, r.bottom};
    RECT tr{tl.right, r.top, r.right - kCheckW, r.bottom};
    auto text = [&](int dx, int dy, int color) {
      SetTextColor(dc, GetSysColor(color));
      RECT a{tl.left + dx, tl.top + dy, tl.right + dx, tl.bottom + dy};
      DrawTextA(dc, l.c_str(), int(l.size()), &a, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
      RECT b{tr.left + dx, tr.top + dy, tr.right + dx, tr.bottom + dy};
      if (!rt.empty())
        DrawTextA(dc, rt.c_str(), int(rt.size()), &b, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
    };
    if (!Enabled(it)) {
      if (!hot) text(1, 1, COLOR_BTNHIGHLIGHT); // the classic embossed grey
      text(0, 0, COLOR_GRAYTEXT);
    } else {
      text(0, 0, hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    }
    if (it.flags & MF_CHECKED) {
      SetTextColor(dc, GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
      RECT c{r.left, r.top, r.left + kCheckW, r.bottom};
      DrawTextA(dc, "\x95", 1, &c, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    }
  }
  // The bold font must be out of the DC before BoldFont deletes it.
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Messages sent while the window is being created arrive before its state is stored and take the
  // default path.
  if (Popup *p = Instances().Of(hwnd)) {
    switch (msg) {
    case WM_PAINT: Paint(hwnd, *p); return 0;
    // Paint fills the whole client area, so erasing first would only flicker.
    case WM_ERASEBKGND: return 1;
    case WM_NCDESTROY: return Instances().EndOfLife(hwnd, wp, lp);
    default: break;
    }
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

int ItemAt(const Popup &p, POINT client) {
  for (size_t i = 0; i < p.rects.size(); ++i)
    if (PtInRect(&p.rects[i], client)) return int(i);
  return -1;
}

// The highlighted item reads MF_HILITE while the menu is open.
void SetHot(HWND hwnd, Popup &p, int hot) {
  if (p.hot == hot) return;
  if (Menu *m = FromHandle(p.menu)) {
    if (p.hot >= 0 && size_t(p.hot) < m->items.size()) m->items[size_t(p.hot)].flags &= ~UINT(MF_HILITE);
    if (hot >= 0 && size_t(hot) < m->items.size()) m->items[size_t(hot)].flags |= MF_HILITE;
  }
  p.hot = hot;
  // A null window skips the repaint, for use before the menu is shown and as it closes.
  if (hwnd) InvalidateRect(hwnd, nullptr, FALSE);
}

// The next selectable item after (or before) `from`, wrapping round.
int Step(const Menu &m, int from, int dir) {
  int n = int(m.items.size());
  for (int k = 1; k <= n; ++k) {
    // Adding n * (k + 1) keeps the dividend from going negative. With 4 items, going up from 0
    // gives (0 - 1 + 8) % 4 = 3; with nothing highlighted, down starts at 0 and up at the last
    // item.
    int i = ((from < 0 ? (dir > 0 ? -1 : 0) : from) + dir * k + n * (k + 1)) % n;
    if (Selectable(m.items[size_t(i)])) return i;
  }
  return -1;
}

} // namespace

UINT RunPopup(HMENU hMenu, UINT flags, int x, int y, HWND owner, bool selectFirst, bool &byMouse) {
  byMouse = false;
  Menu *m = FromHandle(hMenu);
  if (!m || m->items.empty()) return 0;
  auto state = std::make_unique<Popup>();
  Popup *p = state.get();
  p->menu = hMenu;
  // Comes before Layout, which measures the default item in this font.
  for (const Item &it : m->items)
    if (it.flags & MFS_DEFAULT) p->bold.Make();
  SIZE sz = Layout(*p);
  if (flags & TPM_RIGHTALIGN)
    x -= sz.cx;
  else if (flags & TPM_CENTERALIGN)
    x -= sz.cx / 2;
  if (flags & TPM_BOTTOMALIGN)
    y -= sz.cy;
  else if (flags & TPM_VCENTERALIGN)
    y -= sz.cy / 2;
  int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  // The outer max wins, so a menu wider than the screen starts at its left edge. On a screen 1024
  // wide, a width of 146 moves x = 1000 to 878.
  x = std::max(0, std::min<int>(x, sw - sz.cx));
  y = std::max(0, std::min<int>(y, sh - sz.cy));
  HWND hwnd = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClass, "", WS_POPUP, x, y, sz.cx, sz.cy, owner,
                              nullptr, nullptr, nullptr);
  if (!hwnd) return 0;
  // Ownership passes to Instances; p stays a plain pointer to the same state for the loop.
  Instances().Put(hwnd, std::move(state));
  // Set before the window is shown, so the first paint already has the highlight.
  if (selectFirst) SetHot(nullptr, *p, Step(*m, -1, +1));
  SetWindowPos(hwnd, HWND_TOPMOST, x, y, sz.cx, sz.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  UpdateWindow(hwnd);
  SetCapture(hwnd);

  UINT chosen = 0;
  bool done = false;
  auto choose = [&](int i, bool mouse) {
    const Item &it = m->items[size_t(i)];
    if (!Enabled(it)) return;
    chosen = UINT(it.id);
    byMouse = mouse;
    done = true;
  };
  MSG msg;
  while (!done) {
    if (GetCapture() != hwnd || !IsWindow(hwnd)) break; // someone took the mouse: the menu closes
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The quit message was taken by this loop, so it is posted again for the loop outside.
      PostQuitMessage(int(msg.wParam));
      break;
    }
    if (got == -1) break;
    // Looked up afresh, since a handled message may have destroyed the menu; choose holds m by
    // reference and sees the new value.
    if (!(m = FromHandle(hMenu))) break;
    switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
      // Signed, because with the mouse captured the point can lie left of or above the window.
      POINT pt{SHORT(LOWORD(msg.lParam)), SHORT(HIWORD(msg.lParam))};
      if (msg.hwnd != hwnd) {
        ClientToScreen(msg.hwnd, &pt);
        ScreenToClient(hwnd, &pt);
      }
      RECT rc;
      GetClientRect(hwnd, &rc);
      bool inside = PtInRect(&rc, pt) != FALSE;
      int i = inside ? ItemAt(*p, pt) : -1;
      if (msg.message == WM_MOUSEMOVE) {
        if (inside) SetHot(hwnd, *p, i >= 0 && Selectable(m->items[size_t(i)]) ? i : -1);
      } else if (!inside && (msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN)) {
        done = true; // a press outside closes the menu and is spent
      } else if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP) {
        // The choice falls on release, so press, drag and release works; a release outside the
        // items is ignored.
        if (i >= 0) choose(i, true);
      }
      break;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      switch (msg.wParam) {
      case VK_UP: SetHot(hwnd, *p, Step(*m, p->hot, -1)); break;
      case VK_DOWN: SetHot(hwnd, *p, Step(*m, p->hot, +1)); break;
      case VK_RETURN:
        if (p->hot >= 0) choose(p->hot, false);
        break;
      case VK_ESCAPE:
      case VK_F10: done = true; break;
      case VK_MENU: // a fresh press of Alt closes it; the Alt still held from Alt+Space does not
        if (!(msg.lParam & (LPARAM(1) << 30))) done = true;
        break;
      default:
        // Other keys become their characters (WM_SYSCHAR with Alt held), taken next: the access
        // keys below.
        TranslateMessage(&msg);
        break;
      }
      break;
    case WM_CHAR:
    case WM_SYSCHAR: {
      char key = char(std::tolower(static_cast<unsigned char>(msg.wParam)));
      for (size_t i = 0; i < m->items.size(); ++i)
        if (Selectable(m->items[i]) && AccessKey(m->items[i].text) == key) {
          // The first match wins; if it is disabled it is only highlighted.
          SetHot(hwnd, *p, int(i));
          choose(int(i), false);
          break;
        }
      break;
    }
    // Releases are dropped here and do not reach the window behind.
    case WM_KEYUP:
    case WM_SYSKEYUP: break;
    default:
      // Everything else is dispatched, so painting and other windows keep working while the menu
      // is open.
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      break;
    }
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  if (IsWindow(hwnd)) {
    // Asked for again instead of using p; clearing the hot item also takes MF_HILITE off the menu,
    // which outlives the window.
    if (Popup *open = Instances().Of(hwnd)) SetHot(nullptr, *open, -1);
    DestroyWindow(hwnd);
  }
  return chosen;
}

} // namespace w32::menu

namespace w32 {

void ShowSystemMenu(HWND hwnd, POINT screen, bool byKeyboard) {
  HMENU m = GetSystemMenu(hwnd, FALSE);
  if (!m) return;
  menu::UpdateSystemMenuStates(hwnd, m);
  bool byMouse = false;
  UINT id = menu::RunPopup(m, TPM_LEFTALIGN | TPM_TOPALIGN, screen.x, screen.y, hwnd, byKeyboard, byMouse);
  // The window can be gone by now, as the loop dispatched messages.
  if (!id || !IsWindow(hwnd)) return;
  // A choice by keyboard reports the point 0, 0.
  POINT at{0, 0};
  if (byMouse) GetCursorPos(&at);
  PostMessageA(hwnd, WM_SYSCOMMAND, id, MAKELPARAM(at.x, at.y));
}

} // namespace w32

namespace w32::controls {

void RegisterMenuClass() { RegisterControlClass(menu::kClass, menu::PopupProc, CS_SAVEBITS); }

} // namespace w32::controls

using namespace w32;

extern "C" {

// Without TPM_RETURNCMD a chosen item is posted to the window as WM_COMMAND and the result says
// whether the call worked; with it the result is the chosen id, 0 for none.
BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT *prcRect) {
  if (!menu::FromHandle(hMenu) || !IsWindow(hWnd)) return FALSE;
  bool byMouse;
  UINT id = menu::RunPopup(hMenu, uFlags, x, y, hWnd, false, byMouse);
  if (uFlags & TPM_RETURNCMD) return BOOL(id);
  // Posted, not sent, so the window handles the command after this call has returned.
  if (id && !(uFlags & TPM_NONOTIFY)) PostMessageA(hWnd, WM_COMMAND, id, 0);
  return TRUE;
}

} // extern "C"
