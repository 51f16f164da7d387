/*
 * Splits the command line between the platform and the program it hosts. ParseOptions reads the
 * arguments from left to right, keeps what the platform knows in an Options and collects the
 * others in rest, in their order. The first mistake ends the parse with a message and no options.
 * CommandLine later joins rest into the one string that the program's entry point receives.
 */
#include "host/options.h"
#include "scale.h"

#include <cstring>

namespace host {

// The error text is written only when the result is empty. argv[0], the program's name, is skipped
// and so never reaches rest.
std::optional<Options> ParseOptions(int argc, const char *const *argv, std::string &error) {
  Options o;
  struct FileOption {
    const char *name;
    // A pointer to a member, so that one piece of code below can store the value of whichever
    // option matched.
    std::string Options::*field;
  };
  static const FileOption kFileOptions[] = {
      {"--screenshot", &Options::screenshot},
      {"--screenshot-all", &Options::screenshotAll},
      {"--script", &Options::script},
      {"--log-messages", &Options::logMessages},
  };
  for (int i = 1; i < argc; ++i) {
    const char *arg = argv[i];
    if (std::strcmp(arg, "--headless") == 0) {
      o.headless = true;
      continue;
    }
    if (std::strcmp(arg, "--help") == 0) {
      o.help = true;
      continue;
    }
    if (std::strcmp(arg, "--scale") == 0) {
      if (i + 1 >= argc) {
        error = "--scale needs N (1 to 4)";
        return std::nullopt;
      }
      // The increment consumes the value, so the loop does not see it again as an argument;
      // argv[i] in the error below is then that value.
      auto scale = ParseScale(argv[++i]);
      if (!scale) {
        error = ScaleError("--scale", argv[i]);
        return std::nullopt;
      }
      o.scale = *scale;
      continue;
    }
    const FileOption *match = nullptr;
    for (const FileOption &f : kFileOptions)
      if (std::strcmp(arg, f.name) == 0) match = &f;
    // Only a leading "--" is claimed for the platform: "-x", "/x" or a plain word goes on to the
    // program.
    if (!match && std::strncmp(arg, "--", 2) == 0) {
      error = std::string("unknown option '") + arg + "' (--help lists the options)";
      return std::nullopt;
    }
    if (!match) {
      o.rest.emplace_back(arg);
      continue;
    }
    // An empty name is refused because an empty field means "not asked for" to the code that reads
    // the options.
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
      error = std::string(match->name) + " needs a FILE";
      return std::nullopt;
    }
    // A repeated option overwrites the earlier one, so the last FILE counts.
    o.*(match->field) = argv[++i];
  }
  return o;
}

std::string Usage(const std::string &program) {
  return "usage: " + program +
         " [OPTION]...\n"
         "The platform's options (any other argument is the program's own):\n"
         "  --headless             run without a display (so does KOLVANE_HEADLESS=1, or no display at all);\n"
         "                         the program is closed once the script and the screenshots are done\n"
         "  --screenshot FILE      a PNG of the active window as it first shows, or after the script\n"
         "  --screenshot-all FILE  a PNG of every window over a plain desktop, taken as --screenshot\n"
         "  --script FILE          input to replay, one command a line (move, down, up, click, wheel,\n"
         "                         key, keydown, keyup, syscommand, shot, shotscaled, shotall, counts)\n"
         "  --log-messages FILE    every message sent or posted, one line each, written out whenever\n"
         "                         the program waits for input\n"
         "  --scale N              show every window N times as large, its pixels kept crisp (1 to 4;\n"
         "                         so does KOLVANE_SCALE=N); by default the screen's density chooses:\n"
         "                         2 from about 192 dpi, 3 from about 288, 4 from about 384. Pictures\n"
         "                         and the log are of the program itself; the script command\n"
         "                         'shotscaled FILE' pictures the active window as the screen shows it\n"
         "  --help                 this text\n";
}

// The program's own name is not included, as WinMain expects of its command line; without
// arguments the result is empty.
std::string CommandLine(const Options &options) {
  std::string line;
  for (const std::string &a : options.rest) {
    if (!line.empty()) line += ' ';
    line += a;
  }
  return line;
}

} // namespace host
