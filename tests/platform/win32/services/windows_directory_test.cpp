#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

TEST(WindowsDirectory, ReportsTheConfiguredFolderAndRefusesASmallBuffer) {
  setenv("KOLVANE_WINDOWS_DIR", "/opt/kolvane/windows/", 1);
  char buf[MAX_PATH];
  EXPECT_EQ(GetWindowsDirectoryA(buf, sizeof buf), 20u);
  EXPECT_STREQ(buf, "/opt/kolvane/windows");

  char small[8];
  std::memset(small, 'x', sizeof small);
  EXPECT_EQ(GetWindowsDirectoryA(small, sizeof small), 21u); // size needed, terminator included
  EXPECT_EQ(small[0], 'x');
  unsetenv("KOLVANE_WINDOWS_DIR");

  ASSERT_GT(GetWindowsDirectoryA(buf, sizeof buf), 0u);
  EXPECT_NE(std::strstr(buf, "windows"), nullptr); // the build's own folder by default
}
