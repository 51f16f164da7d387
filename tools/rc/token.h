// Tokens of resource scripts after preprocessing.
#pragma once

#include "diagnostics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct Token {
  enum Kind { Identifier, Number, String, Punct, End } kind = End;
  std::string text;        // identifier or punctuator spelling; for numbers the spelling
  int64_t value = 0;       // numbers
  bool isLong = false;     // number written with an L suffix (DWORD in binary version values)
  std::u16string wide;     // strings, already converted from the source code page
  Location where;

  bool Is(Kind k, const char *t) const { return kind == k && text == t; }
  bool IsPunct(const char *t) const { return Is(Punct, t); }
};

using TokenList = std::vector<Token>;

} // namespace rc
