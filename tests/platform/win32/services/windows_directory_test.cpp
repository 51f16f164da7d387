#include <windows.h>

#include "w32/windows_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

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

// A program built against the installed libraries registers the installed folder; the
// environment still chooses first, and without a registration the build's own folder serves.
TEST(WindowsDirectory, AnInstalledProgramsFolderComesBetweenTheEnvironmentAndTheBuild) {
  char buf[MAX_PATH];
  unsetenv("KOLVANE_WINDOWS_DIR");
  ASSERT_GT(GetWindowsDirectoryA(buf, sizeof buf), 0u);
  const std::string built = buf;

  w32::SetInstalledWindowsDirectory("/usr/local/share/kolvane/windows/");
  EXPECT_EQ(GetWindowsDirectoryA(buf, sizeof buf), 32u);
  EXPECT_STREQ(buf, "/usr/local/share/kolvane/windows");

  setenv("KOLVANE_WINDOWS_DIR", "/tmp/elsewhere", 1);
  GetWindowsDirectoryA(buf, sizeof buf);
  EXPECT_STREQ(buf, "/tmp/elsewhere");
  unsetenv("KOLVANE_WINDOWS_DIR");

  w32::SetInstalledWindowsDirectory("");
  GetWindowsDirectoryA(buf, sizeof buf);
  EXPECT_EQ(buf, built);
}
