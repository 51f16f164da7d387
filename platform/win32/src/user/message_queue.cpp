// The message queue of the one user-interface thread. Retrieval order: posted messages first in
// first out, then WM_QUIT, then host input (turned into messages when taken), then WM_PAINT for a
// window with a non-empty update region, then WM_TIMER.
#include "user/wm_state.h"
#include "user/procedure_call.h"

#include <algorithm>

namespace w32::user {

namespace {

using Clock = std::chrono::steady_clock;

bool InRange(UINT msg, UINT min, UINT max) { return (min == 0 && max == 0) || (msg >= min && msg <= max); }

// A null filter takes every message; (HWND)-1 takes only those for no window.
bool ForWindow(HWND msgHwnd, HWND filter) {
  if (!filter) return true;
  if (filter == HWND(-1)) return msgHwnd == nullptr;
  return msgHwnd == filter || IsChild(filter, msgHwnd);
}

void Stamp(MSG &m) {
  m.time = GetTickCount();
  m.pt = S().cursorPos;
}

bool TakeFrom(std::deque<MSG> &q, MSG &out, HWND filter, UINT min, UINT max, bool remove, bool report) {
  for (auto it = q.begin(); it != q.end();) {
    if (it->hwnd && !W(it->hwnd)) { // for a window that is gone
      it = q.erase(it);
      continue;
    }
    if (ForWindow(it->hwnd, filter) && InRange(it->message, min, max)) {
      out = *it;
      if (remove) {
        q.erase(it);
        if (report) NotifyObserver(true, out.hwnd, out.message, out.wParam, out.lParam);
      }
      return true;
    }
    ++it;
  }
  return false;
}

bool TakePaint(MSG &out, HWND filter, bool remove) {
  for (;;) {
    HWND h = nullptr;
    if (filter && filter != HWND(-1)) {
      // The filter window or one of its descendants.
      std::vector<HWND> stack{filter};
      while (!stack.empty() && !h) {
        HWND c = stack.back();
        stack.pop_back();
        Window *w = W(c);
        if (!w || !IsShown(w)) continue;
        if (!w->update.Empty() || w->internalPaint || w->framePending)
          h = c;
        else
          stack.insert(stack.end(), w->children.begin(), w->children.end());
      }
    } else if (!filter) {
      h = FindWindowToPaint();
    }
    if (!h) return false;
    Window *w = W(h);
    if (w->framePending && w->update.Empty() && !w->internalPaint) {
      // Only the frame is due: the window manager draws it without bothering the program.
      w->framePending = false;
      SendMessageA(h, WM_NCPAINT, 1, 0);
      continue;
    }
    out = MSG{h, WM_PAINT, 0, 0, 0, {}};
    Stamp(out);
    if (remove) NotifyObserver(true, h, WM_PAINT, 0, 0);
    return true;
  }
}

bool TakeTimer(MSG &out, HWND filter, bool remove) {
  auto now = Clock::now();
  for (Timer &t : S().timers) {
    if (t.due > now || !ForWindow(t.hwnd, filter)) continue;
    out = MSG{t.hwnd, WM_TIMER, t.id, LPARAM(t.proc), 0, {}};
    Stamp(out);
    if (remove) {
      t.due = now + std::chrono::milliseconds(t.elapse);
      NotifyObserver(true, out.hwnd, WM_TIMER, out.wParam, out.lParam);
    }
    return true;
  }
  return false;
}

bool TakeMessage(MSG &out, HWND filter, UINT min, UINT max, bool remove) {
  State &s = S();
  if (TakeFrom(s.posted, out, filter, min, max, remove, false)) return true;
  if (s.quitPending && InRange(WM_QUIT, min, max)) {
    out = MSG{nullptr, WM_QUIT, WPARAM(s.quitCode), 0, 0, {}};
    Stamp(out);
    if (remove) s.quitPending = false;
    return true;
  }
  if (TakeFrom(s.converted, out, filter, min, max, remove, true)) return true;
  while (!s.input.empty()) {
    InputEvent e = s.input.front();
    s.input.pop_front();
    MSG m{};
    if (!ConvertInput(e, m)) {
      if (s.quitPending && InRange(WM_QUIT, min, max)) return TakeMessage(out, filter, min, max, remove);
      continue;
    }
    Stamp(m);
    s.converted.push_back(m);
    if (TakeFrom(s.converted, out, filter, min, max, remove, true)) return true;
  }
  if (InRange(WM_PAINT, min, max) && TakePaint(out, filter, remove)) return true;
  if (InRange(WM_TIMER, min, max) && TakeTimer(out, filter, remove)) return true;
  return false;
}

int MsUntilNextTimer() {
  if (S().timers.empty()) return -1;
  auto now = Clock::now();
  auto next = S().timers.front().due;
  for (const Timer &t : S().timers) next = std::min(next, t.due);
  if (next <= now) return 0;
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count()) + 1;
}

} // namespace

