// Windows and messages seen from outside: creation and destruction sequences, sent messages
// nesting, posted ones queueing, window words, text and timers.
#include "user_fixture.h"

#include <cstring>
#include <string>

using namespace msgrec;
using namespace usertest;

namespace {

using Messages = UserTest;

// Drives the window system through its public calls and checks return values, last-error codes and
// the messages that arrive. Where order matters, a MessageRecorder logs windows made by
// CreateParent or given to Watch, and the log is compared with a table once the action is over.
// Other tests put lambdas into Handlers() to give one window its own answer to a message. Several
// tests run Pump after creating windows and before acting, so that messages left over from
// creation do not mix with those under test.
TEST_F(Messages, CreationSendsNcCreateCreateSizeMoveThenShows) {
  MessageRecorder rec;
  // The filter must be set before CreateParent, because recording starts inside CreateWindowExA.
  // Activation and painting messages are left out so that the table holds only the creation steps.
  rec.Ignore(
      {WM_GETICON, WM_NCPAINT, WM_ERASEBKGND, WM_PAINT, WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_SETFOCUS});
  HWND h = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {10, 20, 110, 70});
  ASSERT_TRUE(h);
  // The rectangle {10, 20, 110, 70} is 100 wide and 50 high, and a plain popup has no frame, so
  // WM_SIZE carries the full 100 by 50 and WM_MOVE carries 10, 20. Entries without kWParam or
  // kLParam leave that parameter unchecked.
  static const ExpectedMessage kSeq[] = {
      {WM_NCCREATE, kParent},
      {WM_NCCALCSIZE, kParent | kWParam, FALSE},
      {WM_CREATE, kParent},
      {WM_SIZE, kParent | kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(100, 50)},
      {WM_MOVE, kParent | kLParam, 0, MAKELPARAM(10, 20)},
      {WM_SHOWWINDOW, kParent | kWParam, TRUE},
      {WM_WINDOWPOSCHANGING, kParent},
      {WM_WINDOWPOSCHANGED, kParent},
  };
  EXPECT_TRUE(rec.Matches(kSeq));
}

TEST_F(Messages, CreateReturningMinusOneFailsAndDestroys) {
  HWND seen = nullptr;
  RegisterPlain();
  // A lambda converts to a WNDPROC only if it captures nothing, so the local variable is reached
  // through a static pointer.
  static HWND *seenPtr;
  seenPtr = &seen;
  WNDCLASSA wc{};
  wc.lpszClassName = "RefusesCreate";
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_CREATE) {
      *seenPtr = h;
      // Returning -1 from WM_CREATE makes CreateWindowExA destroy the window and return null. The
      // handle saved just before proves that creation got this far and lets the test ask whether
      // the window is gone.
      return -1;
    }
    return DefWindowProcA(h, m, w, l);
  };
  RegisterClassA(&wc);
  EXPECT_EQ(CreateWindowExA(0, "RefusesCreate", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(IsWindow(seen));
}

TEST_F(Messages, BadClassAndBadParentAreRefused) {
  // Cleared first so that an error code left by an earlier call cannot satisfy the check below.
  SetLastError(0);
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_CANNOT_FIND_WND_CLASS));
  RegisterPlain();
  // A WS_CHILD window needs a parent, so a null one makes creation fail even though the class
  // exists.
  EXPECT_EQ(CreateWindowExA(0, "Plain", "", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  WNDCLASSA dup{};
  dup.lpszClassName = "plain"; // names are case-insensitive
  dup.lpfnWndProc = DefWindowProcA;
  EXPECT_EQ(RegisterClassA(&dup), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_ALREADY_EXISTS));
}

TEST_F(Messages, DestroySendsDestroyDownwardsAndNcDestroyLast) {
  MessageRecorder rec;
  HWND parent = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Child(parent, {10, 10, 50, 50}, 5);
  HWND grandchild = Child(child, {1, 1, 20, 20}, 6);
  rec.Watch(child, "child");
  rec.Watch(grandchild, "grandchild");
  rec.Clear();
  rec.Ignore({WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS, WM_PARENTNOTIFY, WM_WINDOWPOSCHANGING,
              WM_WINDOWPOSCHANGED});
  ASSERT_TRUE(DestroyWindow(parent));
  // WM_DESTROY goes from the top down while the children still exist, and WM_NCDESTROY comes back
  // from the bottom up, so the parent gets the first message and the last. Names are compared
  // here, since the message numbers alone could not tell the three windows apart.
  static const ExpectedMessage kSeq[] = {
      {WM_DESTROY, 0, 0, 0, "parent"},       {WM_DESTROY, 0, 0, 0, "child"},   {WM_DESTROY, 0, 0, 0, "grandchild"},
      {WM_NCDESTROY, 0, 0, 0, "grandchild"}, {WM_NCDESTROY, 0, 0, 0, "child"}, {WM_NCDESTROY, 0, 0, 0, "parent"},
  };
  EXPECT_TRUE(rec.Matches(kSeq));
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(grandchild));
  EXPECT_EQ(SendMessageA(child, WM_GETTEXTLENGTH, 0, 0), 0);
}

