// Window classes: registration, look-up by name or atom, and class information.
#include "user/wm_state.h"
#include "w32/system_classes.h"

#include <cstring>
#include <strings.h>

namespace w32::user {

// The state is built on the first call, so code that runs while static objects are made can
// already use it.
State &S() {
  static State state;
  return state;
}

namespace {

// Every look-up by name or atom ends here, a linear search that returns null when nothing matches.
// EnsureSystemClasses sets its flag before it registers anything, so a look-up made during that
// registration does not start it again.
WindowClass *FindClassMutable(LPCSTR name) {
  // The predefined classes come first, so that a program's class of the same name is refused.
  EnsureSystemClasses();
  if (!name) return nullptr;
  for (auto &c : S().classes) {
    // An atom arrives as a small integer in the pointer, so this test must come before strcasecmp,
    // which would read memory at that address.
    if (IS_INTRESOURCE(name)) {
      if (c->atom == ATOM(uintptr_t(name))) return c.get();
    } else if (strcasecmp(c->name.c_str(), name) == 0) {
      return c.get();
    }
  }
  return nullptr;
}

ATOM Register(const WNDCLASSEXA &wc) {
  // The null and atom tests must precede the read of the first character. Extra window bytes are
  // accepted up to and including 4096.
  if (!wc.lpszClassName || IS_INTRESOURCE(wc.lpszClassName) || !*wc.lpszClassName || !wc.lpfnWndProc ||
      wc.cbClsExtra < 0 || wc.cbWndExtra < 0 || wc.cbWndExtra > 4096) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (FindClassMutable(wc.lpszClassName)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto c = std::make_unique<WindowClass>();
  c->name = wc.lpszClassName;
  // Atoms count up from 0xC000 in order of registration; a refused class uses none, and
  // unregistering gives none back.
  c->atom = S().nextAtom++;
  c->style = wc.style;
  c->proc = wc.lpfnWndProc;
  c->clsExtra = wc.cbClsExtra;
  c->wndExtra = wc.cbWndExtra;
  c->instance = wc.hInstance;
  c->icon = wc.hIcon;
  c->iconSmall = wc.hIconSm;
  c->cursor = wc.hCursor;
  c->background = wc.hbrBackground;
  if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) c->menuName = wc.lpszMenuName;
  ATOM atom = c->atom;
  // The vector holds pointers, so a class keeps its address as the list grows; windows rely on
  // this through their cls pointer.
  S().classes.push_back(std::move(c));
  return atom;
}

} // namespace

const WindowClass *FindClass(LPCSTR name) { return FindClassMutable(name); }

} // namespace w32::user

using namespace w32::user;

extern "C" {

ATOM WINAPI RegisterClassA(CONST WNDCLASSA *wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Zeroed first, so the small icon, which WNDCLASSA lacks, stays null.
  WNDCLASSEXA ex{};
  ex.cbSize = sizeof ex;
  ex.style = wc->style;
  ex.lpfnWndProc = wc->lpfnWndProc;
  ex.cbClsExtra = wc->cbClsExtra;
  ex.cbWndExtra = wc->cbWndExtra;
  ex.hInstance = wc->hInstance;
  ex.hIcon = wc->hIcon;
  ex.hCursor = wc->hCursor;
  ex.hbrBackground = wc->hbrBackground;
  ex.lpszMenuName = wc->lpszMenuName;
  ex.lpszClassName = wc->lpszClassName;
  return Register(ex);
}

ATOM WINAPI RegisterClassExA(CONST WNDCLASSEXA *wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Register(*wc);
}

// Refused while a window of the class exists.
BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE) {
  WindowClass *c = FindClassMutable(name);
  if (!c) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  bool used = false;
  // Windows point to their class without owning it, so erasing one in use would leave cls
  // dangling.
  S().windows.ForEach([&](uint64_t, const Window &w) { used = used || w.cls == c; });
  if (used) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  auto &v = S().classes;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->get() == c) {
      v.erase(it);
      break;
    }
  return TRUE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR name, LPWNDCLASSEXA out) {
  const WindowClass *c = FindClass(name);
  if (!c || !out) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  out->style = c->style;
  out->lpfnWndProc = c->proc;
  out->cbClsExtra = c->clsExtra;
  out->cbWndExtra = c->wndExtra;
  out->hInstance = c->instance;
  out->hIcon = c->icon;
  out->hCursor = c->cursor;
  out->hbrBackground = c->background;
  // The name pointers lead into the class record itself and hold only until the class is
  // unregistered.
  out->lpszMenuName = c->menuName.empty() ? nullptr : c->menuName.c_str();
  out->lpszClassName = c->name.c_str();
  out->hIconSm = c->iconSmall;
  // The atom serves as the nonzero success value.
  return c->atom;
}

BOOL WINAPI GetClassInfoA(HINSTANCE inst, LPCSTR name, LPWNDCLASSA out) {
  if (!out) return FALSE;
  // A local copy takes the result, so the caller's structure is left untouched on failure.
  WNDCLASSEXA ex{};
  if (!GetClassInfoExA(inst, name, &ex)) return FALSE;
  out->style = ex.style;
  out->lpfnWndProc = ex.lpfnWndProc;
  out->cbClsExtra = ex.cbClsExtra;
  out->cbWndExtra = ex.cbWndExtra;
  out->hInstance = ex.hInstance;
  out->hIcon = ex.hIcon;
  out->hCursor = ex.hCursor;
  out->hbrBackground = ex.hbrBackground;
  out->lpszMenuName = ex.lpszMenuName;
  out->lpszClassName = ex.lpszClassName;
  return TRUE;
}

// Copies at most nMaxCount - 1 characters and a terminator; returns the number copied.
int WINAPI GetClassNameA(HWND hWnd, LPSTR buf, int nMaxCount) {
  Window *w = CheckedW(hWnd);
  if (!w) return 0;
  if (!buf || nMaxCount <= 0) return 0;
  // One byte is kept for the terminator: a six-letter name with nMaxCount 4 copies three letters
  // and returns 3.
  size_t n = std::min(w->cls->name.size(), size_t(nMaxCount - 1));
  std::memcpy(buf, w->cls->name.data(), n);
  buf[n] = 0;
  return int(n);
}

} // extern "C"
