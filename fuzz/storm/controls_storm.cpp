#include "controls_storm.h"

#include "byte_reader.h"
#include "points.h"
#include "storm_host.h"

#include <afxwin.h>
#include <afxcmn.h>
#include <commctrl.h>

#include "KolvaneCtrl.h"
#include "TunerCtrl.h"
#include "hyperlink.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace storm {
namespace {

// Opens a dial's drag state to the watcher, changing nothing else.
template <class Base> class Watched : public Base {
public:
  bool Tracking() const { return this->m_bTracking; }
};
using Dial = Watched<CKolvaneCtrl>;
using Tuner = Watched<CTunerCtrl>;

constexpr int kIds[kControls] = {1002, 1001, 1003};
constexpr RECT kPlaces[kControls] = {{10, 10, 110, 110}, {120, 10, 220, 110}, {10, 120, 210, 136}};
constexpr int kParentWidth = 240, kParentHeight = 180;
constexpr const char *kLinkText = "https://kolvane.example.org/ctrldemo";
// A message storm that feeds itself would never let the queue go idle.
constexpr int kMaxMessagesPerPump = 100000;

const char *const kOpNames[] = {"Pointer", "Wheel",   "Key",      "SendMouse", "SendKey",      "Focus",
                                "Enable",  "Show",    "Resize",   "Capture",   "DialProperty", "Trackbar",
                                "Paint",   "Destroy", "Recreate", "Link",      "ParentSize"};
static_assert(sizeof kOpNames / sizeof kOpNames[0] == size_t(Op::Count));

void RegisterClasses() {
  static bool done = [] {
    ::InitCommonControls();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &::DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    wc.lpszClassName = "StormParent";
    ::RegisterClassA(&wc);
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "StormOther";
    return ::RegisterClassA(&wc) != 0;
  }();
  (void)done;
}

// Face names of any length: empty, the demo's, the longest a face may have and beyond.
CString FaceName(ByteReader &in) {
  switch (in.Pick(5)) {
  case 0: return "";
  case 1: return "Comic Sans MS";
  case 2: return "MS Sans Serif";
  case 3: return CString('A', 28 + int(in.Pick(8))); // 28 to 35 characters
  default: {
    int length = int(in.Byte()) * 4;
    return CString(char('A' + in.Pick(3)), length);
  }
  }
}

// Label templates: the default, the usual conversions with flags, widths and precisions at
// their limits, several conversions, none, and any text at all.
CString LabelFormat(ByteReader &in) {
  static const char *const kFormats[] = {"%ld\xB0", "",   "%d",    "%+08.3ld%%", "%1024d", "%.1024d", "%1025d",
                                         "%s",      "%n", "%d %d", "%I64d",      "%lld",   "%hhx",    "%-#1024.1024llX",
                                         "&%d&&",   "%"};
  if (in.Bool()) return kFormats[in.Pick(sizeof kFormats / sizeof kFormats[0])];
  std::string s = in.Text();
  return CString(s.c_str());
}

COLORREF Colour(ByteReader &in) { return COLORREF(in.U32()); }

LPARAM Points(ByteReader &in) { return LPARAM(in.U32()); }

} // namespace

const char *OpName(Op op) { return op < Op::Count ? kOpNames[size_t(op)] : "?"; }

struct ControlsStorm::Objects {
  StormHost host;
  // The top-level as a framework window, so that it reflects the static's colour query to the link
  // as a dialog does.
  CWnd parent;
  std::unique_ptr<Dial> dial;
  std::unique_ptr<Tuner> tuner;
  std::unique_ptr<CHyperLink> link;

  CWnd *Of(Control c) const {
    switch (c) {
    case Control::Dial: return dial.get();
    case Control::Tuner: return tuner.get();
    default: return link.get();
    }
  }
  CKolvaneCtrl *DialOf(bool tunerDial) const {
    return tunerDial ? static_cast<CKolvaneCtrl *>(tuner.get()) : static_cast<CKolvaneCtrl *>(dial.get());
  }
};