void NotifyObserver(bool posted, HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (S().observer) S().observer(posted, h, msg, wParam, lParam);
}

} // namespace w32::user

using namespace w32;
using namespace w32::user;

extern "C" {

// Calls the window procedure at once, nested inside the caller.
LRESULT WINAPI SendMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window *w = CheckedW(hWnd);
  if (!w) return 0;
  NotifyObserver(false, hWnd, msg, wParam, lParam);
  WNDPROC proc = w->proc;
  return proc ? user::CallProcedure(proc, hWnd, msg, wParam, lParam) : 0;
}

// Fails for a window that no longer exists; a null window makes a message for the thread.
BOOL WINAPI PostMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd && !W(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  MSG m{hWnd, msg, wParam, lParam, 0, {}};
  Stamp(m);
  S().posted.push_back(m);
  NotifyObserver(true, hWnd, msg, wParam, lParam);
  return TRUE;
}

// Returns FALSE for WM_QUIT. While nothing is there it presents what changed on screen and waits
// for the host; a host that returns without input simply makes it look again.
BOOL WINAPI GetMessageA(LPMSG msg, HWND hWnd, UINT min, UINT max) {
  if (!msg) return -1;
  for (;;) {
    if (TakeMessage(*msg, hWnd, min, max, true)) {
      S().last = *msg;
      return msg->message != WM_QUIT;
    }
    PresentDirty();
    Host().WaitForInput(MsUntilNextTimer());
  }
}

// When nothing is there it presents what changed and lets the host deliver pending input once.
BOOL WINAPI PeekMessageA(LPMSG msg, HWND hWnd, UINT min, UINT max, UINT flags) {
  if (!msg) return FALSE;
  bool remove = (flags & PM_REMOVE) != 0;
  if (TakeMessage(*msg, hWnd, min, max, remove)) {
    if (remove) S().last = *msg;
    return TRUE;
  }
  PresentDirty();
  Host().WaitForInput(0);
  if (TakeMessage(*msg, hWnd, min, max, remove)) {
    if (remove) S().last = *msg;
    return TRUE;
  }
  return FALSE;
}

BOOL WINAPI WaitMessage(void) {
  MSG m;
  while (!PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) Host().WaitForInput(MsUntilNextTimer());
  return TRUE;
}

// Character keys make WM_CHAR (WM_SYSCHAR with Alt), which is taken next.
BOOL WINAPI TranslateMessage(CONST MSG *msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  UINT vk = UINT(msg->wParam);
  bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
  bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  int ch = -1;
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl)
      ch = int(vk - 'A' + 1);
    else
      ch = (shift != caps) ? int(vk) : int(vk - 'A' + 'a');
  } else if (vk >= '0' && vk <= '9') {
    static const char kShifted[] = ")!@#$%^&*(";
    ch = shift ? kShifted[vk - '0'] : int(vk);
  } else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
    ch = int('0' + (vk - VK_NUMPAD0));
  } else {
    switch (vk) {
    case VK_SPACE: ch = ' '; break;
    case VK_RETURN: ch = '\r'; break;
    case VK_ESCAPE: ch = 0x1B; break;
    case VK_TAB: ch = '\t'; break;
    case VK_BACK: ch = 0x08; break;
    default: break;
    }
  }
  if (ch < 0) return FALSE;
  MSG c{msg->hwnd, msg->message == WM_SYSKEYDOWN ? UINT(WM_SYSCHAR) : UINT(WM_CHAR), WPARAM(ch), msg->lParam, msg->time,
        msg->pt};
  S().posted.push_front(c);
  NotifyObserver(true, c.hwnd, c.message, c.wParam, c.lParam);
  return TRUE;
}

// A WM_TIMER with a timer procedure calls it instead of the window procedure.
LRESULT WINAPI DispatchMessageA(CONST MSG *msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    TIMERPROC proc = TIMERPROC(msg->lParam);
    user::CallProcedure(proc, msg->hwnd, UINT(WM_TIMER), UINT_PTR(msg->wParam), GetTickCount());
    return 0;
  }
  Window *w = W(msg->hwnd);
  if (!w || !w->proc) return 0;
  return user::CallProcedure(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void WINAPI PostQuitMessage(int code) {
  S().quitPending = true;
  S().quitCode = code;
}

LONG WINAPI GetMessageTime(void) { return LONG(S().last.time); }

DWORD WINAPI GetMessagePos(void) { return DWORD(MAKELONG(WORD(S().last.pt.x), WORD(S().last.pt.y))); }

} // extern "C"
