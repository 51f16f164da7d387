/*
 * Writes the allowances as a Markdown table and cuts such a table out of a page's text, both with
 * a newline after each row, so that the two strings can be compared directly.
 */
#include "readme_table.h"

#include <sstream>

namespace conformance {

namespace {

// A table cell: pipes escaped, so that a key such as "flags=NOSIZE|NOMOVE" stays in its cell.
std::string Cell(const std::string &s) {
  std::string out;
  for (char c : s) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

} // namespace

std::string MakeTable(const std::vector<Allowance> &allowances) {
  std::string out = "| Probe: line | Kind | Why |\n|---|---|---|\n";
  for (const Allowance &a : allowances) {
    std::string lines;
    for (const AllowedLine &l : a.lines) lines += (lines.empty() ? "" : "<br>") + l.probe + ": `" + Cell(l.key) + "`";
    out += "| " + lines + " | " + a.kind + " | " + Cell(a.reason) + " |\n";
  }
  return out;
}

bool FindTable(const std::string &readme, std::string &table) {
  std::istringstream in(readme);
  std::string line;
  bool intro = false;
  table.clear();
  while (std::getline(in, line)) {
    if (!intro) {
      intro = line.rfind(kTableIntro, 0) == 0;
      continue;
    }
    // Blank lines between the intro and the table are skipped; once a row is held, a blank line or
    // one without a leading pipe ends the table.
    if (line.empty() && table.empty()) continue;
    if (line.empty() || line[0] != '|') break;
    table += line + "\n";
  }
  return intro && !table.empty();
}

} // namespace conformance
