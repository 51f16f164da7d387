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

struct Ran {
  int status = -1;
  std::string out, err;
};

std::string Slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the small proof program, which starts through the host's entry, with `args`.
Ran RunEntry(const std::string &args, const fs::path &dir) {
  fs::create_directories(dir);
  std::string cmd = "cd '" + dir.string() + "' && KOLVANE_HEADLESS=1 '" KOLVANE_PROOF "' " + args +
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
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Entry, HelpListsTheHostsOptionsAndRunsNothing) {
  Ran r = RunEntry("--help --log-messages never.log", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind(std::string("usage: ") + KOLVANE_PROOF + " [OPTION]...\n", 0), 0u) << r.out;
  for (const char *option : {"\n  --headless ", "\n  --screenshot FILE ", "\n  --screenshot-all FILE ",
                             "\n  --script FILE ", "\n  --log-messages FILE ", "\n  --help "})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  EXPECT_FALSE(fs::exists(dir / "never.log")) << "the program ran";
}

TEST_F(Entry, UnknownOptionIsAnErrorWithStatus2AndRunsNothing) {
  Ran r = RunEntry("--log-messages never.log --bogus", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "unknown option '--bogus' (--help lists the options)\n");
  EXPECT_FALSE(fs::exists(dir / "never.log")) << "the program ran";
}

} // namespace
