/*
 * Turns a resource script into one flat list of tokens with macros expanded. Run reads the file
 * and hands it to ProcessFile, which cuts it into logical lines and sends each either to Directive
 * or through LexLine and Expand into out_. Include calls ProcessFile again for the named file, so
 * its tokens land at the point of the #include. Macros, the stack of open conditionals and the
 * current code page are shared by the whole run, so a directive affects whatever is read after it,
 * across file boundaries. Faults are thrown as Error with the location they refer to.
 */
#include "preprocessor.h"

#include "builtin_headers.h"
#include "codepage.h"
#include "expr.h"
#include "lexer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace rc {
namespace {

// The main script runs at depth 0 and Include refuses depth + 1 above this limit, so 32 nested
// levels are accepted and the 33rd throws. This also ends a file that keeps including itself.
constexpr int kMaxIncludeDepth = 32;
constexpr int kMaxExpansionDepth = 200;

std::string Trim(const std::string &s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Decides by extension, ignoring case, whether an included file contributes only its directives.
// Anything else, such as an included .rc or .dlg, also contributes its tokens.
bool DirectivesOnly(const std::string &path) {
  std::string ext = fs::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".h" || ext == ".hh" || ext == ".hpp" || ext == ".c" || ext == ".cpp";
}

// Logical lines of a file: continuation lines joined, comments replaced by a space. Each line
// keeps the number of the physical line it starts on.
std::vector<std::pair<int, std::string>> LogicalLines(const std::string &text) {
  std::vector<std::pair<int, std::string>> lines;
  std::string cur;
  int lineNo = 1, startLine = 1;
  bool inBlock = false, inString = false;
  // Runs one step past the end and treats that step as a newline, so a last line without a line
  // break is still stored.
  for (size_t i = 0; i <= text.size(); ++i) {
    char c = i < text.size() ? text[i] : '\n';
    if (c == '\r') continue;
    // Tested before the string and comment states, so a continuation also joins lines inside
    // those. Only lineNo advances; startLine stays on the first physical line.
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n'))) {
      i += text[i + 1] == '\r' ? 2 : 1;
      ++lineNo;
      continue;
    }
    if (c == '\n') {
      // An unclosed quote ends with its line, so it cannot hide comment marks on the lines that
      // follow.
      inString = false;
      if (!inBlock) {
        lines.emplace_back(startLine, cur);
        cur.clear();
        startLine = lineNo + 1;
      }
      ++lineNo;
      if (inBlock && cur.empty()) startLine = lineNo;
      continue;
    }
    if (inBlock) {
      if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
        inBlock = false;
        ++i;
        cur += ' ';
      }
      continue;
    }
    if (inString) {
      // Copies a backslash and its successor as a pair, so an escaped quote does not end the
      // string and a later // is still read as string content.
      if (c == '\\' && i + 1 < text.size() && text[i + 1] != '\n') {
        cur += c;
        cur += text[++i];
        continue;
      }
      if (c == '"') inString = false;
      cur += c;
      continue;
    }
    if (c == '"') {
      inString = true;
      cur += c;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      inBlock = true;
      ++i;
      continue;
    }
    cur += c;
  }
  return lines;
}

