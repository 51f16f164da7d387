/*
 * Turns one command line into an argument list in two stages over the same index: the program name
 * first, then the arguments, where backslashes and doubled quotes act as escapes. A blank line
 * gives an empty list, while a quoted empty argument is kept.
 */
#include "w32/process_start.h"

namespace w32 {

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> args;
  size_t i = 0, n = line.size();
  auto blank = [&](size_t k) { return k < n && (line[k] == ' ' || line[k] == '\t'); };
  while (blank(i)) ++i;
  if (i == n) return args;

  // The program name knows no escapes: its quotes only group, wherever they stand.
  std::string program;
  for (bool quoted = false; i < n && (quoted || !blank(i)); ++i) {
    if (line[i] == '"')
      quoted = !quoted;
    else
      program += line[i];
  }
  args.push_back(program);

  for (;;) {
    while (blank(i)) ++i;
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || !blank(i))) {
      if (line[i] == '\\') {
        size_t slashes = 0;
        while (i < n && line[i] == '\\') ++slashes, ++i;
        if (i < n && line[i] == '"') {
          // Three backslashes and a quote give one backslash and a literal quote; with two, the
          // quote is left for the next pass to toggle quoting.
          arg.append(slashes / 2, '\\');
          if (slashes % 2) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(slashes, '\\');
        }
      } else if (line[i] == '"') {
        if (quoted && i + 1 < n && line[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += line[i++];
      }
    }
    args.push_back(arg);
  }
  return args;
}

} // namespace w32
