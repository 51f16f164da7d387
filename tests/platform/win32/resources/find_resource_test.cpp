// FindResourceA and friends on the resources the build embedded in this test program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

TEST(FindResource, FindsByOrdinalNumberFormAndNameInAnyCase) {
  // The HRSRC values are compared rather than the data, so each spelling of the type and name must
  // lead to the very same directory entry.
  HRSRC byId = FindResourceA(nullptr, MAKEINTRESOURCEA(300), RT_DIALOG);
  ASSERT_NE(byId, nullptr);
  // "#300" is the string form of integer id 300. RT_DIALOG is 5, so "#5" on the next line names
  // the same type, and the main module's real handle must act like NULL.
  EXPECT_EQ(FindResourceA(nullptr, "#300", RT_DIALOG), byId);
  EXPECT_EQ(FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(300), "#5"), byId);
  HRSRC named = FindResourceA(nullptr, "named", RT_GROUP_ICON);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(FindResourceA(nullptr, "NAMED", RT_GROUP_ICON), named);
  // RT_GROUP_ICON is RT_ICON (3) plus 11, so the bare number 14 is the same type.
  EXPECT_EQ(FindResourceA(nullptr, "NaMeD", MAKEINTRESOURCEA(14)), named);
}

TEST(FindResource, DataIsTheCompiledTemplate) {
  HRSRC res = FindResourceA(nullptr, MAKEINTRESOURCEA(300), RT_DIALOG);
  ASSERT_NE(res, nullptr);
  const BYTE *p = static_cast<const BYTE *>(LockResource(LoadResource(nullptr, res)));
  ASSERT_NE(p, nullptr);
  // A DLGTEMPLATE takes 18 bytes: two DWORDs and five 16-bit fields. The check comes before the
  // style is read from the data.
  ASSERT_GE(SizeofResource(nullptr, res), 18u);
  DWORD style;
  std::memcpy(&style, p, 4);
  EXPECT_EQ(style, 0x80880000u);                     // WS_POPUP | WS_BORDER | WS_SYSMENU, the default
  EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 4, 0u); // templates are DWORD-aligned
}

TEST(FindResource, MissingTypeOrNameFailsWithItsError) {
  SetLastError(0);
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(301), RT_DIALOG), nullptr);
  EXPECT_EQ(GetLastError(), 1814u); // name not found
  // Id 300 exists, but only as a dialog. The error must tell a type that is absent altogether from
  // a name absent within a type.
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(300), RT_MENU), nullptr);
  EXPECT_EQ(GetLastError(), 1813u); // type not found
  EXPECT_EQ(FindResourceA(nullptr, "#", RT_DIALOG), nullptr);
  EXPECT_EQ(FindResourceA(reinterpret_cast<HMODULE>(uintptr_t(0x1234)), MAKEINTRESOURCEA(300), RT_DIALOG), nullptr);
  EXPECT_EQ(LoadResource(nullptr, reinterpret_cast<HRSRC>(uintptr_t(0x1234))), nullptr);
  EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
}

TEST(FindResource, ExFormPrefersTheLanguageAsked) {
  // The Ex form takes the type before the name, the reverse of FindResourceA.
  HRSRC german = FindResourceExA(nullptr, RT_STRING, MAKEINTRESOURCEA(1), MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
  HRSRC english =
      FindResourceExA(nullptr, RT_STRING, MAKEINTRESOURCEA(1), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  ASSERT_NE(german, nullptr);
  ASSERT_NE(english, nullptr);
  EXPECT_NE(german, english);
}

TEST(ModuleHandle, MainModuleAndItsFileName) {
  HMODULE main = GetModuleHandleA(nullptr);
  EXPECT_NE(main, nullptr);
  char path[MAX_PATH] = {};
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(std::strlen(path), n);
  EXPECT_NE(std::strstr(path, "win32_resources_test"), nullptr);

  // Five bytes hold four characters of the path and the terminator, which is why only four are
  // compared below.
  char small[5];
  std::memset(small, 'x', sizeof small);
  EXPECT_EQ(GetModuleFileNameA(main, small, sizeof small), 5u); // cut short: the size, terminated
  EXPECT_EQ(small[4], '\0');
  EXPECT_EQ(std::strncmp(small, path, 4), 0);
}