bool ReadFile(const std::string &path, std::string &out) {
  // Binary mode hands over the bytes untouched; LogicalLines drops the carriage returns itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

std::string HostSeparators(std::string p) {
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

} // namespace

Preprocessor::Preprocessor(PreprocessOptions options) : options_(std::move(options)) {
  Location here{"<command line>", 0};
  Define("RC_INVOKED 1", here, false);
  Define("_WIN32 1", here, false);
  // A name without a value becomes 1, so "DEBUG" is defined as "DEBUG 1". These come after the two
  // fixed macros and replace them if the names match.
  for (auto &[name, value] : options_.defines) Define(name + " " + (value.empty() ? "1" : value), here, false);
}

std::string Preprocessor::FindFile(const std::string &name, const std::string &fromFile) const {
  std::string n = HostSeparators(name);
  std::vector<fs::path> candidates;
  // An absolute name is tried only as it stands. Otherwise the first regular file among the
  // candidates wins, so the order in which they are pushed is the search order.
  if (fs::path(n).is_absolute()) {
    candidates.push_back(n);
  } else {
    if (!fromFile.empty()) candidates.push_back(fs::path(fromFile).parent_path() / n);
    for (const auto &d : options_.includeDirs) candidates.push_back(fs::path(d) / n);
  }
  std::error_code ec;
  for (const auto &c : candidates)
    if (fs::is_regular_file(c, ec)) return c.lexically_normal().string();
  return {};
}

TokenList Preprocessor::Run(const std::string &path) {
  std::string text;
  if (!ReadFile(path, text)) throw Error({path, 0}, "cannot open file");
  files_.push_back(path);
  ProcessFile(path, text, false, 0);
  if (!conds_.empty()) throw Error(conds_.back().where, "#if without #endif");
  // Moves the collected tokens out to the caller, while the macros, the file list and the code
  // page stay in the object.
  return std::move(out_);
}

void Preprocessor::ProcessFile(const std::string &path, const std::string &text, bool directivesOnly, int depth) {
  // Remembers how many conditionals the including files have open, so that an #if begun in this
  // file must also be closed in it.
  size_t condsAtStart = conds_.size();
  for (auto &[lineNo, raw] : LogicalLines(text)) {
    Location where{path, lineNo};
    std::string line = Trim(raw);
    if (line.empty()) continue;
    // Directives are passed on even in inactive regions, because nested #if and #endif must still
    // be counted there. Directive itself ignores the other kinds when inactive.
    if (line[0] == '#') {
      Directive(Trim(line.substr(1)), where, path, directivesOnly, depth);
      continue;
    }
    if (directivesOnly || !Active()) continue;
    TokenList toks;
    LexLine(line, where, codePage_, toks);
    // Each logical line is expanded on its own, so the arguments of a macro call must close on the
    // line where they begin, continuations included.
    std::set<std::string> active;
    Expand(toks, out_, active, 0);
  }
  if (conds_.size() > condsAtStart) throw Error(conds_.back().where, "#if without #endif");
}

void Preprocessor::Directive(const std::string &line, const Location &where, const std::string &path, bool directivesOnly, int depth) {
  size_t n = 0;
  while (n < line.size() && (std::isalnum(static_cast<unsigned char>(line[n])) || line[n] == '_')) ++n;
  std::string name = line.substr(0, n);
  std::string rest = Trim(line.substr(n));

  if (name == "if" || name == "ifdef" || name == "ifndef") {
    // In a skipped region the condition is not evaluated, so an expression there that would not
    // parse raises no error. The entry is still pushed to pair with its #endif.
    bool parent = Active();
    bool value = false;
    if (parent) {
      if (name == "if") {
        value = EvalCondition(rest, where);
      } else {
        if (rest.empty()) throw Error(where, "#" + name + " needs a name");
        std::string id = rest.substr(0, rest.find_first_of(" \t"));
        value = macros_.count(id) != 0;
        if (name == "ifndef") value = !value;
      }
    }
    conds_.push_back({parent, parent && value, parent && value, false, where});
    return;
  }
  if (name == "elif" || name == "else" || name == "endif") {
    if (conds_.empty()) throw Error(where, "#" + name + " without #if");
    Cond &c = conds_.back();
    if (name == "endif") {
      conds_.pop_back();
      return;
    }
    if (c.sawElse) throw Error(where, "#" + name + " after #else");
    if (name == "else") {
      c.sawElse = true;
      c.active = c.parentActive && !c.taken;
    } else {
      // Short-circuiting leaves the expression unevaluated once a branch was taken. For #if 0,
      // #elif 1, #else: the #if pushes taken = false, the #elif becomes active and sets taken, and
      // the #else then finds taken set and stays inactive.
      c.active = c.parentActive && !c.taken && EvalCondition(rest, where);
    }
    c.taken = c.taken || c.active;
    return;
  }
  if (!Active()) return;

  if (name == "define") {
    Define(rest, where, directivesOnly);
  } else if (name == "undef") {
    macros_.erase(rest.substr(0, rest.find_first_of(" \t")));
  } else if (name == "include") {
    Include(rest, where, path, depth);
  } else if (name == "pragma") {
    if (rest.rfind("code_page", 0) == 0) {
      size_t open = rest.find('('), close = rest.find(')');
      if (open == std::string::npos || close == std::string::npos || close < open)
        throw Error(where, "#pragma code_page needs a code page in parentheses");
      std::string cp = Trim(rest.substr(open + 1, close - open - 1));
      if (cp == "DEFAULT") {
        codePage_ = 1252;
        return;
      }
      int value = 0;
      for (char ch : cp) {
        // Checking the value before multiplying keeps it at 1000009 or less, so a long run of
        // digits throws instead of overflowing int.
        if (!std::isdigit(static_cast<unsigned char>(ch)) || value > 100000) throw Error(where, "bad code page '" + cp + "'");
        value = value * 10 + (ch - '0');
      }
      if (!SupportedCodePage(value)) throw Error(where, "unsupported code page " + cp + " (1252 and 65001 are known)");
      codePage_ = value;
    } else if (rest == "once") {
      // The path here is the same string Include looked up with FindFile, whose normalized result
      // lets different spellings such as a/../b.h and b.h match.
      onceFiles_.insert(path);
    } // other pragmas concern other tools
  } else if (name == "error") {
    throw Error(where, "#error " + rest);
  } else if (name == "line" || name.empty()) {
    // line markers and null directives change nothing here
  } else {
    throw Error(where, "unknown directive #" + name);
  }
}

void Preprocessor::Define(const std::string &rest, const Location &where, bool lenient) {
  size_t n = 0;
  while (n < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[n])) || rest[n] == '_')) ++n;
  if (n == 0 || std::isdigit(static_cast<unsigned char>(rest[0]))) throw Error(where, "#define needs a name");
  Macro m;
  std::string name = rest.substr(0, n);
  size_t bodyStart = n;
  // Only a parenthesis directly after the name starts a parameter list. "A(x) x" takes one
  // parameter, while "A (1)" is a plain macro whose body is (1).
  if (n < rest.size() && rest[n] == '(') {
    m.functionLike = true;
    size_t close = rest.find(')', n);
    if (close == std::string::npos) throw Error(where, "')' expected in macro parameters");
    std::string params = rest.substr(n + 1, close - n - 1);
    std::stringstream ss(params);
    std::string p;
    while (std::getline(ss, p, ',')) {
      p = Trim(p);
      if (!p.empty()) m.params.push_back(p);
    }
    bodyStart = close + 1;
  }
  // The body is lexed at definition, under the code page in force at that point. In lenient mode a
  // failure is stored with the macro, and Expand throws it only if the macro is used.
  try {
    LexLine(rest.substr(bodyStart), where, codePage_, m.body);
  } catch (const Error &e) {
    if (!lenient) throw;
    m.body.clear();
    m.badBody = e.what(); // C declarations in headers may hold what scripts never use
  }
  // A second definition replaces the first without a message.
  macros_[name] = std::move(m);
}