TEST_F(Messages, OwnedWindowsAreDestroyedWithTheirOwner) {
  HWND owner = Top({0, 0, 100, 100});
  RegisterPlain();
  // For a window without WS_CHILD the parent argument names the owner, which is why both GetParent
  // and GW_OWNER give it back.
  HWND owned = CreateWindowExA(0, "Plain", "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, owner, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetParent(owned), owner);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned));
}

TEST_F(Messages, SentMessagesNestAndPostedOnesQueueInOrder) {
  MessageRecorder rec;
  HWND a = Top({0, 0, 50, 50});
  HWND b = Top({60, 0, 110, 50});
  rec.Watch(a, "a");
  rec.Watch(b, "b");
  Pump();
  rec.Clear();
  Handlers()[a] = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT &r) {
    if (m != WM_APP) return false;
    // Posted before the send below, yet it reaches b later: a send calls the window procedure
    // directly, while a posted message waits for Pump.
    PostMessageA(b, WM_APP + 2, 0, 0);
    r = SendMessageA(b, WM_APP + 1, 0, 0); // runs now, inside this handler
    rec.Mark(WM_APP + 9, "a-returns");
    PostMessageA(b, WM_APP + 3, 0, 0);
    return true;
  };
  Handlers()[b] = [](HWND, UINT m, WPARAM, LPARAM, LRESULT &r) {
    if (m != WM_APP + 1) return false;
    r = 42;
    return true;
  };
  // The 42 set by b's handler becomes a's result through the nested send, so it shows that the
  // inner call had finished before a returned.
  EXPECT_EQ(SendMessageA(a, WM_APP, 0, 0), 42);
  rec.Mark(WM_APP + 10, "pump");
  Pump();
  static const ExpectedMessage kSeq[] = {
      {WM_APP, 0, 0, 0, "a"},         {WM_APP + 1, 0, 0, 0, "b"}, {WM_APP + 9, 0, 0, 0, "a-returns"},
      {WM_APP + 10, 0, 0, 0, "pump"}, {WM_APP + 2, 0, 0, 0, "b"}, {WM_APP + 3, 0, 0, 0, "b"},
  };
  EXPECT_TRUE(rec.Matches(kSeq));
}

TEST_F(Messages, PostToDestroyedWindowFailsAndQueuedOnesAreDropped) {
  HWND a = Top({0, 0, 10, 10});
  HWND b = Top({0, 0, 10, 10});
  Pump();
  ASSERT_TRUE(PostMessageA(a, WM_APP, 1, 0));
  ASSERT_TRUE(PostMessageA(b, WM_APP, 2, 0));
  DestroyWindow(a);
  EXPECT_FALSE(PostMessageA(a, WM_APP, 3, 0));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
  MSG m;
  // The message for a was posted first, so if it had survived DestroyWindow it would come out here
  // with wParam 1 instead of 2.
  ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_APP, WM_APP, PM_REMOVE));
  EXPECT_EQ(m.hwnd, b);
  EXPECT_EQ(m.wParam, 2u);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_APP, WM_APP, PM_REMOVE));
}

TEST_F(Messages, PeekFiltersAndNoRemoveLeavesTheMessage) {
  HWND a = Top({0, 0, 10, 10});
  Pump();
  PostMessageA(a, WM_APP + 1, 0, 0);
  PostMessageA(a, WM_APP + 5, 0, 0);
  MSG m;
  // The range WM_APP + 4 to WM_APP + 6 passes over the older WM_APP + 1. PM_NOREMOVE leaves WM_APP
  // + 5 in its place, so the unfiltered peeks below still return 1 and then 5.
  ASSERT_TRUE(PeekMessageA(&m, a, WM_APP + 4, WM_APP + 6, PM_NOREMOVE));
  EXPECT_EQ(m.message, UINT(WM_APP + 5));
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(WM_APP + 1));
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(WM_APP + 5));
}

TEST_F(Messages, QuitEndsGetMessageAfterPostedMessages) {
  PostMessageA(nullptr, WM_APP, 0, 0);
  // WM_QUIT is handed out only once no posted message is left, so WM_APP comes first although both
  // are already pending. GetMessageA then returns 0, with the exit code 3 in wParam.
  PostQuitMessage(3);
  MSG m;
  EXPECT_TRUE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, UINT(WM_APP));
  EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, UINT(WM_QUIT));
  EXPECT_EQ(m.wParam, 3u);
}

