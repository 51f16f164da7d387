// The allowance file: the differing lines a probe may show, each with its kind and reason.
//
//   # comment
//   PROBE | LINE KEY           one or more lines, each naming one allowed line
//     KIND: REASON             indented; KIND is documented or environment
//     MORE REASON              further indented lines continue the reason
//
// Entries are separated by blank lines.
#pragma once

#include <string>
#include <vector>

namespace conformance {

struct AllowedLine {
  std::string probe;
  std::string key;
  int number = 0; // line in the allowance file
};

struct Allowance {
  std::vector<AllowedLine> lines;
  std::string kind;
  std::string reason;
};

// Reads the file; on a malformed entry returns false with "FILE:LINE: what" in `error`.
bool ParseAllowances(const std::string &text, const std::string &path, std::vector<Allowance> &out, std::string &error);

} // namespace conformance