void Preprocessor::Include(const std::string &rest, const Location &where, const std::string &path, int depth) {
  if (rest.size() < 2 || (rest[0] != '"' && rest[0] != '<')) throw Error(where, "#include expects \"file\" or <file>");
  char closeCh = rest[0] == '"' ? '"' : '>';
  size_t close = rest.find(closeCh, 1);
  if (close == std::string::npos) throw Error(where, "unterminated file name in #include");
  std::string name = rest.substr(1, close - 1);
  if (depth + 1 > kMaxIncludeDepth) throw Error(where, "#include nested too deeply");

  // The system headers are the compiler's own, whatever the include path holds.
  if (const char *builtin = BuiltinHeader(fs::path(HostSeparators(name)).filename().string())) {
    std::string key = "<" + name + ">";
    // A built-in header is processed once per spelling of its name; later includes return at once,
    // with its macros already defined.
    if (!builtinsDone_.insert(key).second) return;
    ProcessFile(key, builtin, true, depth + 1);
    return;
  }
  // The angle-bracket form passes no including file, so FindFile skips that file's directory and
  // searches only the include directories.
  std::string found = FindFile(name, closeCh == '"' ? path : std::string());
  if (found.empty()) throw Error(where, "cannot open include file '" + name + "'");
  if (onceFiles_.count(found)) return;
  std::string text;
  if (!ReadFile(found, text)) throw Error(where, "cannot read include file '" + name + "'");
  if (std::find(files_.begin(), files_.end(), found) == files_.end()) files_.push_back(found);
  ProcessFile(found, text, DirectivesOnly(found), depth + 1);
}

