// A storm of input and property changes on the three controls: a headless top-level window holds
// a plain dial, a tuner and a link, set up as the demo sets them up, and bytes become operations
// on them (pointer, wheel, keys, focus, enabling, showing, sizes, capture, every setter with any
// value, ranges, paints, destroying and making the controls again). The fuzz target checks what
// must always hold around each operation; the benchmark times each one.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

class CKolvaneCtrl;
class CHyperLink;
class CWnd;

namespace storm {

class ByteReader;

enum class Op : uint8_t {
  Pointer,      // host input: a move, press or release of a button, anywhere
  Wheel,        // host input: a wheel turn of any delta
  Key,          // host input: any key pressed, held (auto-repeat) or released
  SendMouse,    // a mouse message sent straight to a window, with any parameters
  SendKey,      // a key message sent straight to a window, with any parameters
  Focus,        // the focus to any window, or to none
  Enable,       // a window enabled or disabled
  Show,         // a window shown or hidden (the top-level also minimised and restored)
  Resize,       // a control moved to any size, 0 x 0 and huge included
  Capture,      // the mouse capture taken by another window, or released
  DialProperty, // any setter of a dial with any value
  Trackbar,     // a dial's range, position, line or page size, any values (min > max included)
  Paint,        // a control repainted, whole or in part
  Destroy,      // a control's window destroyed, or its object deleted with it
  Recreate,     // a destroyed control made again (attached or created)
  Link,         // the link's options, text, font and the result of its next opening
  ParentSize,   // the top-level moved and sized
  Count
};
const char *OpName(Op op);

enum class Control { Dial, Tuner, Link, Count };
constexpr int kControls = int(Control::Count);

class ControlsStorm;

// Told before and after every operation of a run.
class Watcher {
public:
  virtual ~Watcher() = default;
  virtual void Before(const ControlsStorm &storm, Op op) {}
  virtual void After(const ControlsStorm &storm, Op op) {}
};

class ControlsStorm {
public:
  ControlsStorm();
  ~ControlsStorm();
  ControlsStorm(const ControlsStorm &) = delete;
  ControlsStorm &operator=(const ControlsStorm &) = delete;

  // Runs the operations the bytes describe; each ends when the queue is idle.
  void Run(const uint8_t *data, size_t size, Watcher &watcher);

  HWND Parent() const { return parent_; }
  // NULL while the control has no window.
  HWND Window(Control c) const;
  bool IsDial(HWND hwnd) const { return hwnd && (hwnd == Window(Control::Dial) || hwnd == Window(Control::Tuner)); }
  // A dial is in a drag (between its press and its release or loss of the capture).
  bool Tracking(Control c) const;
  // The control the last Paint operation aimed at.
  Control Painted() const { return painted_; }

  // Dispatches what is queued until the queue is idle, as a message loop's idle moment would.
  static void Pump();

private:
  struct Objects;

  void Step(ByteReader &in, Op op);
  void Make(Control c, bool create, bool fresh);
  HWND TargetWindow(ByteReader &in) const;
  POINT ScreenPoint(ByteReader &in, HWND target) const;
  void SetDialProperty(ByteReader &in);
  void SetTrackbar(ByteReader &in);
  void SetLink(ByteReader &in);

  HWND parent_ = nullptr;
  HWND other_ = nullptr; // another top-level window, to take the capture and the focus
  std::unique_ptr<Objects> objects_;
  Control painted_ = Control::Dial;
};

} // namespace storm
