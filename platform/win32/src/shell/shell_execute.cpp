#include <shellapi.h>

#include "w32/launch_hooks.h"
#include "w32/process_start.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

// Milliseconds the opener is given to report a failure; one still running then counts as opening.
constexpr int kOpenerWaitMs = 3000;
// What a successful open returns: any value above 32 will do.
constexpr uintptr_t kOpened = 42;

HINSTANCE Result(uintptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

w32::ShellExecuteHook &Hook() {
  static w32::ShellExecuteHook hook;
  return hook;
}

// "scheme:..." with a scheme of two or more letters is an address; "C:..." and the rest are files.
bool IsAddress(const std::string &target) {
  size_t colon = target.find(':');
  if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(target[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(target[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// 0 when the file exists, else the shell's code: 3 when its folder is missing, 2 otherwise.
uintptr_t CheckFile(const std::string &path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return 0;
  size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 && stat(path.substr(0, slash).c_str(), &st) != 0) return SE_ERR_PNF;
  return SE_ERR_FNF;
}

// The opener program: KOLVANE_OPENER when set, else xdg-open from PATH. A headless session starts
// no desktop program unless the opener is named explicitly; "" then.
std::string Opener() {
  const char *env = std::getenv("KOLVANE_OPENER");
  if (env && *env) {
    std::string p = env;
    return p.find('/') == std::string::npos ? w32::FindOnPath(p) : p;
  }
  const char *headless = std::getenv("KOLVANE_HEADLESS");
  if (headless && *headless && *headless != '0') return "";
  return w32::FindOnPath("xdg-open");
}

} // namespace

void w32::SetShellExecuteHook(ShellExecuteHook hook) { Hook() = std::move(hook); }

// Opens a file or address with the verb "open" (or no verb) by handing it, as one argument, to the
// desktop's opener, started directly and never through a shell. The opener is KOLVANE_OPENER (a
// path, or a name looked up on PATH) or else xdg-open; headless sessions use only KOLVANE_OPENER.
// Results, as the real shell's codes:
//   42                        opened (the opener ended with 0, or still runs after 3 s)
//   2  SE_ERR_FNF             the opener is missing, the target is empty, a file target is missing
//                             (or the opener ended with 2)
//   3  SE_ERR_PNF             the folder of a file target is missing
//   8  SE_ERR_OOM             the opener could not be started for lack of resources
//   31 SE_ERR_NOASSOC         another verb, no opener in a headless session, or the opener found
//                             no program for the target (its status 3)
//   27 SE_ERR_ASSOCINCOMPLETE the opener failed in another way (any other status)
// A relative file target is taken relative to lpDirectory when given. lpParameters are not passed:
// the opener takes the target alone. The show command has no meaning for a host program. A test
// hook (w32/launch_hooks.h) answers in its place when installed.
extern "C" HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                                          LPCSTR lpDirectory, INT nShowCmd) {
  if (Hook()) return Result(uintptr_t(Hook()(lpFile, nShowCmd)));
  if (lpOperation && *lpOperation && lstrcmpiA(lpOperation, "open") != 0) return Result(SE_ERR_NOASSOC);
  if (!lpFile || !*lpFile) return Result(SE_ERR_FNF);
  std::string target = lpFile;
  if (!IsAddress(target)) {
    for (char &c : target)
      if (c == '\\') c = '/';
    if (target[0] != '/' && lpDirectory && *lpDirectory) {
      std::string dir = lpDirectory;
      for (char &c : dir)
        if (c == '\\') c = '/';
      target = dir + (dir.back() == '/' ? "" : "/") + target;
    }
    if (uintptr_t code = CheckFile(target)) return Result(code);
  }

  std::string opener = Opener();
  if (opener.empty()) {
    const char *env = std::getenv("KOLVANE_OPENER");
    return Result((env && *env) ? SE_ERR_FNF : SE_ERR_NOASSOC);
  }
  // "--" would be read as a file name by xdg-open; a target that looks like an option is made a
  // path instead so that no opener takes it for one.
  if (target[0] == '-') target = "./" + target;
  w32::StartedProgram started = w32::StartProgram({opener, target});
  if (started.pid < 0) return Result(started.error == ENOMEM || started.error == EAGAIN ? SE_ERR_OOM : SE_ERR_FNF);

  std::optional<int> status = w32::WaitForExit(started.pid, kOpenerWaitMs);
  if (!status || *status == 0) return Result(kOpened);
  if (*status == 2) return Result(SE_ERR_FNF);
  if (*status == 3) return Result(SE_ERR_NOASSOC);
  return Result(SE_ERR_ASSOCINCOMPLETE);
}
