// Splits one logical line of a script into tokens.
#pragma once

#include "token.h"

namespace rc {

// Appends the tokens of `line`; strings are converted from code page `codePage`.
void LexLine(const std::string &line, const Location &where, int codePage, TokenList &out);

} // namespace rc
