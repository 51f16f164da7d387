// A message-sequence recorder for tests: windows are watched through a subclass procedure (or are
// created as a logging parent), every message they receive is appended to one list, and the list is
// compared with a const table of expected messages. On a mismatch both sides are printed.
//
//   MessageRecorder rec;
//   HWND parent = rec.CreateParent("parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100});
//   rec.Watch(child, "child");
//   rec.Clear();
//   ... act ...
//   static const ExpectedMessage kSeq[] = {
//       {WM_KILLFOCUS, kParent}, {WM_SETFOCUS, kWParam, 0, 0, "child"}, {WM_GETDLGCODE, kOptional}};
//   EXPECT_TRUE(rec.Matches(kSeq));
//
// Header-only; needs only windows.h and GoogleTest. One recorder may be alive at a time.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace msgrec {

// Collects window messages in one log and checks that log against a table, naming both sides when
// they differ. Window procedures are static and have no object of their own, so they find the live
// recorder through a shared pointer that the constructor sets and the destructor clears. Watched
// windows come in through SubclassProc, which forwards to their former procedure, and logging
// parents through ParentProc, which forwards to DefWindowProcA. Both pass through Record, where
// the filters are applied, so a filter must be set before the messages it is meant to affect.
// Matches then walks table and log together and leaves both unchanged.
enum ExpectFlags : unsigned {
  kWParam = 1u << 0,   // wParam must equal the expected one
  kLParam = 1u << 1,   // lParam must equal the expected one
  kOptional = 1u << 2, // the entry may be missing
  kParent = 1u << 3,   // received by the window named "parent"
};

// The defaults let an entry be as short as {WM_PAINT}, which checks the message number alone. A
// wParam or lParam written here without its flag is not compared.
struct ExpectedMessage {
  UINT msg;
  unsigned flags = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  const char *who = nullptr; // a watched window's name; nullptr: any window (unless kParent)
};

