/*
 * Exercises the in-process registry through the Win32 calls, and the code that fills it from the
 * desktop's default browser. The registry is state shared by the whole process, so the tests reset
 * it around their work. The first group writes keys and reads them back through handles, checking
 * sizes, access rights and deleted keys. The second converts Exec lines of desktop files to
 * registry commands, then runs the whole path with a made-up xdg-mime and desktop file.
 */
#include <windows.h>

#include "w32/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

class Registry : public ::testing::Test {
protected:
  // Resetting on both sides keeps keys of other tests out and leaves none behind.
  void SetUp() override { w32::ResetRegistry(); }
  void TearDown() override { w32::ResetRegistry(); }

  // A failed ASSERT here leaves only this helper; the calling test carries on.
  static void SetDefault(HKEY root, const char *path, const char *text) {
    ASSERT_EQ(RegSetValueA(root, path, REG_SZ, text, 0), ERROR_SUCCESS);
  }
};

TEST_F(Registry, DefaultValueRoundTripWithCaseInsensitiveNames) {
  SetDefault(HKEY_CLASSES_ROOT, ".htm", "htmlfile");
  SetDefault(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", "browser \"%1\"");

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "HTMLFILE\\Shell\\Open\\Command", 0, KEY_QUERY_VALUE, &key),
            ERROR_SUCCESS);
  char buf[MAX_PATH];
  LONG size = sizeof buf;
  EXPECT_EQ(RegQueryValueA(key, nullptr, buf, &size), ERROR_SUCCESS);
  EXPECT_STREQ(buf, "browser \"%1\"");
  // The size returned counts the terminator: 12 characters give 13.
  EXPECT_EQ(size, LONG(std::strlen("browser \"%1\"") + 1));

  // An empty value name means the default value, just as a null one does. `cb` is set to the full
  // buffer size because the call uses it as both input and output.
  DWORD type = 0, cb = sizeof buf;
  EXPECT_EQ(RegQueryValueExA(key, "", nullptr, &type, reinterpret_cast<BYTE *>(buf), &cb), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_SZ));
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

  // The roots are separate trees.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, ".htm", 0, KEY_QUERY_VALUE, &key), ERROR_FILE_NOT_FOUND);
  // A failed open must clear the caller's handle, which still held the closed key.
  EXPECT_EQ(key, nullptr);
}

// Each way a default value can fail to be read, and that the caller's buffer is left alone.
TEST_F(Registry, QueryValueFailuresLeaveTheBufferUntouched) {
  // 300 characters do not fit in MAX_PATH (260), so reading this value needs 301 bytes with the
  // terminator.
  SetDefault(HKEY_CLASSES_ROOT, "long", std::string(300, 'a').c_str());
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "nodefault", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  DWORD number = 7;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "number", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // RegQueryValueA reads strings only, so a DWORD as default value has to be reported as invalid
  // data.
  ASSERT_EQ(RegSetValueExA(key, nullptr, 0, REG_DWORD, reinterpret_cast<BYTE *>(&number), sizeof number),
            ERROR_SUCCESS);
  RegCloseKey(key);

  // `sizeAfter` stays at MAX_PATH when there is no string to measure. Only the text that is too
  // long changes it, to the 301 bytes needed.
  struct Case {
    const char *path;
    LONG expected;
    LONG sizeAfter;
  } cases[] = {
      {"missing", ERROR_FILE_NOT_FOUND, MAX_PATH}, {"nodefault", ERROR_FILE_NOT_FOUND, MAX_PATH},
      {"number", ERROR_INVALID_DATA, MAX_PATH},    {"long", ERROR_MORE_DATA, 301},
      {"\\long", ERROR_BAD_PATHNAME, MAX_PATH},
  };
  for (const Case &c : cases) {
    char buf[MAX_PATH];
    std::memset(buf, 'x', sizeof buf);
    LONG size = MAX_PATH;
    EXPECT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, c.path, buf, &size), c.expected) << c.path;
    EXPECT_EQ(size, c.sizeAfter) << c.path;
    EXPECT_EQ(buf[0], 'x') << c.path;
  }

  // A null buffer asks for the size alone, so the same value that gave ERROR_MORE_DATA now
  // succeeds.
  LONG size = 0;
  EXPECT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "long", nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 301);
}

