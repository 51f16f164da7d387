// The default window procedure: frame, text, icons, fonts, erasing, cursors, activation, system
// commands and the keys and clicks of the frame.
#include "user/wm_state.h"
#include "w32/menu_internal.h"

#include <algorithm>
#include <cstring>

namespace w32::user {

namespace {

// Handles the messages a window procedure leaves to the system, working on the Window record that
// W finds for the handle. Clicks on the frame and Alt keys are not acted on directly: they become
// WM_SYSCOMMAND sent to the window, so its own procedure sees the command before SysCommand
// carries it out. Closing takes the same route, from SC_CLOSE to WM_CLOSE to DestroyWindow.
// Handlers reached by these sends can destroy the window, which is why some cases look the record
// up again afterwards.
POINT PointFrom(LPARAM lp) { return {LONG(short(LOWORD(lp))), LONG(short(HIWORD(lp)))}; }

// Under the small icon at the top-left of the caption.
POINT SystemMenuPoint(Window *w) {
  POINT o = WindowOriginScreen(w);
  Frame f = FrameOf(w);
  // With the window at (100, 50), a border of 3 and a caption of 18, the menu opens at (103, 71).
  return {o.x + f.border, o.y + f.border + f.caption};
}

LRESULT SysCommand(HWND hwnd, WPARAM cmd, LPARAM lParam) {
  Window *w = W(hwnd);
  // The low four bits can carry the hit-test code of the click: SC_MOVE | HTCAPTION is 0xF012 and
  // must still match SC_MOVE, 0xF010.
  switch (cmd & 0xFFF0) {
  case SC_CLOSE: return SendMessageA(hwnd, WM_CLOSE, 0, 0);
  case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
  case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return 0;
  case SC_MOVE: RunMoveLoop(hwnd); return 0;
  case SC_KEYMENU:
    if (lParam == ' ' && (w->style & WS_SYSMENU)) ShowSystemMenu(hwnd, SystemMenuPoint(w), true);
    return 0;
  case SC_MOUSEMENU:
    if (w->style & WS_SYSMENU) ShowSystemMenu(hwnd, SystemMenuPoint(w), false);
    return 0;
  default: return 0;
  }
}

LRESULT NcButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
  Window *w = W(hwnd);
  switch (hit) {
  case HTCAPTION:
    // A click on an icon restores it; a press on a caption drags the window.
    if (w->minimized) {
      if (TrackButtonUntilRelease(hwnd, HTCAPTION)) SendMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, lParam);
      return 0;
    }
    // Child windows are dragged without being activated, and a window that is already active is
    // not activated again.
    if (!(w->style & WS_CHILD) && S().active != hwnd) SetActiveWindow(hwnd);
    return SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
  case HTSYSMENU: return SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
  case HTCLOSE:
    if (TrackButtonUntilRelease(hwnd, HTCLOSE)) SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
    return 0;
  default: return 0;
  }
}

// Sets the text background to the colour of the returned brush, so text cells blend into the
// control. The brush belongs to the system and must not be deleted by the caller.
LRESULT CtlColor(UINT msg, HDC dc) {
  int back = (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX) ? COLOR_WINDOW : COLOR_3DFACE;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(back));
  return LRESULT(GetSysColorBrush(back));
}

// Runs BeginPaint and EndPaint even when there is no icon to draw, because that validates the
// update region; otherwise WM_PAINT would keep coming.
void PaintIcon(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  // Looked up after BeginPaint, which can itself send messages to the window.
  Window *w = W(hwnd);
  if (w && w->minimized) {
    HICON icon = w->iconBig ? w->iconBig : w->cls->icon;
    if (icon) {
      SendMessageA(hwnd, WM_ICONERASEBKGND, WPARAM(dc), 0);
      DrawIcon(dc, 2, 2, icon);
    }
  }
  EndPaint(hwnd, &ps);
}

} // namespace

} // namespace w32::user

using namespace w32;
using namespace w32::user;

