// Fills HKEY_CLASSES_ROOT\.htm from the desktop's default application for HTML, so that the
// registry answers as it would on a system with a browser installed.
#include "advapi/registry_tree.h"

#include "w32/process_start.h"
#include "w32/registry.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Undoes the escapes of a desktop entry's string value (\s \n \t \r \\).
std::string UnescapeValue(const std::string &v) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\' || i + 1 == v.size()) {
      out += v[i];
      continue;
    }
    char c = v[++i];
    out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
  }
  return out;
}

// Splits an Exec value into its arguments: blanks separate, double quotes group, and inside quotes
// a backslash takes the next character literally. False for an unclosed quote.
bool SplitExec(const std::string &exec, std::vector<std::string> &args, std::vector<bool> &wasQuoted) {
  size_t i = 0, n = exec.size();
  for (;;) {
    while (i < n && (exec[i] == ' ' || exec[i] == '\t')) ++i;
    if (i >= n) return true;
    std::string arg;
    bool quoted = false, any = false;
    while (i < n && (quoted || (exec[i] != ' ' && exec[i] != '\t'))) {
      if (exec[i] == '"') {
        quoted = !quoted;
        any = true;
        ++i;
      } else if (quoted && exec[i] == '\\' && i + 1 < n) {
        arg += exec[i + 1];
        i += 2;
      } else {
        arg += exec[i++];
      }
    }
    if (quoted) return false;
    args.push_back(arg);
    wasQuoted.push_back(any);
  }
}

// Quotes one argument so that the platform's command-line splitting gives it back unchanged.
std::string QuoteArgument(const std::string &arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string out = "\"";
  size_t slashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++slashes;
      continue;
    }
    out.append(c == '"' ? slashes * 2 + 1 : slashes, '\\');
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, '\\');
  return out + "\"";
}

std::string FindDesktopFile(const std::string &id) {
  std::vector<std::string> dirs;
  const char *home = std::getenv("XDG_DATA_HOME");
  const char *user = std::getenv("HOME");
  if (home && *home)
    dirs.push_back(home);
  else if (user && *user)
    dirs.push_back(std::string(user) + "/.local/share");
  const char *data = std::getenv("XDG_DATA_DIRS");
  std::stringstream list(data && *data ? data : "/usr/local/share:/usr/share");
  for (std::string d; std::getline(list, d, ':');)
    if (!d.empty()) dirs.push_back(d);
  for (const std::string &d : dirs) {
    std::string path = d + "/applications/" + id;
    if (std::ifstream(path)) return path;
  }
  return "";
}

std::string ExecOfDesktopFile(const std::string &path) {
  std::ifstream in(path);
  bool inEntry = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[')
      inEntry = line.rfind("[Desktop Entry]", 0) == 0;
    else if (inEntry && line.rfind("Exec=", 0) == 0)
      return UnescapeValue(line.substr(5));
  }
  return "";
}

} // namespace

namespace w32 {

std::optional<std::string> DesktopExecToCommand(const std::string &exec) {
  std::vector<std::string> args;
  std::vector<bool> quoted;
  if (!SplitExec(exec, args, quoted) || args.empty()) return std::nullopt;
  std::string command;
  bool placed = false;
  for (size_t k = 0; k < args.size(); ++k) {
    std::string arg;
    bool hadCode = false, target = false;
    const std::string &a = args[k];
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] != '%' || quoted[k] || i + 1 == a.size()) {
        arg += a[i];
        continue;
      }
      char code = a[++i];
      if (code == '%') {
        arg += '%';
        continue;
      }
      hadCode = true;
      if ((code == 'f' || code == 'F' || code == 'u' || code == 'U') && !placed) {
        placed = target = true;
        arg += "%1";
      }
    }
    if (hadCode && arg.empty()) continue; // a field code of its own that expands to nothing here
    if (k == 0 && target) return std::nullopt;
    if (!command.empty()) command += ' ';
    command += (target && arg == "%1") ? "\"%1\"" : QuoteArgument(arg);
  }
  if (command.empty()) return std::nullopt;
  return command;
}

} // namespace w32

namespace w32::reg {

// The desktop's application for text/html (xdg-mime), its desktop entry's Exec line turned into a
// command: ".htm" names the class "htmlfile", whose shell\open\command holds it. Nothing is
// written when any step finds nothing.
void FillFromDesktop(Key &classesRoot) {
  std::string xdgMime = FindOnPath("xdg-mime");
  if (xdgMime.empty()) return;
  std::optional<std::string> id = RunForOutput({xdgMime, "query", "default", "text/html"}, 3000);
  if (!id) return;
  while (!id->empty() && (id->back() == '\n' || id->back() == '\r' || id->back() == ' ')) id->pop_back();
  if (id->empty() || id->find('/') != std::string::npos) return;
  std::string file = FindDesktopFile(*id);
  if (file.empty()) return;
  std::optional<std::string> command = DesktopExecToCommand(ExecOfDesktopFile(file));
  if (!command) return;

  auto text = [](const std::string &s) {
    return Value{REG_SZ, std::vector<BYTE>(s.c_str(), s.c_str() + s.size() + 1)};
  };
  classesRoot.subkeys[".htm"] = std::make_shared<Key>();
  classesRoot.subkeys[".htm"]->values[""] = text("htmlfile");
  auto cls = std::make_shared<Key>();
  auto shell = std::make_shared<Key>();
  auto open = std::make_shared<Key>();
  auto cmd = std::make_shared<Key>();
  cmd->values[""] = text(*command);
  open->subkeys["command"] = cmd;
  shell->subkeys["open"] = open;
  cls->subkeys["shell"] = shell;
  classesRoot.subkeys["htmlfile"] = cls;
}

} // namespace w32::reg
