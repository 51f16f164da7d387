// A probe's log as lines with keys, and the lines in which two logs differ.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace conformance {

struct LogLine {
  int number = 0;    // 1-based line number in its log
  std::string text;  // the whole line
  std::string key;   // the text before " = ", or the whole line when it has none
  std::string value; // the text after " = ", empty when there is none
};

std::vector<LogLine> ParseLog(const std::string &text);

// A line of one log with no equal in the other, or a key whose values differ.
struct Difference {
  std::string key;
  std::optional<LogLine> record; // Wine's line
  std::optional<LogLine> actual; // the stand-in's line
};

// Lines are paired by key in order (longest common subsequence of the keys), so that a message
// missing on one side shows as that one line, not as every line after it.
std::vector<Difference> Compare(const std::vector<LogLine> &record, const std::vector<LogLine> &actual);

} // namespace conformance
