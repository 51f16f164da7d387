/*
 * Turns script text into a list of commands, one per line, and gives up at the first bad line.
 * LoadScript reads the whole file and passes it to ParseScript, which drops comments and empty
 * lines and gives each other line a fresh LineParser and ScriptCommand. ParseLine chooses the kind
 * from the first word and checks the arguments. Its error text goes back to ParseScript, which
 * puts the path and line number in front.
 */
#include "host/script.h"
#include "number.h"

#include <fstream>
#include <sstream>

namespace host {
namespace {

// Pointer coordinates and wheel deltas travel as signed 16-bit halves of an LPARAM or WPARAM.
constexpr long long kShortMin = -32768, kShortMax = 32767;

// The state of one line: words[0] is the command, so argument i is words[i].
struct LineParser {
  std::vector<std::string> words;
  std::string rest; // the text after the command word, trimmed (file names may hold blanks)
  std::string error;

  bool Count(size_t n, const char *usage) {
    // n leaves out the command word: "move 1 20 30" has four words and passes Count(3).
    if (words.size() == n + 1) return true;
    error = std::string("expected '") + usage + "'";
    return false;
  }
  bool Number(size_t i, const char *what, long long min, long long max, int &out) {
    // Call only after Count has succeeded, since words[i] is not checked here. The range must fit
    // an int, because the result is narrowed to one.
    auto v = ParseNumber(words[i], min, max);
    if (!v) {
      error = std::string("bad ") + what + " '" + words[i] + "'";
      return false;
    }
    out = int(*v);
    return true;
  }
};

// The same blanks the word splitter skips, so a line of blanks alone is an empty line.
std::string Trim(const std::string &s) {
  // getline leaves the '\r' of a CRLF line end, and it goes here.
  size_t b = s.find_first_not_of(" \t\r\v\f");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\v\f");
  return s.substr(b, e - b + 1);
}

struct NamedKind {
  const char *name;
  ScriptCommand::Kind kind;
};

// Parses one non-empty line into `c`; false with p.error set on a bad line.
bool ParseLine(const std::string &text, ScriptCommand &c, LineParser &p) {
  std::istringstream in(text);
  for (std::string w; in >> w;) p.words.push_back(w);
  // Needs at least one word, which the caller ensures by skipping blank lines.
  const std::string &cmd = p.words[0];
  // Only blanks can precede the command, so find lands on the command itself: "shot my file.bmp"
  // leaves "my file.bmp".
  p.rest = Trim(text.substr(text.find(cmd) + cmd.size()));

  static const NamedKind kPointer[] = {{"move", ScriptCommand::Move},
                                       {"down", ScriptCommand::Down},
                                       {"up", ScriptCommand::Up},
                                       {"click", ScriptCommand::Click}};
  for (const NamedKind &k : kPointer) {
    if (cmd != k.name) continue;
    c.kind = k.kind;
    std::string usage = cmd + " ID X Y";
    // The && chain checks the count before any word is read and stops at the leftmost bad
    // argument, whose error is kept.
    return p.Count(3, usage.c_str()) && p.Number(1, "id", 0, 0xFFFF, c.id) &&
           p.Number(2, "x", kShortMin, kShortMax, c.x) && p.Number(3, "y", kShortMin, kShortMax, c.y);
  }
  if (cmd == "wheel") {
    c.kind = ScriptCommand::Wheel;
    return p.Count(4, "wheel ID DELTA X Y") && p.Number(1, "id", 0, 0xFFFF, c.id) &&
           p.Number(2, "delta", kShortMin, kShortMax, c.delta) && p.Number(3, "x", kShortMin, kShortMax, c.x) &&
           p.Number(4, "y", kShortMin, kShortMax, c.y);
  }
  static const NamedKind kKeyCmds[] = {
      {"key", ScriptCommand::Key}, {"keydown", ScriptCommand::KeyDown}, {"keyup", ScriptCommand::KeyUp}};
  for (const NamedKind &k : kKeyCmds) {
    if (cmd != k.name) continue;
    c.kind = k.kind;
    std::string usage = cmd + " NAME";
    if (!p.Count(1, usage.c_str())) return false;
    auto vk = ParseKeyName(p.words[1]);
    if (!vk) {
      p.error = "unknown key '" + p.words[1] + "'";
      return false;
    }
    c.vk = *vk;
    return true;
  }
  if (cmd == "syscommand") {
    c.kind = ScriptCommand::SysCommand;
    if (!p.Count(1, "syscommand N")) return false;
    // Not done through Number, whose int result cannot hold the upper half of this range.
    auto v = ParseNumber(p.words[1], 0, 0xFFFFFFFFLL);
    if (!v) {
      p.error = "bad syscommand '" + p.words[1] + "'";
      return false;
    }
    c.value = static_cast<unsigned long>(*v);
    return true;
  }
  static const NamedKind kFileCmds[] = {{"shot", ScriptCommand::Shot},
                                        {"shotscaled", ScriptCommand::ShotScaled},
                                        {"shotall", ScriptCommand::ShotAll},
                                        {"counts", ScriptCommand::Counts}};
  for (const NamedKind &k : kFileCmds) {
    if (cmd != k.name) continue;
    c.kind = k.kind;
    // Count would refuse a file name with blanks, so only an empty rest is an error.
    if (p.rest.empty()) {
      p.error = "expected '" + cmd + " FILE'";
      return false;
    }
    c.file = p.rest;
    return true;
  }
  p.error = "unknown command '" + cmd + "'";
  return false;
}

} // namespace

std::optional<Script> ParseScript(const std::string &text, const std::string &path, std::string &error) {
  Script script;
  script.path = path;
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before any line is skipped, so errors give the line's place in the file.
    ++lineNo;
    // A '#' starts a comment anywhere, even inside a file name: "shot a#1" reads as "shot a".
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (Trim(line).empty()) continue;
    ScriptCommand c;
    c.line = lineNo;
    LineParser p;
    if (!ParseLine(line, c, p)) {
      error = path + ":" + std::to_string(lineNo) + ": " + p.error;
      return std::nullopt;
    }
    script.commands.push_back(std::move(c));
  }
  return script;
}

std::optional<Script> LoadScript(const std::string &path, std::string &error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read the script";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file leaves text empty, which parses as a script without commands.
  text << in.rdbuf();
  return ParseScript(text.str(), path, error);
}

} // namespace host
