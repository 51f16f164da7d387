// The platform's own command-line options, taken out before the program sees its command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
  bool help = false; // --help: print Usage() and run nothing
  bool headless = false;
  std::string screenshot;        // --screenshot FILE: the active top-level window
  std::string screenshotAll;     // --screenshot-all FILE: every top-level window over a plain desktop
  std::string script;            // --script FILE
  std::string logMessages;       // --log-messages FILE
  int scale = 0;                 // --scale N: desktop pixels per program pixel (1 to 4); 0 when not given
  std::vector<std::string> rest; // what the program gets (arguments that are not the platform's)
};

// Takes the platform options out of argv[1..]; the other arguments are the program's. An option
// missing its FILE, a --scale that is not 1 to 4, or an unknown option beginning with "--", is an
// error (`error` set, nullopt returned).
std::optional<Options> ParseOptions(int argc, const char *const *argv, std::string &error);

// What --help prints: the platform's options, one a line, for the program named `program`.
std::string Usage(const std::string &program);

// The command line the program sees: the remaining arguments joined by single spaces.
std::string CommandLine(const Options &options);

} // namespace host
