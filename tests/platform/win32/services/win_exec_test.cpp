/*
 * Starts a real helper program through WinExec and checks the arguments it received, the code
 * returned and what is left in the process table. A RecordedStart is made before the start it
 * observes, and its Args and Ran then tell whether the helper ran. A hook installed in between
 * replaces the real start until it is set back to null.
 */
#include <windows.h>

#include "recorded_start.h"
#include "w32/launch_hooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <unistd.h>

using test::RecordedStart;
using test::RecorderPath;

TEST(WinExec, StartsTheProgramWithItsArgumentsAndNoShell) {
  RecordedStart rec;
  std::string canary = rec.Folder() + "/ran";
  // Had a shell read this line, the semicolon, pipe, backquotes, $() or redirection could create
  // the canary file. Split at spaces alone, with quotes grouping "one arg", they stay ordinary
  // argument text.
  std::string line = std::string("\"") + RecorderPath() + "\" \"one arg\" x;touch " + canary + " |`touch " + canary +
                     "` $(touch " + canary + ")&&>" + canary;
  EXPECT_GE(WinExec(line.c_str(), SW_SHOW), 33u);
  auto args = rec.Args();
  ASSERT_TRUE(args);
  std::vector<std::string> expected = {
      "one arg", "x;touch", canary, "|`touch", canary + "`", "$(touch", canary + ")&&>" + canary};
  EXPECT_EQ(*args, expected);
  EXPECT_FALSE(std::filesystem::exists(canary));
}

TEST(WinExec, AnInstalledHookAnswersAndStartsNothing) {
  RecordedStart rec;
  std::string line = std::string("\"") + RecorderPath() + "\" arg";
  std::vector<std::string> asked;
  // The hook answers 32 only for SW_SHOWMINIMIZED, so that result also proves the show command
  // reached it.
  w32::SetWinExecHook([&](const char *commandLine, UINT showCmd) -> UINT {
    asked.push_back(commandLine);
    return showCmd == SW_SHOWMINIMIZED ? 32 : 0;
  });
  EXPECT_EQ(WinExec(line.c_str(), SW_SHOWMINIMIZED), 32u);
  // The hook refers to the local vector, so it must be removed before the test ends.
  w32::SetWinExecHook(nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{line});
  EXPECT_FALSE(rec.Ran());
  EXPECT_EQ(WinExec(line.c_str(), SW_SHOW), 33u); // the real start again
  EXPECT_TRUE(rec.Args());
}

TEST(WinExec, FailuresGiveThePlatformCodes) {
  RecordedStart rec;
  std::string notProgram = rec.Folder() + "/data.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // WinExec looks at it.
  std::ofstream(notProgram) << "not a program";

  struct Case {
    std::string line;
    UINT expected;
  } cases[] = {
      {"", ERROR_FILE_NOT_FOUND},
      {"no-such-program-kolvane arg", ERROR_FILE_NOT_FOUND},
      {rec.Folder() + "/missing arg", ERROR_FILE_NOT_FOUND},
      {rec.Folder() + "/nofolder/prog", ERROR_PATH_NOT_FOUND},
      {notProgram, ERROR_BAD_FORMAT},
      {rec.Folder(), ERROR_BAD_FORMAT},
  };
  for (const Case &c : cases) EXPECT_EQ(WinExec(c.line.c_str(), SW_SHOW), c.expected) << c.line;
  EXPECT_EQ(WinExec(nullptr, SW_SHOW), UINT(ERROR_FILE_NOT_FOUND));
}

namespace {
// Children of this process that have ended and not been reaped.
int ZombieChildren() {
  int n = 0;
  for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // The program name stands in parentheses and may itself hold spaces or a parenthesis, so
    // parsing starts after the last one: first the state, then the parent's id.
    size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int ppid = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == getpid() && state == 'Z') ++n;
  }
  return n;
}
} // namespace

TEST(WinExec, EndedProgramsAreReapedAtTheNextStart) {
  // Without reaping, these five ended children would still be zombies when the sixth start is
  // checked.
  for (int i = 0; i < 5; ++i) {
    RecordedStart rec;
    ASSERT_GE(WinExec(RecorderPath(), SW_SHOW), 33u);
    ASSERT_TRUE(rec.Args());
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the last one has ended too
  RecordedStart rec;
  ASSERT_GE(WinExec(RecorderPath(), SW_SHOW), 33u);
  EXPECT_LE(ZombieChildren(), 1); // at most the one just started
}
