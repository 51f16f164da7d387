/*
 * Runs w32::SplitCommandLine over a table of command lines and compares the resulting argument
 * lists, covering the program name, which has its own quoting rules, and the arguments after it.
 */
#include "w32/process_start.h"

#include <gtest/gtest.h>

TEST(SplitCommandLine, FollowsThePlatformQuotingRules) {
  using Args = std::vector<std::string>;
  // In the program name backslashes are plain text, so "C:\dir\\" keeps both at its end. In later
  // arguments two backslashes before a quote become one, and \" is a literal quote.
  struct Case {
    const char *line;
    Args args;
  } cases[] = {
      {"prog a b", {"prog", "a", "b"}},
      {"  prog\t a  ", {"prog", "a"}},
      {"\"C:\\Program Files\\x.exe\"  http://host/a b", {"C:\\Program Files\\x.exe", "http://host/a", "b"}},
      {"prog \"a b\" c\"d e\"f", {"prog", "a b", "cd ef"}},
      {"prog a\\\\b \\\"q\\\" \"x\\\\\"", {"prog", "a\\\\b", "\"q\"", "x\\"}},
      {"prog \"say \"\"hi\"\"\"", {"prog", "say \"hi\""}},
      {"prog \"\"", {"prog", ""}},
      {"prog \"unclosed arg", {"prog", "unclosed arg"}},
      {"pro\\g\\ x", {"pro\\g\\", "x"}},
      {"\"C:\\dir\\\\\" x", {"C:\\dir\\\\", "x"}},
      {"\"/opt/a\"b c", {"/opt/ab", "c"}},
      {"C:\\\"Program Files\"\\x.exe arg", {"C:\\Program Files\\x.exe", "arg"}},
      {"\"unclosed prog a", {"unclosed prog a"}},
      {"", {}},
  };
  for (const Case &c : cases) EXPECT_EQ(w32::SplitCommandLine(c.line), c.args) << c.line;
}