extern "C" {

LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window *w = W(hwnd);
  if (!w) return 0;
  switch (msg) {
  case WM_NCCREATE: return TRUE;
  case WM_NCCALCSIZE:
    if (lParam) {
      // When wParam is TRUE, lParam points to NCCALCSIZE_PARAMS, whose first member is the window
      // rectangle, so this cast fits both forms.
      RECT *r = reinterpret_cast<RECT *>(lParam);
      *r = ClientFromWindowRect(w, *r);
    }
    return 0;
  case WM_NCHITTEST: return NonClientHitTest(w, PointFrom(lParam));
  case WM_NCPAINT: PaintFrame(hwnd); return 0;
  case WM_NCACTIVATE:
    // Recorded even while the window is hidden; only the repaint depends on it being shown.
    w->ncActive = wParam != FALSE;
    if (IsShown(w)) PaintFrame(hwnd);
    return TRUE;
  case WM_ACTIVATE:
    if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && !w->parent) SetFocus(hwnd);
    return 0;
  case WM_SETTEXT: {
    const char *text = reinterpret_cast<const char *>(lParam);
    w->text = text ? text : "";
    if (FrameOf(w).caption && IsShown(w)) PaintFrame(hwnd);
    return TRUE;
  }
  case WM_GETTEXT: {
    char *buf = reinterpret_cast<char *>(lParam);
    if (!buf || wParam == 0) return 0;
    // One byte is kept for the terminator, and the zero check above stops the subtraction from
    // wrapping. "Hello" with a wParam of 4 gives "Hel" and returns 3.
    size_t n = std::min(w->text.size(), size_t(wParam) - 1);
    std::memcpy(buf, w->text.data(), n);
    buf[n] = 0;
    return LRESULT(n);
  }
  case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
  case WM_SETFONT:
    w->font = HFONT(wParam);
    if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
  case WM_GETFONT: return LRESULT(w->font);
  case WM_SETICON: {
    // Any value other than ICON_BIG selects the small slot. The previous icon is handed back, not
    // destroyed.
    HICON &slot = wParam == ICON_BIG ? w->iconBig : w->iconSmall;
    HICON old = slot;
    slot = HICON(lParam);
    if (FrameOf(w).caption && IsShown(w)) PaintFrame(hwnd);
    return LRESULT(old);
  }
  case WM_GETICON:
    if (wParam == ICON_BIG) return LRESULT(w->iconBig);
    if (wParam == ICON_SMALL) return LRESULT(w->iconSmall);
    return LRESULT(w->iconSmall ? w->iconSmall : w->iconBig); // ICON_SMALL2
  case WM_ERASEBKGND: {
    HBRUSH brush = w->cls->background;
    // Zero tells BeginPaint that the background is still unerased, which it passes on in fErase.
    if (!brush) return 0;
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(HDC(wParam), &r, brush);
    return 1;
  }
  case WM_ICONERASEBKGND: {
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(HDC(wParam), &r, GetSysColorBrush(COLOR_BACKGROUND));
    return 1;
  }
  case WM_PAINT: PaintIcon(hwnd); return 0;
  // A window procedure that handles WM_CLOSE itself can keep the window open by not passing it
  // here.
  case WM_CLOSE: DestroyWindow(hwnd); return 0;
  case WM_SYSCOMMAND: return SysCommand(hwnd, wParam, lParam);
  case WM_SYSKEYDOWN:
    // Alt+F4 closes and Alt+Space opens the system menu, of the top-level window.
    if (lParam & (LPARAM(1) << 29)) {
      // The keys go to whichever window has the focus, often a control, but the command is meant
      // for the window around it.
      HWND top = TopLevelOf(w)->self;
      if (wParam == VK_F4)
        SendMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
      else if (wParam == VK_SPACE)
        SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    }
    return 0;
  case WM_SYSKEYUP:
  case WM_SYSCHAR: return 0;
  case WM_NCLBUTTONDOWN: return NcButtonDown(hwnd, wParam, lParam);
  case WM_NCLBUTTONDBLCLK:
    if (wParam == HTSYSMENU) return SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
    return 0;
  case WM_MOUSEWHEEL:
  case WM_CONTEXTMENU:
  case WM_HELP:
    // Unhandled, these go up to the parent.
    if (w->parent && (w->style & WS_CHILD)) return SendMessageA(w->parent, msg, wParam, lParam);
    return 0;
  case WM_SETCURSOR: {
    // The parent decides first and stops here only by answering TRUE; then the class cursor in
    // the client area, else the arrow. The answer stays FALSE, so a parent's own default never
    // hides the cursor of the child under the pointer (a dialog's arrow, a control's class cursor).
    if (w->parent && (w->style & WS_CHILD) && SendMessageA(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    // The parent's handler may have destroyed this window, so the old pointer cannot be used for
    // the class cursor.
    if (!(w = W(hwnd))) return FALSE;
    // Hit codes can be negative: HTERROR is -2 and arrives as 0xFFFE, so the word must be read as
    // signed to match.
    short hit = short(LOWORD(lParam));
    if (hit == HTCLIENT) {
      if (w->cls->cursor) SetCursor(w->cls->cursor);
    } else if (hit == HTERROR) {
      // The high word is the mouse message behind the request, so a press beeps but mere movement
      // does not.
      if (HIWORD(lParam) == WM_LBUTTONDOWN) MessageBeep(0);
    } else {
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    }
    return FALSE;
  }
  case WM_MOUSEACTIVATE:
    if (w->parent && (w->style & WS_CHILD)) {
      // A nonzero answer from the parent wins; zero falls through to MA_ACTIVATE.
      if (LRESULT r = SendMessageA(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return r;
    }
    return MA_ACTIVATE;
  case WM_WINDOWPOSCHANGED: {
    const WINDOWPOS *wp = reinterpret_cast<const WINDOWPOS *>(lParam);
    if (!wp) return 0;
    // The client rectangle is relative to the window's: a window at 100 with a client offset of 3
    // reports 103.
    if (!(wp->flags & SWP_NOMOVE))
      SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top));
    // The WM_MOVE handler may have destroyed the window, so it is looked up again, and WM_SIZE
    // reports the size as it stands after that handler.
    if (!(wp->flags & SWP_NOSIZE) && (w = W(hwnd)))
      SendMessageA(hwnd, WM_SIZE, w->minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
                   MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
    return 0;
  }
  case WM_CTLCOLORMSGBOX:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLORDLG:
  case WM_CTLCOLORSCROLLBAR:
  case WM_CTLCOLORSTATIC: return CtlColor(msg, HDC(wParam));
  default: return 0;
  }
}

} // extern "C"