ControlsStorm::ControlsStorm() : objects_(std::make_unique<Objects>()) {
  RegisterClasses();
  parent_ = ::CreateWindowExA(0, "StormParent", "storm", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kParentWidth,
                              kParentHeight, nullptr, nullptr, nullptr, nullptr);
  other_ = ::CreateWindowExA(0, "StormOther", "other", WS_POPUP | WS_VISIBLE, 300, 0, 60, 60, nullptr, nullptr, nullptr,
                             nullptr);
  objects_->host.Watch(parent_, other_);
  objects_->parent.SubclassWindow(parent_);
  for (int c = 0; c < kControls; ++c) Make(Control(c), false, true);
  ::SetActiveWindow(parent_);
  ::SetFocus(Window(Control::Dial));
  Pump();
}

ControlsStorm::~ControlsStorm() {
  objects_->dial.reset();
  objects_->tuner.reset();
  objects_->link.reset();
  ::DestroyWindow(parent_);
  ::DestroyWindow(other_);
  Pump();
}

HWND ControlsStorm::Window(Control c) const {
  CWnd *w = objects_->Of(c);
  return w && ::IsWindow(w->m_hWnd) ? w->m_hWnd : nullptr;
}

bool ControlsStorm::Tracking(Control c) const {
  if (c == Control::Dial) return objects_->dial && objects_->dial->Tracking();
  if (c == Control::Tuner) return objects_->tuner && objects_->tuner->Tracking();
  return false;
}

