// Focus, activation, enabling and the mouse capture as the windows receive them: which window
// hears of a change first, and whom each message names.
#include "user_fixture.h"

using namespace msgrec;
using namespace usertest;

namespace {

using Capture = UserTest;

void RecordFocusOnly(MessageRecorder &rec) {
  rec.Only({WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE, WM_CAPTURECHANGED});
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

} // namespace
