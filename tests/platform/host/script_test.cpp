/*
 * Checks how the host's command line and its input scripts are turned into data, without opening a
 * window or carrying out a command. The parsers return a result that tests false on failure and
 * put the reason into the caller's error string, so the tests assert success before they look
 * inside. The exact error texts are compared as well, which means that rewording a message in the
 * parser needs a matching change here. Most cases are tables, and the failing input is streamed
 * into the expectation to tell the rows apart.
 */
#include "host/options.h"
#include "host/script.h"

#include <gtest/gtest.h>

namespace {

using host::ScriptCommand;

// The program's own words stand before, between and after the host's options. CommandLine must
// join them in their order with one space and leave out argv[0].
TEST(Options, PlatformOptionsAreTakenOutAndTheRestIsLeft) {
  const char *argv[] = {"prog",  "--headless",     "extra",   "--script",         "s.txt",   "--screenshot",
                        "a.png", "--log-messages", "log.txt", "--screenshot-all", "all.png", "more"};
  std::string error;
  auto o = host::ParseOptions(int(std::size(argv)), argv, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_EQ(o->logMessages, "log.txt");
  EXPECT_EQ(o->screenshotAll, "all.png");
  EXPECT_EQ(host::CommandLine(*o), "extra more");
}

TEST(Options, OptionWithoutItsFileIsAnError) {
  for (const char *name : {"--script", "--screenshot", "--log-messages"}) {
    // The option is the last argument, so there is nothing after it to take as its file.
    const char *argv[] = {"prog", name};
    std::string error;
    EXPECT_FALSE(host::ParseOptions(2, argv, error)) << name;
    EXPECT_EQ(error, std::string(name) + " needs a FILE");
  }
}

TEST(Options, ScaleTakesAWholeNumberFromOneToFour) {
  // A scale of 0 means the option was absent, which stays distinct from the accepted 1 to 4. The
  // argument after --scale is taken as its value even when it looks like an option, so "--scale
  // --headless" is a bad number and not a missing one.
  struct Case {
    std::vector<const char *> args;
    int scale;         // -1: refused
    const char *error; // when refused
  } cases[] = {
      {{"--scale", "2"}, 2, ""},
      {{"--scale", "4", "--headless"}, 4, ""},
      {{"--scale", "1", "--scale", "3"}, 3, ""}, // the last one counts
      {{}, 0, ""},                               // not given
      {{"--scale", "5"}, -1, "--scale must be a whole number from 1 to 4, not '5'"},
      {{"--scale", "0"}, -1, "--scale must be a whole number from 1 to 4, not '0'"},
      {{"--scale", "1.5"}, -1, "--scale must be a whole number from 1 to 4, not '1.5'"},
      {{"--scale", "--headless"}, -1, "--scale must be a whole number from 1 to 4, not '--headless'"},
      {{"--scale"}, -1, "--scale needs N (1 to 4)"},
  };
  for (const Case &c : cases) {
    std::vector<const char *> argv{"prog"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string error;
    auto o = host::ParseOptions(int(argv.size()), argv.data(), error);
    // The empty case has only "prog" and the bare --scale case has no value, so both indexes are
    // checked before use.
    std::string trace = argv.size() > 1 ? std::string(argv[1]) + " " + (argv.size() > 2 ? argv[2] : "") : "";
    if (c.scale < 0) {
      EXPECT_FALSE(o) << trace;
      EXPECT_EQ(error, c.error) << trace;
    } else {
      ASSERT_TRUE(o) << trace << ": " << error;
      EXPECT_EQ(o->scale, c.scale) << trace;
    }
  }
}

TEST(Options, UnknownDoubleDashOptionIsAnErrorAndHelpIsAnOption) {
  // Names are case-sensitive, a value cannot be attached with "=", and a lone "--" is no
  // end-of-options mark but an unknown option.
  for (const char *bad : {"--bogus", "--Headless", "--screenshot=a.png", "--"}) {
    // The bad option stands between two good ones: the error must win although --help follows it.
    const char *argv[] = {"prog", "--headless", bad, "--help"};
    std::string error;
    EXPECT_FALSE(host::ParseOptions(4, argv, error)) << bad;
    EXPECT_EQ(error, std::string("unknown option '") + bad + "' (--help lists the options)");
  }
  const char *argv[] = {"prog", "-x", "--help", "plain"};
  std::string error;
  auto o = host::ParseOptions(4, argv, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->help);
  EXPECT_EQ(host::CommandLine(*o), "-x plain"); // a single dash is the program's
}

// The fifteen lines hold one comment and one blank line, which leaves thirteen commands in script
// order.
TEST(Script, ParsesEveryCommand) {
  std::string error;
  auto s = host::ParseScript("# a comment\n"
                             "move 1002 10 -20\n"
                             "\n"
                             "  down 0 1 2   # trailing comment\n"
                             "up 7 3 4\n"
                             "click 1001 5 6\n"
                             "wheel 1002 -120 30 40\n"
                             "key VK_LEFT\n"
                             "keydown 0x22\n"
                             "keyup 34\n"
                             "syscommand 0xF060\n"
                             "shot out dir/a b.png\n"
                             "shotall all.png\n"
                             "counts live counts.txt\n"
                             "shotscaled big.png\n",
                             "t.script", error);
  ASSERT_TRUE(s) << error;
  // The count has to be an ASSERT because the checks below index up to c[12].
  ASSERT_EQ(s->commands.size(), 13u);
  const auto &c = s->commands;
  EXPECT_EQ(c[0].kind, ScriptCommand::Move);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[0].id, 1002);
  EXPECT_EQ(c[0].x, 10);
  EXPECT_EQ(c[0].y, -20);
  EXPECT_EQ(c[1].kind, ScriptCommand::Down);
  EXPECT_EQ(c[1].line, 4);
  EXPECT_EQ(c[2].kind, ScriptCommand::Up);
  EXPECT_EQ(c[3].kind, ScriptCommand::Click);
  EXPECT_EQ(c[4].kind, ScriptCommand::Wheel);
  // The wheel's delta comes between the id and the position, so these three checks would catch
  // swapped fields.
  EXPECT_EQ(c[4].delta, -120);
  EXPECT_EQ(c[4].x, 30);
  EXPECT_EQ(c[4].y, 40);
  EXPECT_EQ(c[5].kind, ScriptCommand::Key);
  EXPECT_EQ(c[5].vk, 0x25u);
  EXPECT_EQ(c[6].kind, ScriptCommand::KeyDown);
  // Keys may be given in hexadecimal or decimal; 0x22 here and 34 in the next command are the same
  // key.
  EXPECT_EQ(c[6].vk, 0x22u);
  EXPECT_EQ(c[7].kind, ScriptCommand::KeyUp);
  EXPECT_EQ(c[7].vk, 34u);
  EXPECT_EQ(c[8].kind, ScriptCommand::SysCommand);
  EXPECT_EQ(c[8].value, 0xF060u);
  EXPECT_EQ(c[9].kind, ScriptCommand::Shot);
  // A file name runs to the end of the line, so the spaces inside it are kept.
  EXPECT_EQ(c[9].file, "out dir/a b.png");
  EXPECT_EQ(c[10].kind, ScriptCommand::ShotAll);
  EXPECT_EQ(c[11].kind, ScriptCommand::Counts);
  EXPECT_EQ(c[11].file, "live counts.txt");
  EXPECT_EQ(c[12].kind, ScriptCommand::ShotScaled);
  EXPECT_EQ(c[12].file, "big.png");
}

// Besides unknown commands and wrong argument counts, the table holds numbers that are malformed
// or out of range. 40000 is above 32767, the most a signed 16-bit mouse coordinate can hold. For
// keys, 0 and 255 are both refused. A comment is cut off before the arguments are read, so "shot
// # only a comment" has no file.
TEST(Script, BadLineNamesFileAndLine) {
  struct Case {
    const char *line;
    const char *message;
  } cases[] = {
      {"jump 1 2 3", "unknown command 'jump'"},
      {"move 1 2", "expected 'move ID X Y'"},
      {"click 1 2 3 4", "expected 'click ID X Y'"},
      {"move x 2 3", "bad id 'x'"},
      {"move -1 2 3", "bad id '-1'"},
      {"down 1 2.5 3", "bad x '2.5'"},
      {"up 1 2 40000", "bad y '40000'"},
      {"move 1 +2 3", "bad x '+2'"},
      {"wheel 1 120 3", "expected 'wheel ID DELTA X Y'"},
      {"wheel 1 99999 3 4", "bad delta '99999'"},
      {"key VK_NOPE", "unknown key 'VK_NOPE'"},
      {"key 0", "unknown key '0'"},
      {"key 255", "unknown key '255'"},
      {"keydown", "expected 'keydown NAME'"},
      {"syscommand", "expected 'syscommand N'"},
      {"syscommand 0xZZ", "bad syscommand '0xZZ'"},
      {"shot", "expected 'shot FILE'"},
      {"shot   # only a comment", "expected 'shot FILE'"},
      {"shotscaled", "expected 'shotscaled FILE'"},
  };
  for (const Case &c : cases) {
    std::string error;
    // The bad line is placed third, after a good line and a blank one, so the message must say 3.
    // The good lines around it do not rescue the script: one error refuses all of it.
    auto s = host::ParseScript(std::string("move 0 1 1\n\n") + c.line + "\nmove 0 1 1\n", "dir/t.script", error);
    EXPECT_FALSE(s) << c.line;
    EXPECT_EQ(error, std::string("dir/t.script:3: ") + c.message) << c.line;
  }
}

// No line has been read at this point, so the message carries the path without a line number.
TEST(Script, UnreadableFileIsAnError) {
  std::string error;
  EXPECT_FALSE(host::LoadScript("/nonexistent/dir/x.script", error));
  EXPECT_EQ(error, "/nonexistent/dir/x.script: cannot read the script");
}

// The carriage return must go before the key name is looked up, or "VK_SPACE\r" would be an
// unknown key.
TEST(Script, WindowsLineEndingsAndEmptyScript) {
  std::string error;
  auto s = host::ParseScript("key VK_SPACE\r\n\r\nkey VK_RETURN\r\n", "t", error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->commands.size(), 2u);
  EXPECT_EQ(s->commands[1].vk, 0x0Du);
  // Lines made up of vertical tabs, form feeds, spaces or tabs count as blank.
  auto blanks = host::ParseScript("\v\n \f \t\nkey VK_SPACE\n", "t", error);
  ASSERT_TRUE(blanks) << error;
  EXPECT_EQ(blanks->commands.size(), 1u);
  // An empty text is a valid script with no commands, not a failure.
  auto empty = host::ParseScript("", "t", error);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->commands.empty());
}

TEST(KeyNames, NamesAndNumbersRoundTrip) {
  struct Case {
    const char *name;
    unsigned vk;
  } cases[] = {{"VK_LEFT", 0x25}, {"VK_PRIOR", 0x21}, {"VK_NEXT", 0x22}, {"VK_ESCAPE", 0x1B},
               {"VK_F10", 0x79},  {"VK_SPACE", 0x20}, {"65", 65},        {"0x41", 0x41}};
  for (const Case &c : cases) {
    EXPECT_EQ(host::ParseKeyName(c.name), c.vk) << c.name;
  }
  // The way back is narrower than the way in: 0x41 is accepted as a number but has no name, so
  // KeyName returns null and callers must check for it.
  EXPECT_STREQ(host::KeyName(0x25), "VK_LEFT");
  EXPECT_EQ(host::KeyName(0x41), nullptr);
  EXPECT_FALSE(host::ParseKeyName("vk_left")); // the names are the platform's, exactly
  EXPECT_FALSE(host::ParseKeyName(""));
}

} // namespace
