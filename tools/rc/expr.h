// Integer expressions of preprocessor conditions and of resource statements.
#pragma once

#include "token.h"

#include <cstdint>

namespace rc {

struct Value {
  int64_t v = 0;
  bool isLong = false; // some operand carried an L suffix
};

// Parses from tokens[pos], advancing pos past the expression. In a condition (`cond` true) names
// left after macro expansion count as 0 and the full C operator set applies; in a resource
// statement a name is an error, and `|` binds loosest.
class ExprParser {
public:
  ExprParser(const TokenList &tokens, size_t &pos, bool cond) : t_(tokens), pos_(pos), cond_(cond) {}
  Value Parse();      // the whole expression
  Value ParseTerm();  // one operand of `|` (for style lists with NOT)

private:
  const Token &Peek() const;
  bool Take(const char *punct);
  Value Ternary();
  Value LogicalOr();
  Value LogicalAnd();
  Value BitOr();
  Value BitXor();
  Value BitAnd();
  Value Equality();
  Value Relational();
  Value Shift();
  Value Additive();
  Value Multiplicative();
  Value Unary();
  Value Primary();

  const TokenList &t_;
  size_t &pos_;
  bool cond_;
};

} // namespace rc
