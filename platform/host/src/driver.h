// What a host does when the queue goes idle: replay the next step of the input script, take the
// screenshots, and, in headless runs, close the program once there is nothing left to do.
#pragma once

#include "host/message_log.h"
#include "host/options.h"
#include "host/script.h"
#include "win32/types.h"
#include "w32/host_backend.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

class Driver {
public:
  Driver(const Options &options, std::optional<Script> script, bool closeWhenDone);

  void WindowShown(HWND topLevel, bool visible);
  // The backends call this first whenever the program waits for input: the message log is
  // written out then, so that a live run can be followed.
  void Waiting() {
    if (log_) log_->Flush();
  }
  void SetLog(MessageLog *log) { log_ = log; }
  // The factor the screen shows windows at, for the script's shotscaled pictures.
  void SetScale(int factor) { scale_ = factor; }
  // Runs the next step; false when there is nothing to do (the host may then wait for a person).
  bool OnIdle();
  // 0, or the exit status the run must end with (a failed script step, a program that won't close).
  int Failure() const { return failure_; }
  // After the program ended: what it ended before doing ("" when nothing was left).
  std::string Unfinished() const;

private:
  enum class Phase { WaitingForWindow, Script, Finish, Closing, Done };

  bool RunCommand(const ScriptCommand &c);
  bool Fail(const std::string &message, int status);
  bool Shot(HWND active, const std::string &file, int factor = 1);
  bool WriteCounts(const std::string &file);
  void Finish();
  bool Close();

  Options options_;
  std::optional<Script> script_;
  bool closeWhenDone_;
  Phase phase_ = Phase::WaitingForWindow;
  size_t next_ = 0;                    // next script command
  std::vector<w32::InputEvent> steps_; // input still to post for the current command, one per idle
  POINT pointer_{-1000000, -1000000};  // where the scripted pointer is, in screen coordinates
  bool shown_ = false;
  unsigned idleWithoutWindow_ = 0;
  unsigned long long eventsPosted_ = 0; // input events the script has posted so far
  unsigned closeAttempts_ = 0;
  int failure_ = 0;
  int scale_ = 1;
  MessageLog *log_ = nullptr;
};

// A picture of every visible top-level window at its screen position over a plain desktop; the
// pixels are returned with the view pointing into them. False when no window is visible.
bool ComposeDesktop(std::vector<uint32_t> &pixels, w32::SurfaceView &view);

} // namespace host
