/*
 * Loads the help program from the Windows directory as a module, looks up a cursor group in it and
 * frees it, then checks the errors for a stale handle and for modules that do not exist.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string HelpProgram() {
  char dir[MAX_PATH];
  UINT n = GetWindowsDirectoryA(dir, MAX_PATH);
  // EXPECT is used because ASSERT can only return from a function returning void.
  EXPECT_GT(n, 0u);
  return std::string(dir) + "\\winhlp32.exe";
}

TEST(LoadLibrary, TheHelpProgramOfTheWindowsDirectoryHoldsTheHandCursor) {
  HMODULE module = LoadLibraryA(HelpProgram().c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_NE(FindResourceA(module, MAKEINTRESOURCE(106), RT_GROUP_CURSOR), nullptr);
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_FALSE(FreeLibrary(module)); // the handle is stale now
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST(LoadLibrary, AMissingModuleFails) {
  SetLastError(0);
  EXPECT_EQ(LoadLibraryA("/no/such/folder\\winhlp32.exe"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(LoadLibraryA(""), nullptr);
}

} // namespace
