/*
 * Runs the hosted program from start to end. Run checks the scale, the script and the log file
 * first, so that a mistake there ends the run before the program starts. It then picks a display
 * or a memory-only backend, each with a Driver that feeds it the script, and calls the program's
 * entry point. Afterwards a failed or unfinished script takes precedence over the program's own
 * result.
 */
#include "host/host.h"
#include "driver.h"
#include "headless_backend.h"
#include "host/message_log.h"
#include "scale.h"
#include "sdl_backend.h"
#include "user_api.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace host {
namespace {

// Only the exact value "1" counts, so KOLVANE_HEADLESS=0 or "yes" does not ask for it.
bool HeadlessAsked(const Options &options) {
  const char *env = std::getenv("KOLVANE_HEADLESS");
  return options.headless || (env && std::strcmp(env, "1") == 0);
}

// Without any of these SDL could still pick a console or off-screen driver; that is no display.
bool DisplayNamed() {
  // A variable that is set but empty counts as missing.
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char *v = std::getenv(name); v && *v) return true;
  return false;
}

// --scale, else KOLVANE_SCALE (unset or empty: not asked), else 0 for the screen to choose.
std::optional<int> AskedScale(const Options &options, std::string &error) {
  // The option wins, and a malformed KOLVANE_SCALE then goes unnoticed because it is not read.
  if (options.scale) return options.scale;
  const char *env = std::getenv("KOLVANE_SCALE");
  if (!env || !*env) return 0;
  auto scale = ParseScale(env);
  if (!scale) error = ScaleError("KOLVANE_SCALE", env);
  return scale;
}

} // namespace

int Run(const Options &options, EntryPoint entry) {
  std::string error;
  const std::optional<int> scale = AskedScale(options, error);
  if (!scale) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kExitScriptError;
  }
  std::optional<Script> script;
  if (!options.script.empty()) {
    script = LoadScript(options.script, error);
    if (!script) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return kExitScriptError;
    }
  }
  // Declared before the MessageLog that writes to it, so the file is closed only after the log's
  // last flush.
  std::unique_ptr<std::FILE, int (*)(std::FILE *)> logFile(nullptr, &std::fclose);
  if (!options.logMessages.empty()) {
    logFile.reset(std::fopen(options.logMessages.c_str(), "w"));
    if (!logFile) {
      std::fprintf(stderr, "%s: cannot write the message log: %s\n", options.logMessages.c_str(), std::strerror(errno));
      return kExitScriptError;
    }
  }

  bool headless = HeadlessAsked(options);
  std::unique_ptr<SdlBackend> sdl;
  std::unique_ptr<Driver> driver;
  if (!headless) {
    // Nobody closes a real window but the person at it: it stays after the script.
    driver = std::make_unique<Driver>(options, script, false);
    if (DisplayNamed()) sdl = SdlBackend::Open(*driver, *scale, error);
    if (!sdl) {
      std::fprintf(stderr, "no display found; running headless\n");
      headless = true;
    }
  }
  std::unique_ptr<HeadlessBackend> memory;
  if (headless) {
    // Replaces any driver made for a display, since this one must close the program when the
    // script is done.
    driver = std::make_unique<Driver>(options, script, true);
    memory = std::make_unique<HeadlessBackend>(*driver);
  }
  // The backend stays owned here; exactly one of the two pointers is set.
  w32::SetHostBackend(sdl ? static_cast<w32::HostBackend *>(sdl.get()) : memory.get());
  // Without a screen to choose, 0 becomes 1, while an asked 3 stays 3 for the shotscaled pictures.
  driver->SetScale(sdl ? sdl->Scale() : std::max(*scale, 1));

  int result;
  {
    // The inner block removes the message observer before the backend is taken away.
    std::unique_ptr<MessageLog> log;
    if (logFile) log = std::make_unique<MessageLog>(logFile.get());
    driver->SetLog(log.get());
    std::string commandLine = CommandLine(options);
    result = entry(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWNORMAL);
    // The driver outlives the log, so it must let go of the pointer first.
    driver->SetLog(nullptr);
  }
  w32::SetHostBackend(nullptr);
  if (driver->Failure()) return driver->Failure();
  if (std::string left = driver->Unfinished(); !left.empty()) {
    std::fprintf(stderr, "%s\n", left.c_str());
    return kExitScriptError;
  }
  return result;
}

} // namespace host
