#include "driver.h"
#include "host/host.h"
#include "host/png.h"
#include "scale.h"
#include "user_api.h"
#include "w32/gdi_internal.h"
#include "w32/resources.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace host {
namespace {

// A program gets this many idle moments to show its first window, and then to end once asked to
// close; beyond that the run is given up rather than left hanging.
constexpr unsigned kMaxIdleWithoutWindow = 100000;
constexpr unsigned kMaxCloseAttempts = 1000;

w32::InputEvent Pointer(w32::InputEvent::Kind kind, POINT screen) {
  w32::InputEvent e;
  e.kind = kind;
  e.screen = screen;
  return e;
}

w32::InputEvent Key(w32::InputEvent::Kind kind, unsigned vk) {
  w32::InputEvent e;
  e.kind = kind;
  e.vk = vk;
  return e;
}

} // namespace

Driver::Driver(const Options &options, std::optional<Script> script, bool closeWhenDone)
    : options_(options), script_(std::move(script)), closeWhenDone_(closeWhenDone) {}

void Driver::WindowShown(HWND, bool visible) {
  if (visible) shown_ = true;
}

bool Driver::Fail(const std::string &message, int status) {
  std::fprintf(stderr, "%s\n", message.c_str());
  if (!failure_) failure_ = status;
  steps_.clear();
  // The program still ends through its own paths, as if a person closed it.
  phase_ = Phase::Closing;
  return true;
}

bool Driver::Shot(HWND active, const std::string &file, int factor) {
  std::string error;
  const w32::SurfaceView *surface = active ? w32::TopLevelSurface(active) : nullptr;
  std::vector<uint32_t> scaled;
  if (!surface) {
    error = file + ": no active window to take a picture of";
  } else if (WritePng(factor == 1 ? *surface : ScaleUp(*surface, factor, scaled), file, error)) {
    return true;
  }
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

// Appends one line of live object counts and the resident size, for leak checks from outside:
// "events N dcs N bitmaps N brushes N pens N fonts N regions N windows N icons N rss_kb N heap_kb N",
// heap_kb being the heap memory in use (allocated and not freed), as the C library counts it.
bool Driver::WriteCounts(const std::string &file) {
  FILE *out = std::fopen(file.c_str(), "a");
  if (!out) {
    std::fprintf(stderr, "%s: cannot write the counts\n", file.c_str());
    return false;
  }
  long pages = 0, residentPages = 0;
  if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &residentPages) != 2) residentPages = 0;
    std::fclose(statm);
  }
  w32::gdi::LiveCounts g = w32::gdi::GetLiveCounts();
  struct mallinfo2 heap = mallinfo2();
  std::fprintf(out,
               "events %llu dcs %zu bitmaps %zu brushes %zu pens %zu fonts %zu regions %zu windows %zu icons %zu "
               "rss_kb %ld heap_kb %zu\n",
               eventsPosted_, g.dcs, g.bitmaps, g.brushes, g.pens, g.fonts, g.regions, w32::LiveWindowCount(),
               w32::LiveIconCount(), residentPages * (sysconf(_SC_PAGESIZE) / 1024),
               (heap.uordblks + heap.hblkhd) / 1024);
  return std::fclose(out) == 0;
}

bool Driver::OnIdle() {
  switch (phase_) {
  case Phase::WaitingForWindow:
    if (!shown_ || !w32::ActiveTopLevel()) {
      // A person may take their time; only an unattended run gives up.
      if (closeWhenDone_ && ++idleWithoutWindow_ > kMaxIdleWithoutWindow)
        return Fail("the program showed no window; giving up", kExitCloseFailed);
      return false;
    }
    phase_ = script_ ? Phase::Script : Phase::Finish;
    return OnIdle();

  case Phase::Script:
    if (!steps_.empty()) {
      w32::PostInputEvent(steps_.front());
      steps_.erase(steps_.begin());
      ++eventsPosted_;
      return true;
    }
    if (next_ >= script_->commands.size()) {
      phase_ = Phase::Finish;
      return OnIdle();
    }
    return RunCommand(script_->commands[next_++]);

  case Phase::Finish:
    Finish();
    if (phase_ == Phase::Finish) phase_ = closeWhenDone_ ? Phase::Closing : Phase::Done;
    return phase_ == Phase::Closing ? OnIdle() : true;

  case Phase::Closing: return Close();

  case Phase::Done: return false;
  }
  return false;
}