void ControlsStorm::Pump() {
  MSG msg;
  int n = 0;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (++n > kMaxMessagesPerPump) {
      std::fprintf(stderr, "storm: the queue never goes idle (message 0x%04X)\n", msg.message);
      std::abort();
    }
    // As the framework's message loop does: the link relays to its tooltip here.
    if (CWnd::WalkPreTranslateTree(nullptr, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  AfxLockTempMaps();
  AfxUnlockTempMaps(TRUE);
}

// Gives the control a window again: attached to a new window as a dialog's data exchange does it,
// or, for a dial, created by the control itself. A fresh control object is set up as the demo
// sets it up; a reused one keeps its properties.
void ControlsStorm::Make(Control c, bool create, bool fresh) {
  Objects &o = *objects_;
  const RECT &r = kPlaces[int(c)];
  const int id = kIds[int(c)];
  if (c == Control::Link) {
    if (fresh || !o.link) o.link = std::make_unique<CHyperLink>();
    HWND h = ::CreateWindowExA(0, "Static", kLinkText, WS_CHILD | WS_VISIBLE | SS_LEFT, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, parent_, HMENU(INT_PTR(id)), nullptr, nullptr);
    ::SendMessageA(h, WM_SETFONT, WPARAM(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    o.link->SubclassWindow(h);
    return;
  }

  bool tuner = c == Control::Tuner;
  if (fresh || !o.DialOf(tuner)) {
    if (tuner)
      o.tuner = std::make_unique<Tuner>();
    else
      o.dial = std::make_unique<Dial>();
  }
  CKolvaneCtrl &dial = *o.DialOf(tuner);
  if (create) {
    dial.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, r, &o.parent, UINT(id));
  } else {
    HWND h = ::CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, parent_, HMENU(INT_PTR(id)), nullptr, nullptr);
    dial.SubclassWindow(h);
  }
  if (!fresh) return;
  if (tuner) {
    dial.SetRange(875, 1080, FALSE);
    dial.SendMessage(TBM_SETPOS, TRUE, 948);
    dial.SetZeroAngle(180);
    dial.SetRotaryStyle(TRUE);
    dial.SetLabelFace("Comic Sans MS");
    dial.SetLabelHeight(14);
    dial.SetLabelItalic(TRUE);
    dial.SetLabelColor(0x00FF0000);
  } else {
    dial.SetRange(-179, 180, FALSE);
    dial.SendMessage(TBM_SETPOS, TRUE, 42);
    dial.SetZeroAngle(90);
    dial.SetReversed(TRUE);
    dial.SetFaceColor(0x0000FFFF);
    dial.SetThumbColor(0x00FF0000);
  }
}

void ControlsStorm::Run(const uint8_t *data, size_t size, Watcher &watcher) {
  ByteReader in(data, size);
  while (!in.Empty()) {
    Op op = Op(in.Pick(unsigned(Op::Count)));
    objects_->host.NewOperation();
    watcher.Before(*this, op);
    Step(in, op);
    Pump();
    watcher.After(*this, op);
  }
}

// Any of the windows an operation may aim at; a control without a window stands for the
// top-level.
HWND ControlsStorm::TargetWindow(ByteReader &in) const {
  switch (in.Pick(5)) {
  case 0: return Window(Control::Dial) ? Window(Control::Dial) : parent_;
  case 1: return Window(Control::Tuner) ? Window(Control::Tuner) : parent_;
  case 2: return Window(Control::Link) ? Window(Control::Link) : parent_;
  case 3: return parent_;
  default: return other_;
  }
}

// A screen point around the target's window; the pointer's coordinates travel in 16 bits.
POINT ControlsStorm::ScreenPoint(ByteReader &in, HWND target) const {
  RECT r{};
  ::GetWindowRect(target, &r);
  return PointAround(in, r);
}

void ControlsStorm::Step(ByteReader &in, Op op) {
  Objects &o = *objects_;
  switch (op) {
  case Op::Pointer: {
    w32::InputEvent e;
    const w32::InputEvent::Kind kKinds[] = {w32::InputEvent::MouseMove, w32::InputEvent::ButtonDown,
                                            w32::InputEvent::ButtonUp};
    e.kind = kKinds[in.Pick(3)];
    const int kButtons[] = {0, 0, 1, 2};
    e.button = kButtons[in.Pick(4)];
    HWND target = TargetWindow(in);
    e.screen = ScreenPoint(in, target);
    w32::PostInputEvent(e);
    break;
  }
  case Op::Wheel: {
    w32::InputEvent e;
    e.kind = w32::InputEvent::Wheel;
    e.wheelDelta = in.Int();
    HWND target = TargetWindow(in);
    e.screen = ScreenPoint(in, target);
    w32::PostInputEvent(e);
    break;
  }
  case Op::Key: {
    w32::InputEvent e;
    e.vk = in.Byte();
    unsigned mode = in.Pick(3);
    // Held: the key-downs after the first are auto-repeats.
    unsigned downs = mode == 2 ? 0 : 1 + in.Pick(4);
    e.kind = w32::InputEvent::KeyDown;
    for (unsigned i = 0; i < downs; ++i) {
      w32::InputEvent down = e;
      down.repeat = i > 0;
      w32::PostInputEvent(down);
      Pump();
    }
    if (mode != 1) {
      e.kind = w32::InputEvent::KeyUp;
      w32::PostInputEvent(e);
    }
    break;
  }
  case Op::SendMouse: {
    const UINT kMessages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_MOUSEWHEEL,     WM_LBUTTONDBLCLK,
                              WM_RBUTTONDOWN, WM_SETCURSOR, WM_NCHITTEST, WM_CAPTURECHANGED, WM_RBUTTONUP};
    UINT msg = kMessages[in.Pick(sizeof kMessages / sizeof kMessages[0])];
    HWND target = TargetWindow(in);
    WPARAM wParam = WPARAM(in.U32());
    LPARAM lParam = Points(in);
    if (msg == WM_SETCURSOR) wParam = WPARAM(target);
    if (msg == WM_CAPTURECHANGED) lParam = LPARAM(TargetWindow(in));
    ::SendMessageA(target, msg, wParam, lParam);
    break;
  }
  case Op::SendKey: {
    const UINT kMessages[] = {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_GETDLGCODE};
    UINT msg = kMessages[in.Pick(sizeof kMessages / sizeof kMessages[0])];
    HWND target = TargetWindow(in);
    // Mostly keys the controls know, sometimes any number at all.
    const WPARAM kKeys[] = {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_SPACE, VK_TAB};
    WPARAM key = in.Bool() ? kKeys[in.Pick(sizeof kKeys / sizeof kKeys[0])] : WPARAM(in.U32());
    LPARAM flags = LPARAM(in.U32());
    unsigned times = 1 + in.Pick(3);
    for (unsigned i = 0; i < times; ++i) ::SendMessageA(target, msg, key, flags);
    break;
  }
  case Op::Focus: ::SetFocus(in.Pick(6) == 0 ? nullptr : TargetWindow(in)); break;
  case Op::Enable: {
    HWND target = TargetWindow(in);
    ::EnableWindow(target, in.Bool());
    break;
  }
  case Op::Show: {
    HWND target = TargetWindow(in);
    const int kCommands[] = {SW_HIDE, SW_SHOW, SW_SHOWNA, SW_SHOWNOACTIVATE, SW_MINIMIZE, SW_RESTORE};
    // Only the top-level windows are minimised.
    int command = kCommands[in.Pick((target == parent_ || target == other_) ? 6 : 4)];
    ::ShowWindow(target, command);
    break;
  }
  case Op::Resize: {
    HWND target = TargetWindow(in);
    if (target == parent_ || target == other_) break; // ParentSize moves the top-level
    int x = int8_t(in.Byte()), y = int8_t(in.Byte());
    int cx = in.Int(), cy = in.Int();
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (in.Bool() ? SWP_NOMOVE : 0);
    ::SetWindowPos(target, nullptr, x, y, cx, cy, flags);
    break;
  }
  case Op::Capture:
    switch (in.Pick(4)) {
    case 0: ::SetCapture(other_); break;
    case 1: ::SetCapture(parent_); break;
    case 2: ::SetCapture(TargetWindow(in)); break;
    default: ::ReleaseCapture(); break;
    }
    break;
  case Op::DialProperty: SetDialProperty(in); break;
  case Op::Trackbar: SetTrackbar(in); break;
  case Op::Paint: {
    painted_ = Control(in.Pick(kControls));
    HWND target = Window(painted_);
    if (!target) break;
    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | (in.Bool() ? RDW_ERASE : 0);
    if (in.Bool()) {
      // Part of it: the paint's clip box, and so its off-screen buffer, is smaller than the control.
      RECT part;
      part.left = int8_t(in.Byte());
      part.top = int8_t(in.Byte());
      part.right = part.left + in.Byte();
      part.bottom = part.top + in.Byte();
      ::RedrawWindow(target, &part, nullptr, flags);
    } else {
      ::RedrawWindow(target, nullptr, nullptr, flags);
    }
    break;
  }
  case Op::Destroy: {
    Control c = Control(in.Pick(kControls));
    if (in.Bool()) {
      if (HWND h = Window(c)) ::DestroyWindow(h); // the object stays, without a window
    } else if (c == Control::Dial) {
      o.dial.reset(); // its window goes with it
    } else if (c == Control::Tuner) {
      o.tuner.reset();
    } else {
      o.link.reset();
    }
    break;
  }
  case Op::Recreate: {
    Control c = Control(in.Pick(kControls));
    bool create = in.Bool(), fresh = in.Bool();
    if (!Window(c)) Make(c, create, fresh);
    break;
  }
  case Op::Link: SetLink(in); break;
  case Op::ParentSize: {
    int x = int8_t(in.Byte()), y = int8_t(in.Byte());
    // The top-level's own surface is as large as it is: kept to a screen's size.
    int cx = in.Byte() * 2, cy = in.Byte() * 2;
    ::SetWindowPos(parent_, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    break;
  }
  case Op::Count: break;
  }
}

// Every setter, with any value; then, sometimes, the repaint a caller owes a visible control.
void ControlsStorm::SetDialProperty(ByteReader &in) {
  CKolvaneCtrl *dial = objects_->DialOf(in.Bool());
  if (!dial) return;
  switch (in.Pick(15)) {
  case 0: dial->SetLabelFormat(LabelFormat(in)); break;
  case 1: dial->SetThumbRadius(in.Int()); break;
  case 2: dial->SetGrabThumbOnly(in.Bool()); break;
  case 3: dial->SetZeroAngle(in.Int()); break;
  case 4: dial->SetReversed(in.Bool()); break;
  case 5: dial->SetRotaryStyle(in.Bool()); break;
  case 6: dial->SetFaceColor(Colour(in)); break;
  case 7: dial->SetThumbColor(Colour(in)); break;
  case 8: dial->SetLabelColor(Colour(in)); break;
  case 9: dial->SetLabelBold(in.Bool()); break;
  case 10: dial->SetLabelUnderline(in.Bool()); break;
  case 11: dial->SetLabelItalic(in.Bool()); break;
  case 12: dial->SetLabelHeight(in.Int()); break;
  case 13: dial->SetLabelFace(FaceName(in)); break;
  default:
    // The geometry follows a new thumb radius only when asked to.
    if (dial->m_hWnd) dial->UpdateGeometry();
    break;
  }
  if (dial->m_hWnd && in.Bool()) dial->Invalidate();
}

void ControlsStorm::SetTrackbar(ByteReader &in) {
  CKolvaneCtrl *dial = objects_->DialOf(in.Bool());
  if (!dial || !dial->m_hWnd) return;
  switch (in.Pick(7)) {
  case 0: {
    int min = in.Int(), max = in.Int();
    BOOL redraw = in.Bool();
    dial->SetRange(min, max, redraw);
    break;
  }
  case 1: {
    BOOL redraw = in.Bool();
    dial->SendMessage(TBM_SETRANGEMIN, redraw, in.Int());
    break;
  }
  case 2: {
    BOOL redraw = in.Bool();
    dial->SendMessage(TBM_SETRANGEMAX, redraw, in.Int());
    break;
  }
  case 3: {
    // The packed form: two 16-bit ends.
    BOOL redraw = in.Bool();
    dial->SendMessage(TBM_SETRANGE, redraw, LPARAM(in.U32()));
    break;
  }
  case 4: {
    BOOL redraw = in.Bool();
    dial->SendMessage(TBM_SETPOS, redraw, in.Int());
    break;
  }
  case 5: dial->SendMessage(TBM_SETLINESIZE, 0, in.Int()); break;
  default: dial->SendMessage(TBM_SETPAGESIZE, 0, in.Int()); break;
  }
}

void ControlsStorm::SetLink(ByteReader &in) {
  CHyperLink *link = objects_->link.get();
  if (!link) return;
  switch (in.Pick(5)) {
  case 0: link->m_nLinkFlags = in.Byte(); break; // read at once or at the next attach
  case 1: {
    std::string text = in.Text();
    if (link->m_hWnd) link->SetWindowText(text.c_str());
    break;
  }
  case 2: {
    WPARAM font = in.Bool() ? WPARAM(::GetStockObject(SYSTEM_FONT)) : 0;
    BOOL redraw = in.Bool();
    if (link->m_hWnd) link->SendMessage(WM_SETFONT, font, redraw);
    break;
  }
  case 3: {
    // An opening that succeeds, or fails with any of the shell's codes (0 to 32).
    bool opens = in.Bool();
    objects_->host.SetLaunchResult(opens ? 42 : int(in.Pick(33)));
    break;
  }
  default:
    if (link->m_hWnd) link->OpenTarget();
    break;
  }
}

} // namespace storm
