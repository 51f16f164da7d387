// The window manager's own state: classes, windows, the queue, focus, capture and activation.
// One user-interface thread, so plain globals behind one accessor.
#pragma once

#include "w32/handle_table.h"
#include "w32/host_backend.h"
#include "w32/region.h"
#include "w32/surface.h"
#include "windows.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace w32::user {

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int clsExtra = 0, wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr, iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
};

struct Window {
  HWND self = nullptr;
  const WindowClass *cls = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0, exStyle = 0;
  HWND parent = nullptr;      // child windows only
  HWND owner = nullptr;       // top-level windows only
  std::vector<HWND> children; // bottom to top
  RECT rect{};                // window rectangle: in the parent's client coordinates, or in screen coordinates
  RECT client{};              // client rectangle in window coordinates
  std::string text;
  LONG_PTR id = 0, userData = 0;
  HINSTANCE instance = nullptr;
  std::vector<unsigned char> extra;
  HFONT font = nullptr;
  HICON iconBig = nullptr, iconSmall = nullptr;
  HRGN windowRgn = nullptr; // owned; in window coordinates

  Region update; // client coordinates
  bool erasePending = false;
  bool framePending = false;
  bool internalPaint = false;
  bool inPaint = false;

  bool ncActive = false; // the caption is drawn in the active colours
  bool destroying = false;
  bool minimized = false;
  RECT restoreRect{};

  // Top-level windows: the pixels of the whole window rectangle, and what changed since the last
  // presentation (surface coordinates).
  std::vector<uint32_t> pixels;
  SurfaceView surface;
  // Pixel buffers replaced by a resize while a DC still pointed into them; freed when no DC of
  // the window is out any more.
  std::vector<std::vector<uint32_t>> retired;
  RECT dirty{};

  // Visible region caches (surface coordinates), valid while `visEpoch` equals the state's epoch.
  uint64_t visEpoch = 0;
  Region visWindow, visClient;
};

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT elapse;
  TIMERPROC proc;
  std::chrono::steady_clock::time_point due;
};

struct PaintDC {
  HDC dc;
  HWND hwnd;
  RECT surfaceBox; // the most it can change, in its top-level's surface
};

struct State {
  HandleTable<Window> windows{HandleTag::Window};
  std::vector<std::unique_ptr<WindowClass>> classes;
  ATOM nextAtom = 0xC000;

  std::vector<HWND> topLevels; // bottom to top
  HWND focus = nullptr, capture = nullptr, active = nullptr;
  HWND desktop = nullptr;

  std::deque<MSG> posted;
  std::deque<MSG> converted; // input already turned into messages but not yet removed
  std::deque<InputEvent> input;
  bool quitPending = false;
  int quitCode = 0;
  MSG last{};

  std::vector<Timer> timers;
  UINT_PTR nextTimerId = 1;

  BYTE keys[256] = {};     // bit 7 down, bit 0 toggled
  int minimizedWidth = 36; // client width of a minimised window (SPI_SETMINIMIZEDMETRICS)
  POINT cursorPos{0, 0};
  HCURSOR cursor = nullptr;
  // Double-click detection.
  HWND lastClickHwnd = nullptr;
  UINT lastClickMsg = 0;
  POINT lastClickPos{0, 0};
  DWORD lastClickTime = 0; // GetTickCount

  std::vector<PaintDC> dcs; // DCs handed out by GetDC/GetWindowDC/BeginPaint
  uint64_t epoch = 1;       // bumped by every change of geometry, stacking, visibility or regions

  MessageObserver observer;
  HostBackend *host = nullptr;
};

State &S();

inline Window *W(HWND h) { return S().windows.Get(h); }
// The same look-up for an API call: a bad handle also sets the last error, as the real calls do.
inline Window *CheckedW(HWND h) {
  Window *w = W(h);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}
inline void GeometryChanged() { ++S().epoch; }

// Class look-up (case-insensitive names, or atoms as MAKEINTATOM).
const WindowClass *FindClass(LPCSTR name);

// Coordinates.
POINT WindowOriginScreen(const Window *w); // the window rectangle's top-left in screen coordinates
POINT ClientOriginScreen(const Window *w);
Window *TopLevelOf(Window *w);
POINT SurfaceOffset(const Window *w);     // the window rectangle's top-left in its top-level's surface
bool IsShown(const Window *w);            // this window and all its ancestors are visible
bool IsDescendant(HWND ancestor, HWND h); // h == ancestor or below it

// The window under the pointer and its hit code (see geometry.cpp).
HWND PointerTarget(POINT screen, LRESULT &hit);

// Non-client frame: border width on each side and caption height, in pixels.
struct Frame {
  int border = 0, caption = 0;
};
Frame FrameOf(const Window *w);
RECT CloseBoxRect(const Window *w); // window coordinates; empty without a system menu
RECT IconRect(const Window *w);
RECT ClientFromWindowRect(const Window *w, const RECT &windowRect); // both in the same coordinates
LRESULT NonClientHitTest(Window *w, POINT screen);
void PaintFrame(HWND hwnd);

// Painting.
const Region &VisibleWindowRegion(Window *w); // whole window, children excluded
const Region &VisibleClientRegion(Window *w);
void InvalidateWindowArea(HWND hwnd, const Region *clientRgn, UINT flags);
void InvalidateBeneath(HWND hwnd, const RECT &rectInParentOrScreen); // after a move, hide or region change
void PaintNow(HWND hwnd, bool children);
void MarkDirty(Window *top, const RECT &surfaceRect);
void PresentDirty();
void ResizeSurface(Window *top);
void ReleaseDCsOf(HWND hwnd); // DCs still out for a window that goes away
HWND FindWindowToPaint();

// Messages.
void NotifyObserver(bool posted, HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
bool ConvertInput(const InputEvent &e, MSG &out); // false when the event gives no message
void PurgeWindow(HWND hwnd);
void ActivateOtherWindow(HWND dying);
void SetActive(HWND top, bool byClick);

// Moving loop used by the caption drag and SC_MOVE.
void RunMoveLoop(HWND hwnd);
bool TrackButtonUntilRelease(HWND hwnd, int hitCode); // true when released over the same hit code

} // namespace w32::user