// The name is a copy, so an entry stays readable after the window and its map entry are gone.
// Where lParam was a pointer, only its numeric value is kept; what it pointed to may no longer
// exist. Markers have a null hwnd.
struct RecordedMessage {
  HWND hwnd;
  std::string who;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// Turns a message number into text for the failure report; comparison uses the numbers. Values
// missing from the table are written relative to WM_APP or WM_USER, or as plain hex.
inline std::string MessageName(UINT msg) {
  static const std::map<UINT, const char *> kNames = {{WM_NULL, "WM_NULL"},
                                                      {WM_CREATE, "WM_CREATE"},
                                                      {WM_DESTROY, "WM_DESTROY"},
                                                      {WM_MOVE, "WM_MOVE"},
                                                      {WM_SIZE, "WM_SIZE"},
                                                      {WM_ACTIVATE, "WM_ACTIVATE"},
                                                      {WM_SETFOCUS, "WM_SETFOCUS"},
                                                      {WM_KILLFOCUS, "WM_KILLFOCUS"},
                                                      {WM_ENABLE, "WM_ENABLE"},
                                                      {WM_SETREDRAW, "WM_SETREDRAW"},
                                                      {WM_SETTEXT, "WM_SETTEXT"},
                                                      {WM_GETTEXT, "WM_GETTEXT"},
                                                      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
                                                      {WM_PAINT, "WM_PAINT"},
                                                      {WM_CLOSE, "WM_CLOSE"},
                                                      {WM_QUIT, "WM_QUIT"},
                                                      {WM_ERASEBKGND, "WM_ERASEBKGND"},
                                                      {WM_SYSCOLORCHANGE, "WM_SYSCOLORCHANGE"},
                                                      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
                                                      {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
                                                      {WM_CANCELMODE, "WM_CANCELMODE"},
                                                      {WM_SETCURSOR, "WM_SETCURSOR"},
                                                      {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
                                                      {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
                                                      {WM_ICONERASEBKGND, "WM_ICONERASEBKGND"},
                                                      {WM_NEXTDLGCTL, "WM_NEXTDLGCTL"},
                                                      {WM_DRAWITEM, "WM_DRAWITEM"},
                                                      {WM_SETFONT, "WM_SETFONT"},
                                                      {WM_GETFONT, "WM_GETFONT"},
                                                      {WM_QUERYDRAGICON, "WM_QUERYDRAGICON"},
                                                      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
                                                      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
                                                      {WM_NOTIFY, "WM_NOTIFY"},
                                                      {WM_HELP, "WM_HELP"},
                                                      {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
                                                      {WM_GETICON, "WM_GETICON"},
                                                      {WM_SETICON, "WM_SETICON"},
                                                      {WM_NCCREATE, "WM_NCCREATE"},
                                                      {WM_NCDESTROY, "WM_NCDESTROY"},
                                                      {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
                                                      {WM_NCHITTEST, "WM_NCHITTEST"},
                                                      {WM_NCPAINT, "WM_NCPAINT"},
                                                      {WM_NCACTIVATE, "WM_NCACTIVATE"},
                                                      {WM_GETDLGCODE, "WM_GETDLGCODE"},
                                                      {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
                                                      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
                                                      {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
                                                      {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
                                                      {WM_KEYDOWN, "WM_KEYDOWN"},
                                                      {WM_KEYUP, "WM_KEYUP"},
                                                      {WM_CHAR, "WM_CHAR"},
                                                      {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
                                                      {WM_SYSKEYUP, "WM_SYSKEYUP"},
                                                      {WM_SYSCHAR, "WM_SYSCHAR"},
                                                      {WM_INITDIALOG, "WM_INITDIALOG"},
                                                      {WM_COMMAND, "WM_COMMAND"},
                                                      {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
                                                      {WM_TIMER, "WM_TIMER"},
                                                      {WM_HSCROLL, "WM_HSCROLL"},
                                                      {WM_VSCROLL, "WM_VSCROLL"},
                                                      {WM_INITMENU, "WM_INITMENU"},
                                                      {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"},
                                                      {WM_MENUSELECT, "WM_MENUSELECT"},
                                                      {WM_ENTERIDLE, "WM_ENTERIDLE"},
                                                      {WM_CTLCOLORMSGBOX, "WM_CTLCOLORMSGBOX"},
                                                      {WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT"},
                                                      {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX"},
                                                      {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"},
                                                      {WM_CTLCOLORDLG, "WM_CTLCOLORDLG"},
                                                      {WM_CTLCOLORSCROLLBAR, "WM_CTLCOLORSCROLLBAR"},
                                                      {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"},
                                                      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
                                                      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
                                                      {WM_LBUTTONUP, "WM_LBUTTONUP"},
                                                      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
                                                      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
                                                      {WM_RBUTTONUP, "WM_RBUTTONUP"},
                                                      {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"},
                                                      {WM_MBUTTONUP, "WM_MBUTTONUP"},
                                                      {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
                                                      {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
                                                      {WM_ENTERMENULOOP, "WM_ENTERMENULOOP"},
                                                      {WM_EXITMENULOOP, "WM_EXITMENULOOP"},
                                                      {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
                                                      {WM_MOVING, "WM_MOVING"},
                                                      {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE"},
                                                      {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE"},
                                                      {WM_MOUSEHOVER, "WM_MOUSEHOVER"},
                                                      {WM_MOUSELEAVE, "WM_MOUSELEAVE"}};
  auto it = kNames.find(msg);
  if (it != kNames.end()) return it->second;
  char buf[32];
  // WM_APP is the higher base, so it must be tested first: WM_APP + 2 would otherwise be printed
  // as WM_USER+31746. Anything above WM_APP, including registered messages, also takes this form.
  if (msg >= WM_APP)
    std::snprintf(buf, sizeof buf, "WM_APP+%u", msg - WM_APP);
  else if (msg >= WM_USER)
    std::snprintf(buf, sizeof buf, "WM_USER+%u", msg - WM_USER);
  else
    std::snprintf(buf, sizeof buf, "0x%04X", msg);
  return buf;
}

class MessageRecorder {
public:
  // Takes over the shared pointer unconditionally, so a recorder must be gone before the next one
  // is made. Tests that loop declare theirs inside the loop body for this reason.
  MessageRecorder() { Current() = this; }
  ~MessageRecorder() {
    // Windows still watched go back to their own procedures; the logging parents are destroyed.
    for (auto &[hwnd, w] : watched_)
      if (IsWindow(hwnd)) SetWindowLongPtrA(hwnd, GWLP_WNDPROC, LONG_PTR(w.original));
    // From here on the watched windows no longer pass through SubclassProc, so destroying the
    // parents below, which also destroys their children, does not touch this map.
    watched_.clear();
    // A parent the test has already destroyed is still in the list, and destroying one parent can
    // take a later one with it, hence the check before each call.
    for (HWND p : parents_)
      if (IsWindow(p)) DestroyWindow(p);
    // Cleared last, because ParentProc still writes to the log and to names_ while the parents are
    // being destroyed. With a null pointer both procedures fall back to DefWindowProcA.
    Current() = nullptr;
  }
  // The shared pointer and the window procedures refer to this one object by address, so a copy
  // would have no windows of its own.
  MessageRecorder(const MessageRecorder &) = delete;
  MessageRecorder &operator=(const MessageRecorder &) = delete;

  // Subclasses `hwnd` so that every message it receives is recorded under `name`.
  void Watch(HWND hwnd, const char *name) {
    // Read before it is replaced, since SubclassProc must forward to it. A window is to be watched
    // only once, so that this is its real procedure.
    WNDPROC original = WNDPROC(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
    // The entry must exist before the procedure is switched: SubclassProc sends a window it cannot
    // find to DefWindowProcA and so would bypass the original.
    watched_[hwnd] = {original, name};
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, LONG_PTR(&SubclassProc));
  }

  // A top-level (or, with WS_CHILD and `owner`, child) window of a class that records everything
  // and passes it to DefWindowProcA.
  HWND CreateParent(const char *name, DWORD style, RECT r, HWND owner = nullptr) {
    // The class outlives each recorder, so it is registered once per process. The flag is set from
    // the result, which means a failed registration is tried again on the next call.
    static bool registered = false;
    if (!registered) {
      WNDCLASSA wc{};
      wc.lpfnWndProc = &ParentProc;
      // A class brush may be given as a system colour index plus one, so that index 0 is not
      // mistaken for no brush.
      wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
      wc.lpszClassName = "MsgRecorderParent";
      registered = RegisterClassA(&wc) != 0;
    }
    // Messages arrive before CreateWindowExA returns a handle, so the name is left here for
    // ParentProc to pick up at WM_NCCREATE.
    pendingName_ = name;
    // The rectangle holds edges while the call wants a size: {10, 20, 110, 70} becomes position
    // 10, 20 and size 100 by 50. The name also serves as the window title.
    HWND h = CreateWindowExA(0, "MsgRecorderParent", name, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             owner, nullptr, nullptr, nullptr);
    pendingName_.clear();
    if (h) parents_.push_back(h);
    return h;
  }

  // Drops the entries only; watched windows, names and filters stay in force.
  void Clear() { log_.clear(); }
  // Calls add up, and nothing takes a message off the list again. Entries already logged are not
  // removed.
  void Ignore(std::initializer_list<UINT> msgs) { ignored_.insert(msgs.begin(), msgs.end()); }
  // Records these messages alone (markers are always kept).
  void Only(std::initializer_list<UINT> msgs) { only_.insert(msgs.begin(), msgs.end()); }
  // This is the live log, not a snapshot, so it grows as further messages arrive.
  const std::vector<RecordedMessage> &Log() const { return log_; }

  // Appends a marker entry, e.g. to show where a nested call returned.
  void Mark(UINT msg, const char *who = "mark") { log_.push_back({nullptr, who, msg, 0, 0}); }

  // Takes the length from the array type, so a table can gain or lose rows without a count to keep
  // in step.
  template <size_t N>::testing::AssertionResult Matches(const ExpectedMessage (&seq)[N]) const {
    return Matches(seq, N);
  }

  ::testing::AssertionResult Matches(const ExpectedMessage *seq, size_t n) const {
    // e walks the expected entries and a the recorded ones. Both must reach their end for a match,
    // so surplus recorded messages fail the test just as missing ones do.
    size_t e = 0, a = 0;
    std::string problem;
    while (e < n || a < log_.size()) {
      if (e == n) {
        problem = "unexpected message at the end";
        break;
      }
      if (a == log_.size()) {
        // With the log used up, optional entries at the tail are passed over; the first required
        // one ends the comparison.
        if (seq[e].flags & kOptional) {
          ++e;
          continue;
        }
        problem = "expected message missing at the end";
        break;
      }
      // An optional entry that fits is used up at once and never reconsidered. An optional WM_SIZE
      // followed by a required WM_SIZE therefore needs two recorded ones.
      if (Fits(seq[e], log_[a])) {
        ++e;
        ++a;
        continue;
      }
      // Only the expected side moves on. With WM_KILLFOCUS, an optional WM_GETDLGCODE and
      // WM_SETFOCUS expected, a log of WM_KILLFOCUS and WM_SETFOCUS skips the middle entry and
      // then matches.
      if (seq[e].flags & kOptional) {
        ++e;
        continue;
      }
      problem = "mismatch at expected #" + std::to_string(e) + ", recorded #" + std::to_string(a);
      break;
    }
    // The loop ends without a problem text only when both sides ran out together.
    if (problem.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problem << "\n" << SideBySide(seq, n);
  }

private:
  // What SubclassProc needs for one window: where to forward its messages and the name to log them
  // under.
  struct Watched {
    WNDPROC original;
    std::string name;
  };

  // Returns a reference so that the constructor and destructor can assign to it. A static inside
  // the function gives the header one shared variable without a source file to define it.
  static MessageRecorder *&Current() {
    static MessageRecorder *current = nullptr;
    return current;
  }

  // Every condition an entry sets must hold, so kParent and who together both apply. Names are
  // compared by content, not by pointer.
  static bool Fits(const ExpectedMessage &x, const RecordedMessage &r) {
    if (x.msg != r.msg) return false;
    if ((x.flags & kWParam) && x.wParam != r.wParam) return false;
    if ((x.flags & kLParam) && x.lParam != r.lParam) return false;
    if ((x.flags & kParent) && r.who != "parent") return false;
    if (x.who && r.who != x.who) return false;
    return true;
  }

  // Prints only the parameters that are compared, so the report does not show unchecked values as
  // if they mattered. A WM_SIZE entry with both flags and 100 by 50 reads "WM_SIZE @parent w=0x0
  // l=0x320064".
  static std::string Describe(const ExpectedMessage &x) {
    std::ostringstream s;
    s << MessageName(x.msg);
    if (x.who)
      s << " @" << x.who;
    else if (x.flags & kParent)
      s << " @parent";
    if (x.flags & kWParam) s << " w=0x" << std::hex << x.wParam << std::dec;
    if (x.flags & kLParam) s << " l=0x" << std::hex << x.lParam << std::dec;
    if (x.flags & kOptional) s << " (optional)";
    return s.str();
  }
  // Prints both parameters whatever the table checks, which helps when writing a new expectation.
  // The hex setting stays on for lParam as well.
  static std::string Describe(const RecordedMessage &r) {
    std::ostringstream s;
    s << MessageName(r.msg) << " @" << r.who << " w=0x" << std::hex << r.wParam << " l=0x" << r.lParam;
    return s.str();
  }

  // Rows are paired by index, not by match, so after a skipped optional entry the matching
  // messages stand on different rows. The indexes are those named in the mismatch text.
  std::string SideBySide(const ExpectedMessage *seq, size_t n) const {
    std::ostringstream s;
    s << "  #   expected                                      recorded\n";
    for (size_t i = 0; i < std::max(n, log_.size()); ++i) {
      std::string left = i < n ? Describe(seq[i]) : "";
      std::string right = i < log_.size() ? Describe(log_[i]) : "";
      char num[24];
      std::snprintf(num, sizeof num, "%3zu", i);
      // Pads the left column to 46 characters, with at least one space after longer text: 30
      // characters get 16 spaces, 50 get one.
      s << "  " << num << " " << left << std::string(left.size() < 46 ? 46 - left.size() : 1, ' ') << right << "\n";
    }
    return s.str();
  }

  // An ignored message stays out even if it is also in only_, and an empty only_ means no
  // restriction. Mark appends to the log directly and so is not filtered.
  void Record(HWND hwnd, const std::string &who, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!ignored_.count(msg) && (only_.empty() || only_.count(msg))) log_.push_back({hwnd, who, msg, wParam, lParam});
  }

  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MessageRecorder *self = Current();
    if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    auto it = self->watched_.find(hwnd);
    if (it == self->watched_.end()) return DefWindowProcA(hwnd, msg, wParam, lParam);
    // Copied out because the call below may destroy the window. The nested WM_NCDESTROY would then
    // erase the map entry and leave the iterator dangling.
    WNDPROC original = it->second.original;
    // Logged before forwarding, so a message sent from inside the handler appears after the one
    // that caused it.
    self->Record(hwnd, it->second.name, msg, wParam, lParam);
    LRESULT r = CallWindowProcA(original, hwnd, msg, wParam, lParam);
    // WM_NCDESTROY is the last message a window gets, and its handle value may be used again, so
    // the entry must go. It is erased by key because the iterator may no longer be valid.
    if (msg == WM_NCDESTROY) self->watched_.erase(hwnd);
    return r;
  }

  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MessageRecorder *self = Current();
    if (self) {
      // The first message that can claim the pending name; later ones find it by handle. Messages
      // that come even earlier, such as WM_GETMINMAXINFO for a sizable window, are logged as
      // "parent".
      if (msg == WM_NCCREATE && !self->pendingName_.empty()) self->names_[hwnd] = self->pendingName_;
      auto it = self->names_.find(hwnd);
      self->Record(hwnd, it != self->names_.end() ? it->second : "parent", msg, wParam, lParam);
      // Done after recording, so that WM_NCDESTROY itself still carries the window's name.
      if (msg == WM_NCDESTROY) self->names_.erase(hwnd);
    }
    // Creation depends on this call too, since WM_NCCREATE must return TRUE. For WM_PAINT it
    // begins and ends the paint, which is how WM_ERASEBKGND comes to follow WM_PAINT in the log.
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }

  std::vector<RecordedMessage> log_;
  std::map<HWND, Watched> watched_;
  std::map<HWND, std::string> names_;
  // Handles are added on creation and not removed when a window dies, so they must be checked
  // before use.
  std::vector<HWND> parents_;
  std::set<UINT> ignored_, only_;
  // Holds text only while CreateParent is inside CreateWindowExA.
  std::string pendingName_;
};

} // namespace msgrec