bool Driver::RunCommand(const ScriptCommand &c) {
  auto where = [&] { return script_->path + ":" + std::to_string(c.line) + ": "; };
  HWND active = w32::ActiveTopLevel();
  if (!active) return Fail(where() + "no active window", kExitScriptError);

  switch (c.kind) {
  case ScriptCommand::Move:
  case ScriptCommand::Down:
  case ScriptCommand::Up:
  case ScriptCommand::Click:
  case ScriptCommand::Wheel: {
    HWND target = c.id == 0 ? active : GetDlgItem(active, c.id);
    if (!target)
      return Fail(where() + "no control with id " + std::to_string(c.id) + " in the active window", kExitScriptError);
    POINT pt{c.x, c.y};
    ClientToScreen(target, &pt);
    // The pointer gets there first, as a person's would, then the buttons or the wheel act.
    if (pt.x != pointer_.x || pt.y != pointer_.y || c.kind == ScriptCommand::Move)
      steps_.push_back(Pointer(w32::InputEvent::MouseMove, pt));
    pointer_ = pt;
    if (c.kind == ScriptCommand::Down || c.kind == ScriptCommand::Click)
      steps_.push_back(Pointer(w32::InputEvent::ButtonDown, pt));
    if (c.kind == ScriptCommand::Up || c.kind == ScriptCommand::Click)
      steps_.push_back(Pointer(w32::InputEvent::ButtonUp, pt));
    if (c.kind == ScriptCommand::Wheel) {
      w32::InputEvent e = Pointer(w32::InputEvent::Wheel, pt);
      e.wheelDelta = c.delta;
      steps_.push_back(e);
    }
    break;
  }
  case ScriptCommand::Key:
  case ScriptCommand::KeyDown:
  case ScriptCommand::KeyUp:
    if (c.kind != ScriptCommand::KeyUp) steps_.push_back(Key(w32::InputEvent::KeyDown, c.vk));
    if (c.kind != ScriptCommand::KeyDown) steps_.push_back(Key(w32::InputEvent::KeyUp, c.vk));
    break;
  case ScriptCommand::SysCommand: PostMessageA(active, WM_SYSCOMMAND, WPARAM(c.value), 0); return true;
  case ScriptCommand::Shot:
  case ScriptCommand::ShotScaled:
    if (!Shot(active, c.file, c.kind == ScriptCommand::ShotScaled ? scale_ : 1))
      return Fail(where() + "cannot take the picture", kExitScriptError);
    return true;
  case ScriptCommand::Counts:
    if (!WriteCounts(c.file)) return Fail(where() + "cannot write the counts", kExitScriptError);
    return true;
  case ScriptCommand::ShotAll: {
    std::vector<uint32_t> pixels;
    w32::SurfaceView view;
    std::string error;
    if (!ComposeDesktop(pixels, view) || !WritePng(view, c.file, error)) {
      if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
      return Fail(where() + "cannot take the picture", kExitScriptError);
    }
    return true;
  }
  }
  return OnIdle(); // posts the command's first input step
}

void Driver::Finish() {
  HWND active = w32::ActiveTopLevel();
  if (!options_.screenshot.empty() && !Shot(active, options_.screenshot))
    Fail("cannot take the screenshot", kExitScriptError);
  if (!options_.screenshotAll.empty()) {
    std::vector<uint32_t> pixels;
    w32::SurfaceView view;
    std::string error;
    if (!ComposeDesktop(pixels, view) || !WritePng(view, options_.screenshotAll, error)) {
      if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
      Fail("cannot take the screenshot", kExitScriptError);
    }
  }
}

bool Driver::Close() {
  if (++closeAttempts_ > kMaxCloseAttempts) {
    std::fprintf(stderr, "the program did not end when asked to close; giving up\n");
    std::fflush(nullptr);
    std::exit(kExitCloseFailed);
  }
  // What a person's close box does; the program ends through its own paths.
  if (HWND active = w32::ActiveTopLevel()) PostMessageA(active, WM_SYSCOMMAND, SC_CLOSE, 0);
  return true;
}

} // namespace host

namespace host {

std::string Driver::Unfinished() const {
  if (failure_) return "";
  if (script_ && phase_ <= Phase::Script && next_ < script_->commands.size())
    return script_->path + ":" + std::to_string(script_->commands[next_].line) +
           ": the program ended before this command";
  if (phase_ <= Phase::Finish && (!options_.screenshot.empty() || !options_.screenshotAll.empty()))
    return "the program ended before the screenshot was taken";
  return "";
}

} // namespace host
