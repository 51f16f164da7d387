/*
 * Evaluates integer expressions by recursive descent while it parses them, one method for each
 * precedence level, each calling the next tighter one for its operands. The position belongs to
 * the caller and moves as tokens are taken, so parsing stops at the first token that cannot
 * continue the expression. The condition flag opens the levels that resource statements do not
 * have.
 */
#include "expr.h"

namespace rc {
namespace {
// One long operand makes the result long, which later decides the width of numbers in version
// values.
Value Combine(Value a, Value b, int64_t v) { return {v, a.isLong || b.isLong}; }
} // namespace

// Past the end this gives the last token, so that errors still have a location; callers that need
// a real token check the position themselves.
const Token &ExprParser::Peek() const {
  static const Token end;
  return pos_ < t_.size() ? t_[pos_] : (t_.empty() ? end : t_.back());
}

bool ExprParser::Take(const char *punct) {
  if (pos_ < t_.size() && t_[pos_].IsPunct(punct)) {
    ++pos_;
    return true;
  }
  return false;
}

Value ExprParser::Parse() { return cond_ ? Ternary() : BitOr(); }

// Stops in front of `|`, so the caller can look for NOT before each operand.
Value ExprParser::ParseTerm() { return BitXor(); }

// Both branches are parsed whichever one is chosen, since the position must end up behind the
// whole expression. The recursion makes a ? b : c ? d : e group to the right.
Value ExprParser::Ternary() {
  Value c = LogicalOr();
  if (!Take("?")) return c;
  Value a = Ternary();
  if (!Take(":")) throw Error(Peek().where, "':' expected in conditional expression");
  Value b = Ternary();
  return c.v ? a : b;
}

Value ExprParser::LogicalOr() {
  Value a = LogicalAnd();
  while (Take("||")) {
    // The right operand is parsed before the values are combined; skipping it would leave its
    // tokens unread.
    Value b = LogicalAnd();
    a = Combine(a, b, a.v || b.v);
  }
  return a;
}

Value ExprParser::LogicalAnd() {
  Value a = BitOr();
  while (Take("&&")) {
    Value b = BitOr();
    a = Combine(a, b, a.v && b.v);
  }
  return a;
}

Value ExprParser::BitOr() {
  Value a = BitXor();
  while (Take("|")) {
    Value b = BitXor();
    a = Combine(a, b, a.v | b.v);
  }
  return a;
}

Value ExprParser::BitXor() {
  Value a = BitAnd();
  while (Take("^")) {
    Value b = BitAnd();
    a = Combine(a, b, a.v ^ b.v);
  }
  return a;
}

Value ExprParser::BitAnd() {
  Value a = Equality();
  while (Take("&")) {
    Value b = Equality();
    a = Combine(a, b, a.v & b.v);
  }
  return a;
}

Value ExprParser::Equality() {
  Value a = Relational();
  // In a resource statement comparison operators are not consumed and stay for the caller to
  // reject.
  if (!cond_) return a;
  for (;;) {
    if (Take("==")) { Value b = Relational(); a = Combine(a, b, a.v == b.v); }
    else if (Take("!=")) { Value b = Relational(); a = Combine(a, b, a.v != b.v); }
    else return a;
  }
}

Value ExprParser::Relational() {
  Value a = Shift();
  if (!cond_) return a;
  for (;;) {
    if (Take("<=")) { Value b = Shift(); a = Combine(a, b, a.v <= b.v); }
    else if (Take(">=")) { Value b = Shift(); a = Combine(a, b, a.v >= b.v); }
    else if (Take("<")) { Value b = Shift(); a = Combine(a, b, a.v < b.v); }
    else if (Take(">")) { Value b = Shift(); a = Combine(a, b, a.v > b.v); }
    else return a;
  }
}

Value ExprParser::Shift() {
  Value a = Additive();
  for (;;) {
    bool left = Take("<<");
    if (!left && !Take(">>")) return a;
    Value b = Additive();
    // Shifting a 64-bit value by a negative count or by more than 63 is undefined in C++.
    if (b.v < 0 || b.v > 63) throw Error(Peek().where, "shift count out of range");
    // The left shift goes through unsigned so that negative values have a defined result: -1 << 4
    // is -16.
    a = Combine(a, b, left ? int64_t(uint64_t(a.v) << b.v) : a.v >> b.v);
  }
}

// Sums wrap through unsigned arithmetic because signed overflow is undefined.
Value ExprParser::Additive() {
  Value a = Multiplicative();
  for (;;) {
    if (Take("+")) { Value b = Multiplicative(); a = Combine(a, b, int64_t(uint64_t(a.v) + uint64_t(b.v))); }
    else if (Take("-")) { Value b = Multiplicative(); a = Combine(a, b, int64_t(uint64_t(a.v) - uint64_t(b.v))); }
    else return a;
  }
}

Value ExprParser::Multiplicative() {
  Value a = Unary();
  for (;;) {
    bool mul = Take("*");
    bool div = !mul && Take("/");
    bool mod = !mul && !div && Take("%");
    if (!mul && !div && !mod) return a;
    // Taken before the operand is parsed, so a division error points at the divisor.
    Location at = Peek().where;
    Value b = Unary();
    if (mul) {
      a = Combine(a, b, int64_t(uint64_t(a.v) * uint64_t(b.v)));
      continue;
    }
    if (b.v == 0) throw Error(at, "division by zero");
    if (b.v == -1) { // the one quotient that overflows
      a = Combine(a, b, div ? int64_t(0 - uint64_t(a.v)) : 0);
      continue;
    }
    a = Combine(a, b, div ? a.v / b.v : a.v % b.v);
  }
}

Value ExprParser::Unary() {
  if (Take("-")) { Value a = Unary(); a.v = int64_t(0 - uint64_t(a.v)); return a; }
  if (Take("+")) return Unary();
  // The complement is 64 bits wide: ~0 is -1, which a DWORD field then stores as 0xFFFFFFFF.
  if (Take("~")) { Value a = Unary(); a.v = ~a.v; return a; }
  if (cond_ && Take("!")) { Value a = Unary(); a.v = !a.v; return a; }
  return Primary();
}

Value ExprParser::Primary() {
  // Refers to the list element, not to the position, so it stays valid after pos_ moves.
  const Token &tok = Peek();
  if (pos_ >= t_.size()) throw Error(tok.where, "expression expected at end of statement");
  if (Take("(")) {
    // Parentheses start again at the loosest level, so a `|` inside them is accepted even under
    // ParseTerm.
    Value v = cond_ ? Ternary() : BitOr();
    if (!Take(")")) throw Error(Peek().where, "')' expected");
    return v;
  }
  if (tok.kind == Token::Number) {
    ++pos_;
    return {tok.value, tok.isLong};
  }
  if (tok.kind == Token::Identifier) {
    if (cond_) {
      ++pos_;
      return {0, false};
    }
    throw Error(tok.where, "undefined symbol '" + tok.text + "'");
  }
  throw Error(tok.where, "number expected, found '" + (tok.kind == Token::String ? std::string("string") : tok.text) + "'");
}

} // namespace rc
