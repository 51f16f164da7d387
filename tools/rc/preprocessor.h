// The C preprocessor of resource scripts: #include (with a built-in set of the system headers'
// resource constants), #define and function-like macros, conditionals, #pragma code_page.
// As with the real resource compilers, an included .h or .c file contributes only its directives.
#pragma once

#include "token.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rc {

struct PreprocessOptions {
  std::vector<std::string> includeDirs;
  std::vector<std::pair<std::string, std::string>> defines; // -D name[=value]
};

class Preprocessor {
public:
  explicit Preprocessor(PreprocessOptions options);

  // All tokens of the script, macros expanded; throws Error.
  TokenList Run(const std::string &path);

  // The files read (for dependency lists).
  const std::vector<std::string> &Files() const { return files_; }
  void NoteFile(const std::string &path) { files_.push_back(path); }

  // Looks a file up as the resource compilers do: next to `fromFile`, then in the include
  // directories. Empty when not found.
  std::string FindFile(const std::string &name, const std::string &fromFile) const;

private:
  struct Macro {
    bool functionLike = false;
    std::vector<std::string> params;
    TokenList body;
    std::optional<std::string> badBody; // a body that does not lex: an error only when used
  };
  struct Cond {
    bool parentActive;
    bool active;
    bool taken;
    bool sawElse;
    Location where;
  };

  void ProcessFile(const std::string &path, const std::string &text, bool directivesOnly, int depth);
  void Directive(const std::string &line, const Location &where, const std::string &path, bool directivesOnly, int depth);
  void Define(const std::string &rest, const Location &where, bool lenient);
  void Include(const std::string &rest, const Location &where, const std::string &path, int depth);
  bool EvalCondition(const std::string &rest, const Location &where);
  void Expand(const TokenList &in, TokenList &out, std::set<std::string> &active, int depth);
  bool Active() const { return conds_.empty() || conds_.back().active; }

  PreprocessOptions options_;
  std::map<std::string, Macro> macros_;
  std::vector<Cond> conds_;
  std::set<std::string> onceFiles_;
  std::set<std::string> builtinsDone_;
  std::vector<std::string> files_;
  TokenList out_;
  int codePage_ = 1252;
};

} // namespace rc
