// InitCommonControls(Ex) register the common-control classes that are missing: those the flags
// name, or all of them.
#include <commctrl.h>
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// The class data is thrown away; only the success of the lookup counts.
bool Registered(const char *name) {
  WNDCLASSA wc;
  return GetClassInfoA(nullptr, name, &wc);
}

// Each case starts with both classes taken away, and ends with them back.
struct CommonControls : ::testing::Test {
  // Unregistering fails for a class that is absent or still has windows, so each case depends on
  // the one before having restored both classes and destroyed its controls.
  void SetUp() override {
    ASSERT_TRUE(UnregisterClassA(TRACKBAR_CLASSA, nullptr));
    ASSERT_TRUE(UnregisterClassA(TOOLTIPS_CLASSA, nullptr));
  }
  void TearDown() override { InitCommonControls(); }
};

// Has a suite name of its own because the fixture's SetUp would remove the classes it looks for.
TEST(CommonControlsAtStart, BothClassesAreThereBeforeAnyInitialisation) {
  WNDCLASSA wc;
  ASSERT_TRUE(GetClassInfoA(nullptr, TRACKBAR_CLASSA, &wc));
  EXPECT_EQ(wc.style & CS_GLOBALCLASS, UINT(CS_GLOBALCLASS));
  EXPECT_TRUE(Registered(TOOLTIPS_CLASSA));
}

TEST_F(CommonControls, ExRegistersTheClassesItsFlagsName) {
  struct Case {
    DWORD icc;
    bool trackbar, tooltip;
  } cases[] = {
      {ICC_BAR_CLASSES, true, true},   {ICC_TAB_CLASSES, false, true},       {ICC_TREEVIEW_CLASSES, false, true},
      {ICC_WIN95_CLASSES, true, true}, {ICC_LISTVIEW_CLASSES, false, false}, {0, false, false},
  };
  for (const Case &c : cases) {
    // Results go unchecked, since the previous row may have left a class out: after
    // ICC_TAB_CLASSES there is no trackbar to remove. Clearing both keeps one row's classes from
    // satisfying the next.
    UnregisterClassA(TRACKBAR_CLASSA, nullptr);
    UnregisterClassA(TOOLTIPS_CLASSA, nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc, c.icc};
    EXPECT_TRUE(InitCommonControlsEx(&icc)) << std::hex << c.icc;
    EXPECT_EQ(Registered(TRACKBAR_CLASSA), c.trackbar) << std::hex << c.icc;
    EXPECT_EQ(Registered(TOOLTIPS_CLASSA), c.tooltip) << std::hex << c.icc;
  }
}

TEST_F(CommonControls, ExAgainAnswersTrueAndGivesAWorkingTrackbar) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&icc));
  // The classes exist by now, and finding nothing left to register still counts as success.
  EXPECT_TRUE(InitCommonControlsEx(&icc));
  HWND tb = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_POPUP, 0, 0, 200, 30, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(tb);
  // 100 is a trackbar's default maximum, so the answer shows that the control's own window
  // procedure is running behind the new class.
  EXPECT_EQ(SendMessageA(tb, TBM_GETRANGEMAX, 0, 0), 100);
  DestroyWindow(tb);
}

TEST_F(CommonControls, ExWithABadArgumentAnswersFalseAndRegistersNothing) {
  // The flags are valid and only the size is one byte too large, so the refusal can come from
  // nothing but the size.
  INITCOMMONCONTROLSEX wrongSize{sizeof wrongSize + 1, ICC_BAR_CLASSES};
  EXPECT_FALSE(InitCommonControlsEx(&wrongSize));
  EXPECT_FALSE(InitCommonControlsEx(nullptr));
  EXPECT_FALSE(Registered(TRACKBAR_CLASSA));
  EXPECT_FALSE(Registered(TOOLTIPS_CLASSA));
}

TEST_F(CommonControls, InitCommonControlsRegistersThemAll) {
  InitCommonControls();
  EXPECT_TRUE(Registered(TRACKBAR_CLASSA));
  EXPECT_TRUE(Registered(TOOLTIPS_CLASSA));
}

} // namespace
