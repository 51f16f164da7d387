// The seam between the window manager and the world: a host backend (SDL2, headless) shows the
// top-level surfaces and feeds input. The user module calls the backend; the backend feeds input
// back with PostInputEvent. Backends live in platform/host.
#pragma once

#include "w32/surface.h"
#include "win32/types.h"
#include <functional>
#include <vector>

namespace w32 {

struct InputEvent {
  enum Kind { MouseMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Char, Quit } kind = MouseMove;
  POINT screen{0, 0}; // pointer position in screen coordinates (mouse kinds)
  int button = 0;     // 0 left, 1 right, 2 middle
  int wheelDelta = 0; // multiples of WHEEL_DELTA (120)
  UINT vk = 0;        // virtual key (key kinds)
  UINT ch = 0;        // character in Windows-1252 (Char)
  bool repeat = false;
};

class HostBackend {
public:
  virtual ~HostBackend() = default;
  virtual bool HasDisplay() const = 0;
  virtual void WindowCreated(HWND topLevel, const RECT &screenRect) = 0;
  virtual void WindowDestroyed(HWND topLevel) = 0;
  virtual void WindowShown(HWND topLevel, bool visible) = 0;
  virtual void WindowMoved(HWND topLevel, const RECT &screenRect) = 0;
  // The surface of a top-level window (its whole window rectangle) changed inside `dirty`
  // (surface coordinates).
  virtual void Present(HWND topLevel, const SurfaceView &surface, const RECT &dirty) = 0;
  virtual void SetCursor(HCURSOR cursor) = 0;
  // Called by GetMessage when nothing is left to retrieve: wait at most timeoutMs (-1 forever) for
  // input and hand it over with PostInputEvent. Scripted hosts run their next command here.
  virtual void WaitForInput(int timeoutMs) = 0;
  virtual void Beep(UINT type) = 0;
};

// A host with nobody at the screen: windows are shown nowhere, the cursor and beeps go nowhere,
// and no input ever comes (a wait for a timer sleeps rather than spinning through the queue). The
// platform's default; test and fuzz hosts override only what they watch or feed.
class SilentHost : public HostBackend {
public:
  bool HasDisplay() const override { return false; }
  void WindowCreated(HWND, const RECT &) override {}
  void WindowDestroyed(HWND) override {}
  void WindowShown(HWND, bool) override {}
  void WindowMoved(HWND, const RECT &) override {}
  void Present(HWND, const SurfaceView &, const RECT &) override {}
  void SetCursor(HCURSOR) override {}
  void WaitForInput(int timeoutMs) override;
  void Beep(UINT) override {}
};

// Installs the backend (nullptr: a SilentHost of the platform's own). The platform does not own it.
void SetHostBackend(HostBackend *backend);
HostBackend &Host();

// Queues host input; it becomes a window message only when it is taken from the queue, so hit
// testing, capture and focus are decided at that moment.
void PostInputEvent(const InputEvent &e);

// Observes every message sent or posted to any window (the message log).
using MessageObserver = std::function<void(bool posted, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)>;
void SetMessageObserver(MessageObserver observer);

// Top-level windows for hosts and screenshots.
const SurfaceView *TopLevelSurface(HWND topLevel); // nullptr when not a top-level window
std::vector<HWND> TopLevelWindows();               // bottom to top
HWND ActiveTopLevel();                             // nullptr when none

// Cursor pixels for real backends: 32-bit 0xAARRGGBB image and hot spot.
struct CursorImage {
  int width = 0, height = 0;
  POINT hotspot{0, 0};
  std::vector<uint32_t> argb;
};
bool GetCursorImage(HCURSOR cursor, CursorImage &out);

// Live windows, for leak checks.
size_t LiveWindowCount();

} // namespace w32