bool Preprocessor::EvalCondition(const std::string &rest, const Location &where) {
  TokenList raw, resolved, expanded;
  LexLine(rest, where, codePage_, raw);
  for (size_t i = 0; i < raw.size(); ++i) {
    // Must come before Expand, which would otherwise replace the operand by its macro body. For
    // defined(FOO) at index 0, the name is at 2 and i ends on 3, the closing parenthesis; the
    // whole group becomes one number, 1 or 0.
    if (raw[i].kind == Token::Identifier && raw[i].text == "defined") {
      bool paren = i + 1 < raw.size() && raw[i + 1].IsPunct("(");
      size_t at = i + (paren ? 2 : 1);
      if (at >= raw.size() || raw[at].kind != Token::Identifier) throw Error(where, "'defined' needs a name");
      if (paren && (at + 1 >= raw.size() || !raw[at + 1].IsPunct(")"))) throw Error(where, "')' expected after defined(");
      Token t = raw[i];
      t.kind = Token::Number;
      t.value = macros_.count(raw[at].text) ? 1 : 0;
      t.text = std::to_string(t.value);
      resolved.push_back(t);
      i = at + (paren ? 1 : 0);
    } else {
      resolved.push_back(raw[i]);
    }
  }
  std::set<std::string> active;
  Expand(resolved, expanded, active, 0);
  if (expanded.empty()) throw Error(where, "#if needs an expression");
  size_t pos = 0;
  Value v = ExprParser(expanded, pos, true).Parse();
  // The parser advances pos through the tokens, so anything left over means the expression ended
  // early.
  if (pos != expanded.size()) throw Error(where, "unexpected '" + expanded[pos].text + "' in #if expression");
  return v.v != 0;
}

void Preprocessor::Expand(const TokenList &in, TokenList &out, std::set<std::string> &active, int depth) {
  if (depth > kMaxExpansionDepth) throw Error(in.empty() ? Location{} : in[0].where, "macro expansion too deep");
  for (size_t i = 0; i < in.size(); ++i) {
    const Token &tok = in[i];
    auto it = tok.kind == Token::Identifier ? macros_.find(tok.text) : macros_.end();
    // Three kinds of token are copied unchanged: those that name no macro, names already being
    // expanded, which stops self-reference (#define A A yields A), and function-like names with no
    // parenthesis after them.
    if (it == macros_.end() || active.count(tok.text) || (it->second.functionLike && !(i + 1 < in.size() && in[i + 1].IsPunct("(")))) {
      out.push_back(tok);
      continue;
    }
    const Macro &m = it->second;
    if (m.badBody) throw Error(tok.where, "macro '" + tok.text + "' cannot be used here: " + *m.badBody);
    TokenList body;
    if (!m.functionLike) {
      body = m.body;
    } else {
      // Arguments: split at top-level commas up to the matching parenthesis.
      std::vector<TokenList> args(1);
      // Counts parentheses inside the arguments. In F((1,2),3) the first comma is at level 1 and
      // stays in the argument, the second is at level 0 and splits, giving two arguments.
      int level = 0;
      size_t j = i + 2;
      for (; j < in.size(); ++j) {
        if (in[j].IsPunct("(")) ++level;
        if (in[j].IsPunct(")")) {
          if (level == 0) break;
          --level;
        }
        if (level == 0 && in[j].IsPunct(",")) args.emplace_back();
        else args.back().push_back(in[j]);
      }
      if (j >= in.size()) throw Error(tok.where, "unterminated arguments of macro '" + tok.text + "'");
      // An empty pair of parentheses first yields one empty argument; for a macro without
      // parameters that counts as none.
      if (args.size() == 1 && args[0].empty() && m.params.empty()) args.clear();
      if (args.size() != m.params.size())
        throw Error(tok.where, "macro '" + tok.text + "' takes " + std::to_string(m.params.size()) + " arguments");
      for (const Token &b : m.body) {
        if (b.IsPunct("#") || b.IsPunct("##")) throw Error(tok.where, "macro '" + tok.text + "' uses # or ##, which scripts do not support");
        auto p = b.kind == Token::Identifier ? std::find(m.params.begin(), m.params.end(), b.text) : m.params.end();
        if (p == m.params.end()) {
          body.push_back(b);
        } else {
          std::set<std::string> argActive = active;
          // Arguments are expanded before the macro's own name is marked active, so nested calls
          // work: with F(x) defined as x+1, F(F(1)) gives 1+1+1.
          Expand(args[size_t(p - m.params.begin())], body, argActive, depth + 1);
        }
      }
      i = j;
    }
    // Tokens take the location of the macro's use, so later errors point to the script line and
    // not to the definition.
    for (Token &b : body) b.where = tok.where;
    active.insert(tok.text);
    Expand(body, out, active, depth + 1);
    // Unmarks the name so that its next occurrence in the same line expands again.
    active.erase(tok.text);
  }
}

} // namespace rc
