// Errors of the resource compiler: each one names the file and line it comes from, and stops
// the compilation.
#pragma once

#include <stdexcept>
#include <string>

namespace rc {

struct Location {
  std::string file;
  int line = 0;
};

class Error : public std::runtime_error {
public:
  Error(const Location &where, const std::string &message)
      : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message), where_(where) {}
  const Location &where() const { return where_; }

private:
  Location where_;
};

} // namespace rc
