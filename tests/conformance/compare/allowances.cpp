/*
 * Turns the text of an allowance file into entries in one pass over its lines, with a single entry
 * held open. Unindented lines add to its allowed lines, indented ones to its kind and reason, and
 * a blank line or the end of the text closes it into the result. The first malformed line stops
 * the parse, and entries closed before it stay in the output.
 */
#include "allowances.h"

#include <sstream>

namespace conformance {

namespace {

std::string Trim(const std::string &s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

} // namespace

bool ParseAllowances(const std::string &text, const std::string &path, std::vector<Allowance> &out,
                     std::string &error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  Allowance current;
  int entryStart = 0;
  auto fail = [&](int at, const std::string &what) {
    error = path + ":" + std::to_string(at) + ": " + what;
    return false;
  };
  auto finish = [&]() {
    if (current.lines.empty()) return true;
    if (current.kind.empty()) return fail(entryStart, "an allowance without its kind and reason");
    out.push_back(std::move(current));
    current = Allowance();
    return true;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty()) {
      if (!finish()) return false;
      continue;
    }
    if (line[0] == '#') continue;
    if (line[0] != ' ' && line[0] != '\t') {
      // A line at the margin after a reason starts a new entry even without a blank line between;
      // before the reason it joins the open one.
      if (!current.kind.empty() && !finish()) return false;
      // Only the first separator splits, so the key may itself hold pipes.
      size_t bar = line.find(" | ");
      if (bar == std::string::npos) return fail(number, "expected 'PROBE | LINE KEY'");
      std::string probe = Trim(line.substr(0, bar)), key = Trim(line.substr(bar + 3));
      if (probe.empty() || key.empty()) return fail(number, "an empty probe name or line key");
      if (current.lines.empty()) entryStart = number;
      current.lines.push_back({probe, key, number});
      continue;
    }
    if (current.lines.empty()) return fail(number, "a reason without the lines it allows");
    std::string body = Trim(line);
    if (current.kind.empty()) {
      size_t colon = body.find(':');
      std::string kind = colon == std::string::npos ? "" : body.substr(0, colon);
      if (kind != "documented" && kind != "environment")
        return fail(number, "the kind must be documented or environment, not '" + kind + "'");
      current.kind = kind;
      // Without a colon the kind stayed empty and was rejected above, so colon + 1 is a real
      // offset here.
      current.reason = Trim(body.substr(colon + 1));
    } else {
      current.reason += " " + body;
    }
    if (current.reason.empty()) return fail(number, "an allowance without its reason");
  }
  return finish();
}

} // namespace conformance