TEST_F(Messages, ObserverSeesSentAndPostedMessages) {
  HWND a = Top({0, 0, 10, 10});
  Pump();
  std::vector<std::pair<bool, UINT>> seen;
  w32::SetMessageObserver([&](bool posted, HWND h, UINT msg, WPARAM, LPARAM) {
    if (h == a && msg >= WM_APP) seen.push_back({posted, msg});
  });
  SendMessageA(a, WM_APP, 0, 0);
  PostMessageA(a, WM_APP + 1, 0, 0);
  Pump();
  // The observer holds references to the locals seen and a, so it is removed before they go out of
  // scope.
  w32::SetMessageObserver(nullptr);
  std::vector<std::pair<bool, UINT>> expected{{false, WM_APP}, {true, WM_APP + 1}};
  EXPECT_EQ(seen, expected);
}

TEST_F(Messages, WindowTextIsCutToTheBuffer) {
  HWND a = Top({0, 0, 10, 10});
  ASSERT_TRUE(SetWindowTextA(a, "Kolvane"));
  EXPECT_EQ(GetWindowTextLengthA(a), 7);
  // The size counts the terminating null: 8 just fits the seven letters, 4 leaves room for "Kol",
  // and 1 holds only the terminator. A size of 0, tried after the loop, writes nothing at all.
  struct Case {
    int size;
    int copied;
    const char *text;
  } cases[] = {{100, 7, "Kolvane"}, {8, 7, "Kolvane"}, {4, 3, "Kol"}, {1, 0, ""}};
  for (const Case &c : cases) {
    char buf[100];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(GetWindowTextA(a, buf, c.size), c.copied) << c.size;
    EXPECT_STREQ(buf, c.text) << c.size;
  }
  char untouched = 'x';
  EXPECT_EQ(GetWindowTextA(a, &untouched, 0), 0);
  EXPECT_EQ(untouched, 'x');
  SetWindowTextA(a, nullptr);
  EXPECT_EQ(GetWindowTextLengthA(a), 0);
}

TEST_F(Messages, WindowWordsAndSubclassing) {
  HWND parent = Top({0, 0, 100, 100});
  HWND child = Child(parent, {0, 0, 10, 10}, 1002);
  EXPECT_EQ(GetDlgCtrlID(child), 1002);
  EXPECT_EQ(GetDlgItem(parent, 1002), child);
  EXPECT_EQ(GetDlgItem(parent, 1), nullptr);
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_EQ(SetWindowLongPtrA(child, GWLP_USERDATA, 77), 0);
  EXPECT_EQ(GetWindowLongPtrA(child, GWLP_USERDATA), 77);
  EXPECT_TRUE(GetWindowLongPtrA(child, GWL_STYLE) & WS_CHILD);
  // Extra bytes beyond the class's are refused, not read.
  SetLastError(0);
  EXPECT_EQ(GetWindowLongPtrA(child, 0), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_INDEX));

  // Static because the subclass lambda may capture nothing. It has to be filled before the new
  // procedure is installed, since the lambda forwards to it from the first message on.
  static WNDPROC original;
  original = WNDPROC(GetWindowLongPtrA(child, GWLP_WNDPROC));
  WNDPROC sub = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_APP) return 5 + CallWindowProcA(original, h, m, w, l);
    return CallWindowProcA(original, h, m, w, l);
  };
  Handlers()[child] = [](HWND, UINT m, WPARAM, LPARAM, LRESULT &r) {
    if (m != WM_APP) return false;
    r = 1;
    return true;
  };
  EXPECT_EQ(SetWindowLongPtrA(child, GWLP_WNDPROC, LONG_PTR(sub)), LONG_PTR(original));
  // The handler behind the original procedure answers 1 and the subclass adds 5, so 6 shows that
  // both ran.
  EXPECT_EQ(SendMessageA(child, WM_APP, 0, 0), 6);
}

TEST_F(Messages, StackingOrderKeepsCreationOrderForChildren) {
  HWND parent = Top({0, 0, 100, 100});
  HWND first = Child(parent, {0, 0, 10, 10}, 1);
  HWND second = Child(parent, {0, 0, 10, 10}, 2);
  // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so a new child goes beneath
  // its older siblings.
  EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
  EXPECT_TRUE(IsChild(parent, second));
  EXPECT_FALSE(IsChild(second, parent));
}

TEST_F(Messages, TimerComesWhenDueAndStopsWhenKilled) {
  HWND a = Top({0, 0, 10, 10});
  Pump();
  ASSERT_EQ(SetTimer(a, 7, 10, nullptr), 7u);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) && m.message != WM_TIMER) DispatchMessageA(&m);
  // The loop stops with the WM_TIMER message fetched but not dispatched, so its window and timer
  // id can be read from m.
  EXPECT_EQ(m.hwnd, a);
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_TRUE(KillTimer(a, 7));
  EXPECT_FALSE(KillTimer(a, 7));
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

} // namespace
