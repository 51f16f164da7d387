// The program's own compiled templates loaded by name from the module's resources: the about
// box with its icon, its one tab stop and its link text; the main dialog with its trackbars.
#include "controls_fixture.h"

#include <string>

namespace {

std::string TextOf(HWND h) {
  char buf[256] = {};
  GetWindowTextA(h, buf, sizeof buf);
  return buf;
}

TEST(ProgramTemplates, AboutBox) {
  test::DialogHook() = [](HWND, UINT m, WPARAM, LPARAM) -> INT_PTR { return m == WM_INITDIALOG; };
  HWND d = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(100), nullptr, test::HookProc, 0);
  ASSERT_TRUE(d);
  EXPECT_EQ(TextOf(d), "Info \xFC"
                       "ber KolvaneCtrlDemo");
  EXPECT_FALSE(IsWindowVisible(d)); // the template has no WS_VISIBLE

  // The icon static takes the program's icon and the icon's size.
  HWND icon = GetWindow(d, GW_CHILD);
  ASSERT_TRUE(icon);
  EXPECT_EQ(HICON(SendMessageA(icon, STM_GETICON, 0, 0)), LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(128)));
  RECT r;
  GetClientRect(icon, &r);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYICON));

  EXPECT_EQ(TextOf(GetDlgItem(d, 1003)).rfind("http", 0), 0u);
  EXPECT_EQ(GetNextDlgTabItem(d, nullptr, FALSE), GetDlgItem(d, IDOK)); // the only tab stop
  EXPECT_EQ(GetNextDlgTabItem(d, GetDlgItem(d, IDOK), FALSE), GetDlgItem(d, IDOK));
  DestroyWindow(d);
  test::DialogHook() = nullptr;
}

TEST(ProgramTemplates, MainDialog) {
  HWND d = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(102), nullptr, nullptr, 0);
  ASSERT_TRUE(d);
  EXPECT_TRUE(IsWindowVisible(d)); // WS_VISIBLE in the template
  EXPECT_EQ(DWORD(GetWindowLongA(d, GWL_EXSTYLE)) & WS_EX_APPWINDOW, DWORD(WS_EX_APPWINDOW));
  EXPECT_EQ(GetFocus(), GetDlgItem(d, 1002)); // the first tab stop
  for (int id : {1002, 1001}) {
    char cls[32] = {};
    GetClassNameA(GetDlgItem(d, id), cls, sizeof cls);
    EXPECT_STREQ(cls, TRACKBAR_CLASSA);
  }
  EXPECT_EQ(SendMessageA(d, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  DestroyWindow(d);
}

} // namespace
