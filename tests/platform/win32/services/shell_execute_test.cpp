/*
 * Opens targets through ShellExecuteA with the opener replaced by a recorder program, then checks
 * what the recorder received or which code came back. KOLVANE_OPENER names the program to start,
 * and RecordedStart owns the folder and the variables the recorder uses. Other tests remove the
 * opener or install a hook that answers instead, and check that nothing was started.
 */
#include <windows.h>
#include <shellapi.h>

#include "recorded_start.h"
#include "w32/launch_hooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using test::RecordedStart;

namespace {

// ShellExecuteA returns a number dressed as a handle: above 32 means success, anything else is an
// error code.
uintptr_t Open(const char *target, const char *verb = "open", const char *dir = nullptr) {
  return reinterpret_cast<uintptr_t>(ShellExecuteA(nullptr, verb, target, nullptr, dir, SW_SHOW));
}

class Shell : public ::testing::Test {
protected:
  void SetUp() override { setenv("KOLVANE_OPENER", test::RecorderPath(), 1); }
  void TearDown() override { unsetenv("KOLVANE_OPENER"); }
  // Built with the fixture before SetUp runs, so each test gets its own empty folder and a
  // recorder that has not yet run.
  RecordedStart rec;
};

TEST_F(Shell, HandsTheTargetToTheOpenerAsOneArgument) {
  // The space, the $(...) and the semicolon would each split or run something if a command shell
  // saw this text. It must arrive as one unchanged argument.
  const char *target = "http://example.org/a b?x=1&y=$(touch /tmp/kolvane-never);rm";
  EXPECT_GT(Open(target), 32u);
  auto args = rec.Args();
  ASSERT_TRUE(args);
  EXPECT_EQ(*args, std::vector<std::string>{target});
}

TEST_F(Shell, AnExistingFileIsOpenedAndOneThatLooksLikeAnOptionStaysAFile) {
  std::ofstream(rec.Folder() + "/-v") << "x";
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(rec.Folder());
  uintptr_t result = Open("-v", nullptr);
  // The old folder is restored before any check can end the test, as the current directory belongs
  // to the whole process.
  std::filesystem::current_path(before);
  EXPECT_GT(result, 32u);
  auto args = rec.Args();
  ASSERT_TRUE(args);
  // The "./" in front keeps the opener from reading the file name as an option.
  EXPECT_EQ(*args, std::vector<std::string>{"./-v"});

  EXPECT_EQ(Open("page.htm", "open", "/no/such/dir"), uintptr_t(SE_ERR_PNF)); // joined with the folder
}

TEST_F(Shell, FailuresGiveTheShellCodes) {
  // With a URL, the opener's exit status picks the code. The rows with status 0 fail for other
  // reasons: a missing file in an existing folder gives FNF, a missing folder gives PNF, and
  // "print" has no association.
  struct Case {
    const char *exitStatus; // the opener's
    std::string target;
    const char *verb;
    uintptr_t expected;
  } cases[] = {
      {"3", "http://example.org/", "open", SE_ERR_NOASSOC},
      {"2", "http://example.org/", "open", SE_ERR_FNF},
      {"4", "http://example.org/", "open", SE_ERR_ASSOCINCOMPLETE},
      {"0", rec.Folder() + "/missing.htm", "open", SE_ERR_FNF},
      {"0", rec.Folder() + "/nofolder/page.htm", "open", SE_ERR_PNF},
      {"0", "", "open", SE_ERR_FNF},
      {"0", "http://example.org/", "print", SE_ERR_NOASSOC},
  };
  for (const Case &c : cases) {
    setenv("RECORD_ARGS_EXIT", c.exitStatus, 1);
    EXPECT_EQ(Open(c.target.c_str(), c.verb), c.expected) << c.target << " " << c.verb << " " << c.exitStatus;
  }
}

TEST_F(Shell, AMissingOpenerIsFileNotFoundAndHeadlessStartsNoDesktopOpener) {
  // Replaces the opener that SetUp chose with a path where no program exists.
  setenv("KOLVANE_OPENER", (rec.Folder() + "/no-opener").c_str(), 1);
  EXPECT_EQ(Open("http://example.org/"), uintptr_t(SE_ERR_FNF));
  unsetenv("KOLVANE_OPENER");
  setenv("KOLVANE_HEADLESS", "1", 1);
  EXPECT_EQ(Open("http://example.org/"), uintptr_t(SE_ERR_NOASSOC));
  EXPECT_FALSE(rec.Ran());
}

// A test's hook answers in the shell's place with any value, and nothing is started meanwhile.
TEST_F(Shell, AnInstalledHookAnswersAndStartsNothing) {
  std::vector<std::string> asked;
  // The hook returns 32 only when it receives SW_SHOW, so the results below also prove that the
  // show command is passed on. It is removed before `asked`, which it holds by reference, goes
  // away.
  w32::SetShellExecuteHook([&](const char *file, int showCmd) -> INT_PTR {
    asked.push_back(file);
    return showCmd == SW_SHOW ? 32 : 0;
  });
  EXPECT_EQ(Open("http://example.org/"), 32u); // with SW_SHOW
  EXPECT_EQ(Open("page.htm", "print"), 32u);   // whatever the verb
  w32::SetShellExecuteHook(nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"http://example.org/", "page.htm"}));
  // Checked before the real shell is used again, since that start writes the recorder's file.
  EXPECT_FALSE(rec.Ran());
  EXPECT_GT(Open("http://example.org/"), 32u); // the real shell again
  EXPECT_TRUE(rec.Args());
}

} // namespace
