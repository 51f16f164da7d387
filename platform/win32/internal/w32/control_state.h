// The per-window state of a predefined control class: made when its window is created, freed
// when the window's life ends, and found from the window handle.
#pragma once

#include "windows.h"

#include <memory>
#include <unordered_map>

namespace w32 {

template <class T> class ControlState {
public:
  T *Of(HWND hwnd) const {
    auto it = map_.find(hwnd);
    return it == map_.end() ? nullptr : it->second.get();
  }
  T &Make(HWND hwnd) { return *(map_[hwnd] = std::make_unique<T>()); }
  void Put(HWND hwnd, std::unique_ptr<T> state) { map_[hwnd] = std::move(state); }
  // WM_NCDESTROY: the default handling first, then the state goes with the window.
  LRESULT EndOfLife(HWND hwnd, WPARAM wp, LPARAM lp) {
    LRESULT r = DefWindowProcA(hwnd, WM_NCDESTROY, wp, lp);
    map_.erase(hwnd);
    return r;
  }

private:
  std::unordered_map<HWND, std::unique_ptr<T>> map_;
};

// Registers a predefined control class: global, with the arrow cursor.
inline void RegisterControlClass(const char *name, WNDPROC proc, UINT style) {
  WNDCLASSA wc{};
  wc.style = CS_GLOBALCLASS | style;
  wc.lpfnWndProc = proc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

} // namespace w32
