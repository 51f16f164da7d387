#include "differences_table.h"

#include <algorithm>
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
  std::string out = "| Kind | Difference | Probe lines |\n|---|---|---|\n";
  for (const Allowance &a : allowances) {
    // The probes in the order they first appear, each with its number of lines.
    std::vector<std::pair<std::string, int>> probes;
    for (const AllowedLine &l : a.lines) {
      auto it = std::find_if(probes.begin(), probes.end(), [&](const auto &p) { return p.first == l.probe; });
      if (it == probes.end())
        probes.push_back({l.probe, 1});
      else
        ++it->second;
    }
    std::string where;
    for (const auto &[probe, n] : probes) where += (where.empty() ? "" : ", ") + probe + " (" + std::to_string(n) + ")";
    out += "| " + a.kind + " | " + Cell(a.reason) + " | " + where + " |\n";
  }
  return out;
}

bool FindTable(const std::string &page, std::string &table) {
  std::istringstream in(page);
  std::string line;
  bool intro = false;
  table.clear();
  while (std::getline(in, line)) {
    if (!intro) {
      intro = line.rfind(kTableIntro, 0) == 0;
      continue;
    }
    if (line.empty() && table.empty()) continue;
    if (line.empty() || line[0] != '|') break;
    table += line + "\n";
  }
  return intro && !table.empty();
}

} // namespace conformance