TEST_F(Registry, HandlesAreCheckedForAccessDeletionAndAge) {
  HKEY key, reader;
  DWORD disposition = 0;
  // KEY_WRITE carries no right to query, so this handle can set the value but not read it. The
  // missing parent "a" is created on the way.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "a\\b", 0, nullptr, 0, KEY_WRITE, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
  const BYTE text[] = "v";
  EXPECT_EQ(RegSetValueExA(key, "name", 0, REG_SZ, text, sizeof text), ERROR_SUCCESS);
  DWORD cb = 0;
  EXPECT_EQ(RegQueryValueExA(key, "name", nullptr, nullptr, nullptr, &cb), ERROR_ACCESS_DENIED);

  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "a\\b", 0, KEY_QUERY_VALUE, &reader), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExA(reader, "name", 0, REG_SZ, text, sizeof text), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegQueryValueExA(reader, "NAME", nullptr, nullptr, nullptr, &cb), ERROR_SUCCESS);
  // Two bytes, "v" and its terminator, since the size passed to RegSetValueExA included it.
  EXPECT_EQ(cb, DWORD(sizeof text));

  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "a"), ERROR_ACCESS_DENIED); // it still has a subkey
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "a\\b"), ERROR_SUCCESS);
  // An open handle outlives its key: queries report the deletion, yet the handle still has to be
  // closed and closes normally.
  EXPECT_EQ(RegQueryValueExA(reader, "name", nullptr, nullptr, nullptr, &cb), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(reader), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "a", 0, KEY_READ, &key), ERROR_SUCCESS);
  // A reset deletes keys under open handles too, so an old handle must not reach into the new
  // registry.
  w32::ResetRegistry();
  EXPECT_EQ(RegQueryValueExA(key, "x", nullptr, nullptr, nullptr, &cb), ERROR_KEY_DELETED);
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExA(reinterpret_cast<HKEY>(uintptr_t(0x1234)), "a", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}

TEST(DesktopAssociation, ExecLineBecomesACommandWithTheQuotedPlaceholder) {
  // A placeholder for a file or URL becomes %1, quoted when it stands alone and bare inside a
  // longer word such as --url=%u. Only the first of several is kept, %i and %c vanish, and %%
  // becomes a single percent sign. An empty line or an unclosed quote gives no command.
  struct Case {
    const char *exec;
    const char *command; // nullptr: no command
  } cases[] = {
      {"firefox %u", "firefox \"%1\""},
      {"/usr/bin/chromium --new-window %U", "/usr/bin/chromium --new-window \"%1\""},
      {"browser %i --name %c %f", "browser --name \"%1\""},
      {"\"/opt/My Browser/run\" --url=%u", "\"/opt/My Browser/run\" --url=%1"},
      {"viewer %F %u", "viewer \"%1\""},
      {"tool --percent=100%% %u", "tool --percent=100% \"%1\""},
      {"plain", "plain"},
      {"\"a \\\"b\\\" c\" %u", "\"a \\\"b\\\" c\" \"%1\""},
      {"", nullptr},
      {"\"unclosed %u", nullptr},
  };
  for (const Case &c : cases) {
    std::optional<std::string> got = w32::DesktopExecToCommand(c.exec);
    if (c.command) {
      ASSERT_TRUE(got.has_value()) << c.exec;
      EXPECT_EQ(*got, c.command) << c.exec;
    } else {
      EXPECT_FALSE(got.has_value()) << c.exec;
    }
  }
}

// A desktop whose HTML application is a test entry: xdg-mime on PATH names it, and its desktop
// file lies in the user's data folder.
TEST(DesktopAssociation, FillsTheHtmClassFromTheDesktopsHtmlApplication) {
  char tmpl[] = "/tmp/kolvane-desktop-XXXXXX";
  std::string dir = mkdtemp(tmpl);
  std::filesystem::create_directories(dir + "/data/applications");
  // The action group comes first with its own Exec line, so a reader that takes the first Exec in
  // the file would return "wrong". The temporary stream closes at the end of the statement, so the
  // file is complete before it is used.
  std::ofstream(dir + "/data/applications/kolvane-browser.desktop")
      << "[Desktop Action new]\nExec=wrong %u\n[Desktop Entry]\nName=Browser\nExec=/opt/kb/browser --new %U\n";
  // The script answers this exact query and no other, so a different call to xdg-mime would find
  // no application.
  std::ofstream(dir + "/xdg-mime")
      << "#!/bin/sh\n[ \"$*\" = \"query default text/html\" ] && echo kolvane-browser.desktop\n";
  chmod((dir + "/xdg-mime").c_str(), 0755);
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The folder goes in front of the old PATH so that its xdg-mime hides an installed one.
  setenv("PATH", (dir + ":" + path).c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);

  // The environment has to be ready before this call, because the fill asks xdg-mime and reads the
  // desktop file.
  w32::ResetRegistry(true);
  char value[MAX_PATH];
  LONG size = sizeof value;
  EXPECT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, ".htm", value, &size), ERROR_SUCCESS);
  EXPECT_STREQ(value, "htmlfile");
  // The previous query left the length of its own result here, too small for the command.
  size = sizeof value;
  EXPECT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", value, &size), ERROR_SUCCESS);
  EXPECT_STREQ(value, "/opt/kb/browser --new \"%1\"");

  // Without an application for HTML the class stays empty.
  std::filesystem::remove(dir + "/data/applications/kolvane-browser.desktop");
  // The script still names the desktop file, but the file is gone, so neither .htm nor a command
  // may be registered.
  w32::ResetRegistry(true);
  size = sizeof value;
  EXPECT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, ".htm", value, &size), ERROR_FILE_NOT_FOUND);

  setenv("PATH", path.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  w32::ResetRegistry();
  std::filesystem::remove_all(dir);
}

} // namespace
