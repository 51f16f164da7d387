// Pointer and keyboard input as the windows receive it: hit testing, window regions, capture,
// cursors, activation, focus, keys, the wheel and disabled windows.
#include "user_fixture.h"

using namespace msgrec;
using namespace usertest;

namespace {

using Input = UserTest;

// The messages of one kind a recorder saw, as (who, x, y) in their coordinates.
struct Hit {
  std::string who;
  int x, y;
  bool operator==(const Hit &o) const { return who == o.who && x == o.x && y == o.y; }
};
std::ostream &operator<<(std::ostream &os, const Hit &h) { return os << h.who << "(" << h.x << "," << h.y << ")"; }

std::vector<Hit> HitsOf(const MessageRecorder &rec, UINT msg) {
  std::vector<Hit> v;
  for (const RecordedMessage &r : rec.Log())
    if (r.msg == msg) v.push_back({r.who, GET_X_LPARAM(r.lParam), GET_Y_LPARAM(r.lParam)});
  return v;
}

TEST_F(Input, CaptureBringsMovesFromOutsideTheWindow) {
  MessageRecorder rec;
  HWND other = rec.CreateParent("other", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND target = Top({200, 200, 300, 300});
  rec.Watch(target, "target");
  Pump();
  rec.Clear();
  Move(10, 20); // over the other window: it gets the move
  Pump();
  ASSERT_EQ(SetCapture(target), nullptr);
  Move(10, 20); // still over the other window, now for the capture holder
  Move(250, 260);
  Pump();
  EXPECT_EQ(HitsOf(rec, WM_MOUSEMOVE),
            (std::vector<Hit>{{"other", 10, 20}, {"target", -190, -180}, {"target", 50, 60}}));
  // Capture changes are announced to the window losing it.
  rec.Clear();
  SetCapture(other);
  ReleaseCapture();
  static const ExpectedMessage kSeq[] = {{WM_CAPTURECHANGED, kLParam, 0, LPARAM(other), "target"},
                                         {WM_CAPTURECHANGED, kLParam, 0, 0, "other"}};
  EXPECT_TRUE(rec.Matches(kSeq));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Input, SetCursorComesBeforeEachMove) {
  MessageRecorder rec;
  HWND h = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  Pump();
  rec.Clear();
  Move(5, 6);
  Move(7, 8);
  Pump();
  static const ExpectedMessage kSeq[] = {
      {WM_NCHITTEST, kLParam, 0, MAKELPARAM(5, 6)},
      {WM_SETCURSOR, kWParam | kLParam, WPARAM(h), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
      {WM_MOUSEMOVE, kLParam, 0, MAKELPARAM(5, 6)},
      {WM_NCHITTEST, kLParam, 0, MAKELPARAM(7, 8)},
      {WM_SETCURSOR},
      {WM_MOUSEMOVE, kLParam, 0, MAKELPARAM(7, 8)},
  };
  EXPECT_TRUE(rec.Matches(kSeq));
}

// A class with a cursor of its own, for the cursor the default procedure shows.
void RegisterWithCursor(const char *name, LPCSTR cursor) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = PlainProc;
  wc.hCursor = LoadCursorA(nullptr, cursor);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

// As over a dialog (whose class shows the arrow) holding controls: the parent is asked first and
// its default answer does not end the search, so the child under the pointer shows its class
// cursor; a parent answering TRUE keeps its own choice. Each default answer is FALSE.
TEST_F(Input, PointerShowsTheClassCursorOfTheChildUnderItUnlessTheParentAnswersTrue) {
  RegisterWithCursor("ArrowCursor", IDC_ARROW);
  RegisterWithCursor("HandCursor", IDC_HAND);
  const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW), hand = LoadCursorA(nullptr, IDC_HAND),
                wait = LoadCursorA(nullptr, IDC_WAIT);
  HWND parent =
      CreateWindowExA(0, "ArrowCursor", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  HWND link =
      CreateWindowExA(0, "HandCursor", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, parent, nullptr, nullptr, nullptr);
  Child(parent, {100, 10, 150, 30}); // no cursor of its own
  bool parentAnswers = false;
  Handlers()[parent] = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT &r) {
    if (m != WM_SETCURSOR || !parentAnswers) return false;
    SetCursor(wait);
    r = TRUE;
    return true;
  };
  struct Case {
    bool parentAnswers;
    POINT screen;
    HCURSOR shown;
  } cases[] = {
      {false, {20, 15}, hand},   // over the link
      {false, {120, 15}, arrow}, // over the child without a cursor: the parent's stays
      {false, {80, 60}, arrow},  // over the parent itself
      {true, {20, 15}, wait},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y << (c.parentAnswers ? " answering" : ""));
    parentAnswers = c.parentAnswers;
    SetCursor(nullptr);
    Move(c.screen.x, c.screen.y);
    Pump();
    EXPECT_EQ(GetCursor(), c.shown);
  }
  parentAnswers = false;
  SetCursor(nullptr);
  EXPECT_EQ(SendMessageA(link, WM_SETCURSOR, WPARAM(link), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), FALSE);
  EXPECT_EQ(GetCursor(), hand);
  SetCursor(nullptr);
  EXPECT_EQ(SendMessageA(parent, WM_SETCURSOR, WPARAM(parent), MAKELPARAM(HTCAPTION, WM_MOUSEMOVE)), FALSE);
  EXPECT_EQ(GetCursor(), arrow);
}

// A round child in a square parent: the corners of its rectangle belong to the parent.
struct RoundChild : Input {
  MessageRecorder rec;
  HWND parent = nullptr, child = nullptr;
  void SetUp() override {
    parent = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    child = Child(parent, {50, 50, 150, 150}, 1);
    rec.Watch(child, "child");
    ASSERT_TRUE(SetWindowRgn(child, CreateEllipticRgn(0, 0, 100, 100), TRUE));
    Pump();
    rec.Clear();
  }
};

// The region decides where pointer input goes and what WindowFromPoint finds; ChildWindowFromPoint
// and the window's own WM_NCHITTEST go by its rectangle, so at a corner they still name the child.
TEST_F(RoundChild, WindowRegionDecidesHitTesting) {
  struct Case {
    POINT screen;
    HWND fromPoint, childFromPoint;
  } cases[] = {{{100, 100}, child, child},
               {{52, 52}, parent, child},
               {{148, 148}, parent, child},
               {{100, 52}, child, child},
               {{20, 20}, parent, parent}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
    EXPECT_EQ(WindowFromPoint(c.screen), c.fromPoint);
    EXPECT_EQ(ChildWindowFromPoint(parent, c.screen), c.childFromPoint); // the parent's client is the screen here
  }
  EXPECT_EQ(ChildWindowFromPoint(child, {2, 2}), child); // its own corner, outside its region
  EXPECT_EQ(ChildWindowFromPoint(child, {50, 50}), child);
  EXPECT_EQ(ChildWindowFromPoint(child, {100, 50}), nullptr); // outside its rectangle
  EXPECT_EQ(SendMessageA(child, WM_NCHITTEST, 0, MAKELPARAM(52, 52)), HTCLIENT);
  EXPECT_EQ(SendMessageA(child, WM_NCHITTEST, 0, MAKELPARAM(150, 100)), HTNOWHERE);

  Button(52, 52, true);
  Button(52, 52, false);
  Button(100, 100, true);
  Button(100, 100, false);
  Pump();
  EXPECT_EQ(HitsOf(rec, WM_LBUTTONDOWN), (std::vector<Hit>{{"parent", 52, 52}, {"child", 50, 50}}));
}

TEST_F(RoundChild, CaptureOverridesTheRegion) {
  SetCapture(child);
  Move(52, 52);
  Pump();
  EXPECT_EQ(HitsOf(rec, WM_MOUSEMOVE), (std::vector<Hit>{{"child", 2, 2}}));
}

TEST_F(Input, TransparentWindowPassesThePointToTheWindowBeneath) {
  MessageRecorder rec;
  HWND parent = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND below = Child(parent, {10, 10, 60, 60}, 1);
  HWND above = Child(parent, {10, 10, 60, 60}, 2);
  SetWindowPos(above, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  rec.Watch(below, "below");
  rec.Watch(above, "above");
  Handlers()[above] = [](HWND, UINT m, WPARAM, LPARAM, LRESULT &r) {
    if (m != WM_NCHITTEST) return false;
    r = HTTRANSPARENT;
    return true;
  };
  Pump();
  rec.Clear();
  EXPECT_EQ(WindowFromPoint({20, 20}), below);
  Button(20, 20, true);
  Pump();
  EXPECT_EQ(HitsOf(rec, WM_LBUTTONDOWN), (std::vector<Hit>{{"below", 10, 10}}));
}

TEST_F(Input, ClickActivatesAnInactiveWindow) {
  MessageRecorder rec;
  HWND a = rec.CreateParent("a", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND b = Top({200, 0, 300, 100});
  ASSERT_EQ(GetActiveWindow(), b);
  Pump();
  rec.Clear();
  rec.Ignore({WM_NCHITTEST, WM_SETCURSOR, WM_NCPAINT, WM_GETICON, WM_ERASEBKGND, WM_PAINT});
  Button(10, 10, true);
  Pump();
  static const ExpectedMessage kSeq[] = {
      {WM_MOUSEACTIVATE, kWParam, WPARAM(a)},
      {WM_NCACTIVATE, kWParam, TRUE},
      {WM_ACTIVATE, kWParam | kLParam, WA_CLICKACTIVE, LPARAM(b)},
      {WM_SETFOCUS},
      {WM_LBUTTONDOWN, kLParam, 0, MAKELPARAM(10, 10)},
  };
  EXPECT_TRUE(rec.Matches(kSeq));
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a);
}

TEST_F(Input, FocusMovesWithKillBeforeSetAndKeysFollowIt) {
  MessageRecorder rec;
  HWND parent = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND a = Child(parent, {0, 0, 10, 10}, 1);
  HWND b = Child(parent, {20, 0, 30, 10}, 2);
  rec.Watch(a, "a");
  rec.Watch(b, "b");
  SetFocus(a);
  Pump();
  rec.Clear();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  Key('K', true);
  Key('K', true, true); // auto-repeat
  Key('K', false);
  Pump();
  static const ExpectedMessage kSeq[] = {
      {WM_KILLFOCUS, kWParam, WPARAM(b), 0, "a"},
      {WM_SETFOCUS, kWParam, WPARAM(a), 0, "b"},
      {WM_KEYDOWN, kWParam | kLParam, 'K', LPARAM(1 | ('K' << 16)), "b"},
      {WM_CHAR, kWParam, 'k', 0, "b"},
      {WM_KEYDOWN, kWParam | kLParam, 'K', LPARAM(1 | ('K' << 16) | (1 << 30)), "b"},
      {WM_CHAR, kWParam, 'k', 0, "b"},
      {WM_KEYUP, kWParam, 'K', 0, "b"},
  };
  EXPECT_TRUE(rec.Matches(kSeq));
}

TEST_F(Input, ShiftStateReachesGetKeyStateAndTheCharacters) {
  HWND h = Top({0, 0, 10, 10});
  SetFocus(h);
  Pump();
  MessageRecorder rec;
  rec.Watch(h, "h");
  Key(VK_SHIFT, true);
  Key('A', true);
  Pump();
  EXPECT_TRUE(GetKeyState(VK_SHIFT) & 0x8000);
  Key(VK_SHIFT, false);
  Pump();
  EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);
  static const ExpectedMessage kSeq[] = {{WM_KEYDOWN, kWParam, VK_SHIFT},
                                         {WM_KEYDOWN, kWParam, 'A'},
                                         {WM_CHAR, kWParam, 'A'},
                                         {WM_KEYUP, kWParam, VK_SHIFT}};
  EXPECT_TRUE(rec.Matches(kSeq));
}

TEST_F(Input, DisabledWindowsGetNoInput) {
  MessageRecorder rec;
  HWND parent = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Child(parent, {10, 10, 60, 60}, 1);
  rec.Watch(child, "child");
  SetFocus(child);
  Pump();
  rec.Clear();
  EXPECT_FALSE(EnableWindow(child, FALSE));
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_EQ(GetFocus(), nullptr); // it lost the focus
  EXPECT_EQ(SetFocus(child), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  Key('X', true);
  Move(20, 20);
  Button(20, 20, true);
  Button(20, 20, false);
  Pump();
  for (const RecordedMessage &r : rec.Log())
    if (r.who == "child") {
      EXPECT_FALSE((r.msg >= WM_MOUSEFIRST && r.msg <= WM_MOUSELAST) || (r.msg >= WM_KEYFIRST && r.msg <= WM_KEYLAST))
          << MessageName(r.msg);
    }
  // The parent takes what its disabled child would have got.
  EXPECT_EQ(HitsOf(rec, WM_LBUTTONDOWN), (std::vector<Hit>{{"parent", 20, 20}}));
  EXPECT_TRUE(EnableWindow(child, TRUE));
  rec.Clear();
  Button(20, 20, true);
  Pump();
  EXPECT_EQ(HitsOf(rec, WM_LBUTTONDOWN), (std::vector<Hit>{{"child", 10, 10}}));
}

TEST_F(Input, DisabledOwnerIgnoresClicks) {
  MessageRecorder rec;
  HWND owner = rec.CreateParent("owner", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  RegisterPlain();
  HWND modal = CreateWindowExA(0, "Plain", "", WS_POPUP | WS_VISIBLE, 200, 0, 50, 50, owner, nullptr, nullptr, nullptr);
  EnableWindow(owner, FALSE);
  Pump();
  rec.Clear();
  Button(10, 10, true);
  Button(10, 10, false);
  Pump();
  EXPECT_TRUE(HitsOf(rec, WM_LBUTTONDOWN).empty());
  EXPECT_EQ(GetActiveWindow(), modal);
}

TEST_F(Input, WheelGoesToTheFocusInScreenCoordinatesAndUpToTheParent) {
  MessageRecorder rec;
  HWND parent = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
  HWND child = Child(parent, {10, 10, 60, 60}, 1);
  rec.Watch(child, "child");
  SetFocus(child);
  Pump();
  rec.Clear();
  Wheel(150, 400, -WHEEL_DELTA); // the pointer need not be over the focus window
  Pump();
  static const ExpectedMessage kSeq[] = {
      {WM_MOUSEWHEEL, kWParam | kLParam, MAKEWPARAM(0, WORD(-120)), MAKELPARAM(150, 400), "child"},
      {WM_MOUSEWHEEL, kWParam | kLParam, MAKEWPARAM(0, WORD(-120)), MAKELPARAM(150, 400), "parent"},
  };
  EXPECT_TRUE(rec.Matches(kSeq));
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(rec.Log()[0].wParam), -120);
}

TEST_F(Input, DoubleClickNeedsTheClassStyle) {
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = PlainProc;
  wc.lpszClassName = "PlainDbl";
  RegisterClassA(&wc);
  MessageRecorder rec;
  HWND plain = Top({0, 0, 50, 50});
  HWND dbl =
      CreateWindowExA(0, "PlainDbl", "", WS_POPUP | WS_VISIBLE, 100, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  rec.Watch(plain, "plain");
  rec.Watch(dbl, "dbl");
  for (POINT p : {POINT{10, 10}, POINT{110, 10}}) {
    Button(p.x, p.y, true);
    Button(p.x, p.y, false);
    Button(p.x, p.y, true);
    Button(p.x, p.y, false);
  }
  Pump();
  EXPECT_EQ(HitsOf(rec, WM_LBUTTONDOWN), (std::vector<Hit>{{"plain", 10, 10}, {"plain", 10, 10}, {"dbl", 10, 10}}));
  EXPECT_EQ(HitsOf(rec, WM_LBUTTONDBLCLK), (std::vector<Hit>{{"dbl", 10, 10}}));
}

} // namespace
