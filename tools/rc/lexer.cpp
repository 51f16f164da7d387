/*
 * Cuts one logical line into identifiers, numbers, strings and punctuation, each stamped with the
 * line's location. The first character of a token chooses the branch, and each branch leaves the
 * index just behind what it consumed. String contents are decoded to UTF-16 here, so later stages
 * do not deal with the code page of the source. Malformed input throws and ends the line at once.
 */
#include "lexer.h"

#include "codepage.h"

#include <cctype>
#include <cstring>

namespace rc {
namespace {

// The cast matters: the ctype functions are undefined for negative char values, which bytes from
// 0x80 up can be.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Returns -1 for anything that is not a hex digit, which the loops below use as their stop.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A string literal starting at the opening quote line[i]; "" stands for one quote, and escapes
// follow C. In narrow strings \x takes at most two hex digits, so "\xFCber" is "\xFC" "ber".
size_t LexString(const std::string &line, size_t i, bool wide, const Location &where, int codePage, Token &tok) {
  std::string pending; // source bytes not yet converted
  std::u16string &out = tok.wide;
  // Source bytes are gathered and converted together, because a UTF-8 character split between two
  // conversions would not be recognised.
  auto flush = [&] {
    AppendFromCodePage(out, pending, codePage);
    pending.clear();
  };
  // In a wide string an escape is a finished UTF-16 unit, so the bytes before it are flushed first
  // to keep the order. In a narrow string it is a byte of the code page, converted with its
  // neighbours: under UTF-8, "\xC3\xA4" becomes the single character U+00E4.
  auto unit = [&](unsigned value) {
    if (wide) {
      flush();
      out.push_back(char16_t(value));
    } else {
      pending.push_back(char(value & 0xFF));
    }
  };
  ++i;
  for (;;) {
    if (i >= line.size()) throw Error(where, "unterminated string");
    char c = line[i];
    // A quote ends the string unless another follows directly: "a""b" is a"b.
    if (c == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {
        pending.push_back('"');
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    if (c != '\\') {
      pending.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 >= line.size()) throw Error(where, "unterminated string");
    char e = line[i + 1];
    i += 2;
    switch (e) {
    case 'n': unit('\n'); break;
    case 't': unit('\t'); break;
    case 'r': unit('\r'); break;
    case 'a': unit('\a'); break;
    case 'b': unit('\b'); break;
    case 'f': unit('\f'); break;
    case 'v': unit('\v'); break;
    case '\\': unit('\\'); break;
    case '"': unit('"'); break;
    case '\'': unit('\''); break;
    case 'x':
    case 'X': {
      unsigned v = 0;
      int n = 0, max = wide ? 4 : 2;
      while (n < max && i < line.size() && HexDigit(line[i]) >= 0) v = v * 16 + unsigned(HexDigit(line[i++])), ++n;
      if (n == 0) throw Error(where, "hex digits expected after \\x");
      unit(v);
      break;
    }
    default:
      // Up to three octal digits, so \101 is 65, or 'A'.
      if (e >= '0' && e <= '7') {
        unsigned v = unsigned(e - '0');
        int n = 1;
        while (n < 3 && i < line.size() && line[i] >= '0' && line[i] <= '7') v = v * 8 + unsigned(line[i++] - '0'), ++n;
        unit(v);
      } else {
        unit(static_cast<unsigned char>(e)); // unknown escapes keep the character
      }
    }
  }
  flush();
  // The index just behind the closing quote, where the caller goes on.
  return i;
}

} // namespace

void LexLine(const std::string &line, const Location &where, int codePage, TokenList &out) {
  // Every entry has two characters, which the comparison further down relies on.
  static const char *const kPuncts[] = {"||", "&&", "==", "!=", "<=", ">=", "<<", ">>", "##"};
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    Token tok;
    tok.where = where;
    // Tested before identifiers; otherwise L"x" would become the name L and a narrow string.
    if ((c == 'L' || c == 'l') && i + 1 < line.size() && line[i + 1] == '"') {
      tok.kind = Token::String;
      i = LexString(line, i + 1, true, where, codePage, tok);
    } else if (c == '"') {
      tok.kind = Token::String;
      i = LexString(line, i, false, where, codePage, tok);
    } else if (IsIdentStart(c)) {
      size_t j = i;
      while (j < line.size() && IsIdentChar(line[j])) ++j;
      tok.kind = Token::Identifier;
      tok.text = line.substr(i, j - i);
      i = j;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      size_t j = i;
      uint64_t v = 0;
      bool hex = c == '0' && j + 1 < line.size() && (line[j + 1] == 'x' || line[j + 1] == 'X');
      if (hex) {
        j += 2;
        // Without this check a bare 0x would pass as zero.
        if (j >= line.size() || HexDigit(line[j]) < 0) throw Error(where, "bad number '" + line.substr(i, j - i) + "'");
        while (j < line.size() && HexDigit(line[j]) >= 0) v = v * 16 + uint64_t(HexDigit(line[j++]));
      } else {
        while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) v = v * 10 + uint64_t(line[j++] - '0');
      }
      // Suffix letters are accepted in any order and number; only L has an effect, marking the
      // value as long.
      while (j < line.size() && std::strchr("lLuU", line[j])) {
        if (line[j] == 'l' || line[j] == 'L') tok.isLong = true;
        ++j;
      }
      // Takes in the rest of the word so that the message shows all of it, as in '12ab'.
      if (j < line.size() && IsIdentChar(line[j])) {
        while (j < line.size() && IsIdentChar(line[j])) ++j;
        throw Error(where, "bad number '" + line.substr(i, j - i) + "'");
      }
      tok.kind = Token::Number;
      tok.text = line.substr(i, j - i);
      tok.value = int64_t(v);
      i = j;
    } else {
      tok.kind = Token::Punct;
      for (const char *p : kPuncts)
        if (line.compare(i, 2, p) == 0) tok.text = p;
      // No two-character operator matched, so a single character is taken; testing the longer ones
      // first keeps << from becoming two tokens.
      if (tok.text.empty()) {
        if (!std::strchr("+-*/%|&^~!<>()?:,{}=#.;[]", c))
          throw Error(where, std::string("unexpected character '") + c + "'");
        tok.text = std::string(1, c);
      }
      i += tok.text.size();
    }
    out.push_back(std::move(tok));
  }
}

} // namespace rc
