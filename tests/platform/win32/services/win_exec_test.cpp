#include <windows.h>

#include "recorded_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using test::RecordedStart;
using test::RecorderPath;

TEST(WinExec, StartsTheProgramWithItsArgumentsAndNoShell) {
  RecordedStart rec;
  std::string canary = rec.Folder() + "/ran";
  std::string line = std::string("\"") + RecorderPath() + "\" \"one arg\" x;touch " + canary + " |`touch " +
                     canary + "` $(touch " + canary + ")&&>" + canary;
  EXPECT_GE(WinExec(line.c_str(), SW_SHOW), 33u);
  auto args = rec.Args();
  ASSERT_TRUE(args);
  std::vector<std::string> expected = {"one arg",     "x;touch", canary, "|`touch", canary + "`",
                                       "$(touch",     canary + ")&&>" + canary};
  EXPECT_EQ(*args, expected);
  EXPECT_FALSE(std::filesystem::exists(canary));
}

TEST(WinExec, FailuresGiveThePlatformCodes) {
  RecordedStart rec;
  std::string notProgram = rec.Folder() + "/data.txt";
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
