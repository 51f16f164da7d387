#include "demo_storm.h"

#include "byte_reader.h"
#include "launch_stub.h"
#include "modal_exit.h"
#include "points.h"
#include "w32/host_backend.h"

#include "driver.h"
#include "host/options.h"
#include "host/script.h"
#include "w32/host_backend.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace storm {
namespace {

// After the last command: Escape and the close box in turn; a program still running after this
// many does not end.
constexpr unsigned kMaxCloses = 200;

// The ids of the demo's windows: the window itself, OK, Cancel, the dials and the link.
constexpr int kIds[] = {0, 0, 1, 2, 1001, 1002, 1003};

// The keys the dialogs and their controls know, and now and then any key at all.
constexpr unsigned kKeys[] = {VK_LEFT,    VK_RIGHT, VK_UP,    VK_DOWN,   VK_PRIOR,  VK_NEXT, VK_HOME,
                              VK_END,     VK_TAB,   VK_SPACE, VK_RETURN, VK_ESCAPE, VK_MENU, VK_SHIFT,
                              VK_CONTROL, VK_F4,    VK_F10,   'O',       'C'};

// The system commands the dialogs know (the about box's entry among them), and any number.
constexpr unsigned long kSysCommands[] = {0x10,         0x1F,          0x20,        SC_CLOSE,   SC_MOVE,
                                          SC_SIZE,      SC_MINIMIZE,   SC_MAXIMIZE, SC_RESTORE, SC_KEYMENU,
                                          SC_MOUSEMENU, SC_NEXTWINDOW, SC_TASKLIST};

int Short(LONG v) { return int(std::clamp<LONG>(v, -32768, 32767)); }

// One script line, aimed at what the active window holds now.
std::string NextLine(ByteReader &in) {
  static const char *const kPointer[] = {"move", "down", "up", "click"};
  static const char *const kKey[] = {"key", "keydown", "keyup"};
  HWND active = w32::ActiveTopLevel();
  unsigned kind = in.Pick(9);
  char line[96];
  if (kind <= 4) {
    int id = kIds[in.Pick(sizeof kIds / sizeof kIds[0])];
    HWND target = id != 0 && active ? ::GetDlgItem(active, id) : nullptr;
    if (!target) id = 0, target = active;
    RECT r{};
    ::GetClientRect(target, &r);
    if (kind == 4) {
      int delta = in.Bool() ? int(int8_t(in.Byte())) * 120 : int(in.I16());
      POINT pt = PointAround(in, r);
      std::snprintf(line, sizeof line, "wheel %d %d %d %d", id, Short(delta), Short(pt.x), Short(pt.y));
    } else {
      POINT pt = PointAround(in, r);
      std::snprintf(line, sizeof line, "%s %d %d %d", kPointer[kind], id, Short(pt.x), Short(pt.y));
    }
  } else if (kind <= 7) {
    unsigned vk = in.Bool() ? kKeys[in.Pick(sizeof kKeys / sizeof kKeys[0])] : 1 + in.Pick(254);
    std::snprintf(line, sizeof line, "%s %u", kKey[kind - 5], vk);
  } else {
    unsigned long id = in.Bool() ? kSysCommands[in.Pick(sizeof kSysCommands / sizeof kSysCommands[0])] : in.U32();
    std::snprintf(line, sizeof line, "syscommand %lu", id);
  }
  return line;
}

// Runs the commands one at a time through a driver of their own, each once the program waits for
// input, then closes what is open.
class DemoHost : public w32::SilentHost {
public:
  DemoHost(const uint8_t *data, size_t size, DemoWatcher &watcher) : in_(data, size), watcher_(watcher) {
    // The first byte says how the link's openings go: all succeed, or all fail with one of the
    // shell's codes (0 to 32), which shows the error box.
    uint8_t opening = in_.Byte();
    if (opening & 1) launch_.SetResult(int(opening >> 1) % 33);
    w32::SetHostBackend(this);
  }
  ~DemoHost() override { w32::SetHostBackend(nullptr); }
  DemoHost(const DemoHost &) = delete;
  DemoHost &operator=(const DemoHost &) = delete;

  void WaitForInput(int timeoutMs) override {
    if (timeoutMs == 0) return;               // a poll, not a wait
    if (driver_ && driver_->OnIdle()) return; // the command's next input step
    if (driver_) {
      driver_.reset();
      watcher_.After();
    }
    if (!in_.Empty() && w32::ActiveTopLevel()) {
      Start(NextLine(in_));
      return;
    }
    Close();
  }

private:
  void Start(const std::string &line) {
    std::string error;
    std::optional<host::Script> script = host::ParseScript(line, "storm", error);
    if (!script) {
      std::fprintf(stderr, "demo storm: a line the script language refuses: %s\n", error.c_str());
      std::abort();
    }
    driver_ = std::make_unique<host::Driver>(options_, std::move(script), false);
    driver_->WindowShown(nullptr, true); // the program is up: the command runs at once
    watcher_.Before(line);
    driver_->OnIdle();
  }

  void Close() {
    if (++closes_ > kMaxCloses) {
      std::fprintf(stderr, "demo storm: the program does not end when what is open is closed\n");
      std::abort();
    }
    if (ReleaseHeldButton()) return;
    HWND active = w32::ActiveTopLevel();
    if (closes_ % 2 || !active)
      PressEscape();
    else
      AskToClose(active);
  }

  ByteReader in_;
  DemoWatcher &watcher_;
  host::Options options_;
  LaunchStub launch_;
  std::unique_ptr<host::Driver> driver_;
  unsigned closes_ = 0;
};

} // namespace

int RunDemoStorm(const uint8_t *data, size_t size, DemoWatcher &watcher) {
  DemoHost host(data, size, watcher);
  char commandLine[] = "";
  return WinMain(::GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
}

} // namespace storm
