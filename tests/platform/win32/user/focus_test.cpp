// Focus, activation, enabling and the mouse capture as the windows receive them: which window
// hears of a change first, and whom each message names.
#include "user_fixture.h"

using namespace msgrec;
using namespace usertest;

namespace {

using Focus = UserTest;
using Capture = UserTest;

void RecordFocusOnly(MessageRecorder &rec) {
  rec.Only({WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_SETFOCUS, WM_KILLFOCUS, WM_CANCELMODE, WM_ENABLE,
            WM_CAPTURECHANGED});
}

// A shown window named `name` whose child ("child") has the focus; from here on the recorder
// keeps only the focus messages.
struct FocusedChild {
  HWND top, child;
};
FocusedChild MakeFocusedChild(MessageRecorder &rec, const char *name) {
  HWND top = rec.CreateParent(name, WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Child(top, {10, 10, 50, 50}, 1);
  rec.Watch(child, "child");
  SetFocus(child);
  Pump();
  RecordFocusOnly(rec);
  rec.Clear();
  return {top, child};
}

// The activation passing from one window to another, and then the focus from `focus` to the
// newly active window; each message names the other window.
struct Side {
  const char *name;
  HWND hwnd;
};
std::vector<ExpectedMessage> ActivationPasses(Side from, Side to, Side focus) {
  return {
      {WM_NCACTIVATE, kWParam, FALSE, 0, from.name},
      {WM_ACTIVATE, kWParam | kLParam, WA_INACTIVE, LPARAM(to.hwnd), from.name},
      {WM_NCACTIVATE, kWParam, TRUE, 0, to.name},
      {WM_ACTIVATE, kWParam | kLParam, WA_ACTIVE, LPARAM(from.hwnd), to.name},
      {WM_KILLFOCUS, kWParam, WPARAM(to.hwnd), 0, focus.name},
      {WM_SETFOCUS, kWParam, WPARAM(focus.hwnd), 0, to.name},
  };
}

testing::AssertionResult Saw(const MessageRecorder &rec, const std::vector<ExpectedMessage> &seq) {
  return rec.Matches(seq.data(), seq.size());
}

TEST_F(Focus, MovesWhenTheNewlyActiveWindowTakesItAndEachMessageNamesTheOtherWindow) {
  MessageRecorder rec;
  HWND b = rec.CreateParent("b", WS_POPUP, {200, 0, 300, 100});
  auto [a, child] = MakeFocusedChild(rec, "a");
  // The child keeps the focus through its window's deactivation.
  ShowWindow(b, SW_SHOW);
  EXPECT_TRUE(Saw(rec, ActivationPasses({"a", a}, {"b", b}, {"child", child})));
  rec.Clear();
  EXPECT_EQ(SetActiveWindow(a), b);
  EXPECT_TRUE(Saw(rec, ActivationPasses({"b", b}, {"a", a}, {"b", b})));
}

TEST_F(Focus, AnActiveWindowGoingAwayLosesItsActivationFirstAndTheFocusLast) {
  struct Way {
    const char *name;
    void (*act)(HWND);
  };
  const Way kWays[] = {
      {"ShowWindow(SW_HIDE)", [](HWND h) { ShowWindow(h, SW_HIDE); }},
      {"SWP_HIDEWINDOW",
       [](HWND h) { SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE); }},
      {"DestroyWindow", [](HWND h) { DestroyWindow(h); }},
  };
  for (const Way &way : kWays) {
    SCOPED_TRACE(way.name);
    MessageRecorder rec;
    HWND top = MakeFocusedChild(rec, "top").top;
    way.act(top);
    static const ExpectedMessage kSeq[] = {
        {WM_NCACTIVATE, kWParam, FALSE, 0, "top"},
        {WM_ACTIVATE, kWParam | kLParam, WA_INACTIVE, 0, "top"},
        {WM_ACTIVATEAPP, kWParam, FALSE, 0, "top"},
        {WM_KILLFOCUS, kWParam, 0, 0, "child"},
    };
    EXPECT_TRUE(rec.Matches(kSeq));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    if (IsWindow(top)) DestroyWindow(top);
  }
}

// How a framework ends a modal box: hidden first without activating anything, so that its owner,
// enabled again, is activated from it.
TEST_F(Focus, AWindowHiddenWithNoActivateStaysActiveWithItsFocusUntilAnotherIsActivated) {
  MessageRecorder rec;
  HWND owner = rec.CreateParent("owner", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND box = rec.CreateParent("box", WS_POPUP | WS_VISIBLE, {200, 0, 300, 100}, owner);
  ASSERT_EQ(GetActiveWindow(), box);
  ASSERT_EQ(GetFocus(), box);
  Pump();
  RecordFocusOnly(rec);
  rec.Clear();
  SetWindowPos(box, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_FALSE(IsWindowVisible(box));
  EXPECT_EQ(GetActiveWindow(), box);
  EXPECT_EQ(GetFocus(), box);
  EXPECT_TRUE(rec.Log().empty());
  SetActiveWindow(owner);
  EXPECT_TRUE(Saw(rec, ActivationPasses({"box", box}, {"owner", owner}, {"box", box})));
}

// Disabling cancels the window's modes first; only the window that has the focus loses it, so a
// dialog disabled under a modal box still knows its focused control.
TEST_F(Focus, DisablingSendsCancelModeAndTakesTheFocusOnlyFromTheFocusedWindowItself) {
  struct Case {
    const char *disabled; // "parent" or "child"
    bool focusStays;
  };
  const Case kCases[] = {{"parent", true}, {"child", false}};
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.disabled);
    MessageRecorder rec;
    auto [parent, child] = MakeFocusedChild(rec, "parent");
    HWND target = std::string(c.disabled) == "parent" ? parent : child;
    EXPECT_FALSE(EnableWindow(target, FALSE));
    const ExpectedMessage kKeeps[] = {{WM_CANCELMODE, 0, 0, 0, "parent"}, {WM_ENABLE, kWParam, FALSE, 0, "parent"}};
    const ExpectedMessage kLoses[] = {{WM_CANCELMODE, 0, 0, 0, "child"},
                                      {WM_KILLFOCUS, kWParam, 0, 0, "child"},
                                      {WM_ENABLE, kWParam, FALSE, 0, "child"}};
    EXPECT_TRUE(c.focusStays ? rec.Matches(kKeeps) : rec.Matches(kLoses));
    EXPECT_EQ(GetFocus(), c.focusStays ? child : nullptr);
    rec.Clear();
    EXPECT_TRUE(EnableWindow(target, TRUE));
    const ExpectedMessage kEnabled[] = {{WM_ENABLE, kWParam, TRUE, 0, c.disabled}};
    EXPECT_TRUE(rec.Matches(kEnabled));
    DestroyWindow(parent);
  }
}

TEST_F(Capture, TakingItAgainNamesTheHolderAndDestroyingTheHolderEndsItSilently) {
  MessageRecorder rec;
  HWND parent = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Child(parent, {10, 10, 50, 50}, 1);
  rec.Watch(child, "child");
  Pump();
  RecordFocusOnly(rec);
  ASSERT_EQ(SetCapture(child), nullptr);
  rec.Clear();
  EXPECT_EQ(SetCapture(child), child);
  const ExpectedMessage kAgain[] = {{WM_CAPTURECHANGED, kLParam, 0, LPARAM(child), "child"}};
  EXPECT_TRUE(rec.Matches(kAgain));
  rec.Clear();
  DestroyWindow(child);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(rec.Log().empty());
}

// Being disabled keeps a window from pointer input, not from holding the capture.
TEST_F(Capture, ADisabledWindowTakesItAndHearsWhenAnotherTakesIt) {
  MessageRecorder rec;
  HWND parent = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND disabled = Child(parent, {10, 10, 50, 50}, 1);
  rec.Watch(disabled, "disabled");
  EnableWindow(disabled, FALSE);
  Pump();
  RecordFocusOnly(rec);
  rec.Clear();
  EXPECT_EQ(SetCapture(disabled), nullptr);
  EXPECT_EQ(GetCapture(), disabled);
  EXPECT_EQ(SetCapture(parent), disabled);
  const ExpectedMessage kTaken[] = {{WM_CAPTURECHANGED, kLParam, 0, LPARAM(parent), "disabled"}};
  EXPECT_TRUE(rec.Matches(kTaken));
  ReleaseCapture();
}

} // namespace
