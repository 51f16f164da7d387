#include "host/options.h"

#include <cstring>

namespace host {

std::optional<Options> ParseOptions(int argc, const char *const *argv, std::string &error) {
  Options o;
  struct FileOption {
    const char *name;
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
    const FileOption *match = nullptr;
    for (const FileOption &f : kFileOptions)
      if (std::strcmp(arg, f.name) == 0) match = &f;
    if (!match) {
      o.rest.emplace_back(arg);
      continue;
    }
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
      error = std::string(match->name) + " needs a FILE";
      return std::nullopt;
    }
    o.*(match->field) = argv[++i];
  }
  return o;
}

std::string CommandLine(const Options &options) {
  std::string line;
  for (const std::string &a : options.rest) {
    if (!line.empty()) line += ' ';
    line += a;
  }
  return line;
}

} // namespace host
