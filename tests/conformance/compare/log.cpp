/*
 * Reads logs into keyed lines and lists where two of them differ. Lines are aligned by key through
 * a longest common subsequence, so an extra or lost line does not shift the rest. Values are
 * compared only between aligned lines.
 */
#include "log.h"

#include <sstream>

namespace conformance {

std::vector<LogLine> ParseLog(const std::string &text) {
  std::vector<LogLine> lines;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    LogLine l{number, line, line, ""};
    // The first separator splits: "a = b = c" gives key "a" and value "b = c". Without one the
    // whole line is the key.
    size_t eq = line.find(" = ");
    if (eq != std::string::npos) {
      l.key = line.substr(0, eq);
      l.value = line.substr(eq + 3);
    }
    lines.push_back(std::move(l));
  }
  return lines;
}

std::vector<Difference> Compare(const std::vector<LogLine> &record, const std::vector<LogLine> &actual) {
  const size_t n = record.size(), m = actual.size();
  // lcs[i][j]: length of the common subsequence of the keys of record[i..] and actual[j..].
  std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      lcs[i][j] = record[i].key == actual[j].key ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);

  std::vector<Difference> out;
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && record[i].key == actual[j].key) {
      if (record[i].value != actual[j].value) out.push_back({record[i].key, record[i], actual[j]});
      ++i, ++j;
    } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
      // On a tie the record's line goes first: keys A, B against B, A give A from the record
      // alone, B matched, then A from the actual log alone.
      out.push_back({record[i].key, record[i], std::nullopt});
      ++i;
    } else {
      out.push_back({actual[j].key, std::nullopt, actual[j]});
      ++j;
    }
  }
  return out;
}

} // namespace conformance
