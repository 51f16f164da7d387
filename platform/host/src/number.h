// Whole numbers in script lines: decimal with an optional minus sign, or 0x hexadecimal.
#pragma once

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

namespace host {

inline std::optional<long long> ParseNumber(const std::string &s, long long min, long long max) {
  if (s.empty()) return std::nullopt;
  bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  const char *p = s.c_str();
  // strtoll would skip blanks and take a '+'; neither belongs in a script number.
  if (!hex && !(s[0] == '-' || (s[0] >= '0' && s[0] <= '9'))) return std::nullopt;
  if (hex && !std::isxdigit(static_cast<unsigned char>(s[2]))) return std::nullopt;
  char *end = nullptr;
  errno = 0;
  long long v = std::strtoll(hex ? p + 2 : p, &end, hex ? 16 : 10);
  if (errno != 0 || end == p || *end != '\0' || v < min || v > max) return std::nullopt;
  return v;
}

} // namespace host
