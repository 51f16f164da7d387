// The program entry as a person at a shell meets it: the host's own options before the program.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What one run of the entry program left behind. A status of -1 means that it did not exit by
// itself, for example because a signal ended it, so it cannot be taken for the 0, 2 or 7 that the
// tests expect.
struct Ran {
  int status = -1;
  std::string out, err;
};

std::string Slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the smallest program, which starts through the host's entry, with `args` (and the
// environment settings `env`, "NAME=VALUE ...").
Ran RunEntry(const std::string &env, const std::string &args, const fs::path &dir) {
  fs::create_directories(dir);
  // The shell changes into `dir` first, so relative names such as ran.log, never.log and out.txt
  // all land there. `env` stands before the program as assignments that hold for this one command,
  // and `args` is left unquoted so that the shell splits it into words.
  std::string cmd = "cd '" + dir.string() + "' && " + env + " KOLVANE_HEADLESS=1 '" KOLVANE_ENTRY_PROGRAM "' " + args +
                    " >out.txt 2>err.txt </dev/null";
  Ran r;
  int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = Slurp(dir / "out.txt");
  r.err = Slurp(dir / "err.txt");
  return r;
}

struct Entry : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("kolvane-host-entry-" + std::to_string(getpid()));
  // The directory's name holds only the process id, so tests run in one process share it. Removing
  // it after each test keeps an old ran.log or never.log from deciding a later one.
  void TearDown() override { fs::remove_all(dir); }
};

// The host's option stands between two program arguments: `--log-messages ran.log` must be cut out
// of the middle and leave "one two", to which the program adds the newline.
TEST_F(Entry, ProgramGetsTheArgumentsThatAreNotTheHostsAndItsAnswerIsTheExitStatus) {
  Ran r = RunEntry("", "one --log-messages ran.log two", dir);
  EXPECT_EQ(r.status, 7);
  EXPECT_EQ(r.out, "one two\n");
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(fs::exists(dir / "ran.log"));
}

TEST_F(Entry, HelpListsTheHostsOptionsAndRunsNothing) {
  Ran r = RunEntry("", "--help --log-messages never.log", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind(std::string("usage: ") + KOLVANE_ENTRY_PROGRAM + " [OPTION]...\n", 0), 0u) << r.out;
  // The newline and two spaces in front tie an option to the start of its own help line;
  // "shotscaled" may stand anywhere in the text.
  for (const char *option :
       {"\n  --headless ", "\n  --screenshot FILE ", "\n  --screenshot-all FILE ", "\n  --script FILE ",
        "\n  --log-messages FILE ", "\n  --scale N ", "\n  --help ", "shotscaled"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  EXPECT_FALSE(fs::exists(dir / "never.log")) << "the program ran";
}

// The log option comes before the unknown one, so a host that acted on options while still reading
// them would already have created never.log.
TEST_F(Entry, UnknownOptionIsAnErrorWithStatus2AndRunsNothing) {
  Ran r = RunEntry("", "--log-messages never.log --bogus", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "unknown option '--bogus' (--help lists the options)\n");
  EXPECT_FALSE(fs::exists(dir / "never.log")) << "the program ran";
}

TEST_F(Entry, BadScaleIsAnErrorWithStatus2AndRunsNothing) {
  // In the first two cases the environment holds a valid 2, so the error must come from the
  // option: once with a value out of range, once with no value after it. The last case has no
  // option, and the message names the variable instead.
  struct Case {
    const char *env; // KOLVANE_SCALE
    const char *args;
    const char *err;
  } cases[] = {
      {"2", "--scale 5 --log-messages never.log", "--scale must be a whole number from 1 to 4, not '5'\n"},
      {"2", "--log-messages never.log --scale", "--scale needs N (1 to 4)\n"},
      {"0", "--log-messages never.log", "KOLVANE_SCALE must be a whole number from 1 to 4, not '0'\n"},
  };
  for (const Case &c : cases) {
    Ran r = RunEntry(std::string("KOLVANE_SCALE=") + c.env, c.args, dir);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
    EXPECT_FALSE(fs::exists(dir / "never.log")) << "the program ran: " << c.args;
  }
}

} // namespace
