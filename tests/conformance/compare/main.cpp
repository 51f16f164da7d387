// Compares a conformance probe's log on the stand-in with its record made under Wine.
//
//   kolvane-conformance-compare probe NAME EXE RECORDS ALLOWANCES
//       runs EXE, compares its log with RECORDS/NAME.log; fails on a differing line that no
//       allowance names, and on an allowance of NAME that names no differing line (stale).
//   kolvane-conformance-compare check RECORDS ALLOWANCES PAGE
//       fails when an allowance names a probe without a record, or the page's table of the
//       differences is not the one the allowances make (it prints the right one).
//   kolvane-conformance-compare table ALLOWANCES
//       prints that table.
#include "allowances.h"
#include "log.h"
#include "differences_table.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace {

using namespace conformance;

// False only when the file cannot be opened, and `out` is then left as it was. An empty file gives
// an empty text and counts as success.
bool ReadFile(const std::string &path, std::string &out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Prints the reason for a failure itself, so that its callers need only return 1.
bool LoadAllowances(const std::string &path, std::vector<Allowance> &out) {
  std::string text, error;
  if (!ReadFile(path, text)) {
    std::cerr << path << ": cannot be read\n";
    return false;
  }
  if (!ParseAllowances(text, path, out, error)) {
    std::cerr << error << "\n";
    return false;
  }
  return true;
}

// Runs the probe and takes its standard output; false when it cannot start or does not end well.
bool RunProbe(const std::string &exe, std::string &out) {
  // popen passes the string to a shell; the quotes keep a path with spaces together as one word.
  FILE *p = popen(("'" + exe + "'").c_str(), "r");
  if (p == nullptr) {
    std::cerr << exe << ": cannot be started\n";
    return false;
  }
  // Chunks are appended by the count fread gives, since nothing ends them with a NUL. Reading goes
  // on to the end of the output, so the log is whole before pclose closes the pipe.
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // pclose gives a wait status, not an exit code: WEXITSTATUS means something only when WIFEXITED
  // holds, and otherwise the signal is shown. A probe that ends with a non-zero status fails here,
  // and its log is not compared, however complete it is.
  int status = pclose(p);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << exe << ": ended with "
              << (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                    : "signal " + std::to_string(WTERMSIG(status)))
              << "; its log so far:\n"
              << out;
    return false;
  }
  return true;
}

std::string Side(const std::optional<LogLine> &l) {
  if (!l) return "(no such line)";
  return "line " + std::to_string(l->number) + (l->value.empty() ? ": present" : ": " + l->value);
}

void Show(const Difference &d) {
  std::cout << "  " << d.key << "\n      Wine:     " << Side(d.record) << "\n      stand-in: " << Side(d.actual)
            << "\n";
}

int ProbeMode(const std::string &name, const std::string &exe, const std::string &records,
              const std::string &allowancesPath) {
  std::vector<Allowance> allowances;
  if (!LoadAllowances(allowancesPath, allowances)) return 1;
  std::string recordText, actualText;
  const std::string recordPath = records + "/" + name + ".log";
  if (!ReadFile(recordPath, recordText)) {
    std::cerr << recordPath << ": no record; make it under Wine with scripts/record-conformance " << name << "\n";
    return 1;
  }
  if (!RunProbe(exe, actualText)) return 1;

  std::vector<Difference> diffs = Compare(ParseLog(recordText), ParseLog(actualText));
  // These point into `allowances`, which must not change from here on; the same addresses tell one
  // allowance from another in `used`.
  std::vector<const AllowedLine *> mine;
  for (const Allowance &a : allowances)
    for (const AllowedLine &l : a.lines)
      if (l.probe == name) mine.push_back(&l);

  std::vector<const Difference *> unallowed;
  std::set<const AllowedLine *> used;
  // An allowance covers a key, not its values: one line allows every difference with that key.
  // When two allowances of the probe share a key, the later one is taken and the earlier stays
  // unused, so it ends up among the stale ones.
  for (const Difference &d : diffs) {
    const AllowedLine *match = nullptr;
    for (const AllowedLine *l : mine)
      if (l->key == d.key) match = l;
    if (match != nullptr)
      used.insert(match);
    else
      unallowed.push_back(&d);
  }
  std::vector<const AllowedLine *> stale;
  for (const AllowedLine *l : mine)
    if (!used.count(l)) stale.push_back(l);

  std::cout << name << ": " << diffs.size() << " differing lines, " << diffs.size() - unallowed.size()
            << " of them allowed\n";
  if (!unallowed.empty()) {
    std::cout << name << ": " << unallowed.size() << " lines differ from the record (" << recordPath
              << ") without an allowance:\n";
    for (const Difference *d : unallowed) Show(*d);
  }
  if (!stale.empty()) {
    std::cout << name << ": " << stale.size() << " allowances name no differing line any more:\n";
    for (const AllowedLine *l : stale)
      std::cout << "  " << allowancesPath << ":" << l->number << ": " << l->probe << " | " << l->key << "\n";
  }
  return unallowed.empty() && stale.empty() ? 0 : 1;
}

// Goes on after a bad allowance, so that one run reports them all; only unreadable allowances or a
// page without a table end it early.
int CheckMode(const std::string &records, const std::string &allowancesPath, const std::string &pagePath) {
  std::vector<Allowance> allowances;
  if (!LoadAllowances(allowancesPath, allowances)) return 1;
  int status = 0;
  std::set<std::string> seen;
  for (const Allowance &a : allowances)
    for (const AllowedLine &l : a.lines) {
      if (!std::filesystem::exists(records + "/" + l.probe + ".log")) {
        std::cout << allowancesPath << ":" << l.number << ": no record of a probe '" << l.probe << "'\n";
        status = 1;
      }
      // insert gives false in `second` when the pair is already there. The set spans all
      // allowances, so a repeat is found even under another reason.
      if (!seen.insert(l.probe + " | " + l.key).second) {
        std::cout << allowancesPath << ":" << l.number << ": the line is allowed twice\n";
        status = 1;
      }
    }
  std::string page, table;
  if (!ReadFile(pagePath, page) || !FindTable(page, table)) {
    std::cout << pagePath << ": no table after a line starting \"" << kTableIntro << "\"\n";
    return 1;
  }
  const std::string expected = MakeTable(allowances);
  if (table != expected) {
    std::cout << pagePath << ": the table of differences does not match " << allowancesPath << "; it should read:\n\n"
              << expected;
    status = 1;
  }
  return status;
}

} // namespace

int main(int argc, char **argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 5 && a[0] == "probe") return ProbeMode(a[1], a[2], a[3], a[4]);
  if (a.size() == 4 && a[0] == "check") return CheckMode(a[1], a[2], a[3]);
  // Prints exactly the text CheckMode compares the page's table with.
  if (a.size() == 2 && a[0] == "table") {
    std::vector<Allowance> allowances;
    if (!LoadAllowances(a[1], allowances)) return 1;
    std::cout << MakeTable(allowances);
    return 0;
  }
  std::cerr << "usage: kolvane-conformance-compare probe NAME EXE RECORDS ALLOWANCES\n"
               "       kolvane-conformance-compare check RECORDS ALLOWANCES PAGE\n"
               "       kolvane-conformance-compare table ALLOWANCES\n";
  // 2 sets a wrong call apart from the 1 of a failed run.
  return 2;
}
