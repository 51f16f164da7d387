// A private X display for tests of the SDL host: an Xvfb server of its own (found free by the
// server itself), programs started on it, the desktop tools run against it, and waits on
// conditions rather than sleeps.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hosttest {

// Waits until `condition` holds, looking every few milliseconds; false when `limit` passed first.
bool WaitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit = std::chrono::seconds(30));

// A program started in the background, ended (SIGTERM, then SIGKILL) when this goes.
class Child {
public:
  Child() = default;
  Child(pid_t pid) : pid_(pid) {}
  Child(Child &&other) noexcept : pid_(other.pid_), status_(other.status_) { other.pid_ = -1; }
  Child &operator=(Child &&other) noexcept;
  ~Child();

  bool Running() const { return pid_ > 0; }
  // The exit status once it ended within `limit` (-1 when it ended by a signal); nullopt otherwise.
  std::optional<int> Wait(std::chrono::milliseconds limit);

private:
  void End();
  pid_t pid_ = -1;
  int status_ = -1;
};

class XDisplay {
public:
  // Starts Xvfb with a screen of width x height at 24 bits; `error` set when it could not.
  XDisplay(int width, int height, std::string &error);
  ~XDisplay();
  XDisplay(const XDisplay &) = delete;
  XDisplay &operator=(const XDisplay &) = delete;

  static bool XvfbInstalled();
  std::string Name() const { return ":" + std::to_string(number_); }

  // Starts argv[0] on this display with `env` added (a value of nullopt removes the variable),
  // its standard output and error going to the files given.
  Child Start(const std::vector<std::string> &argv, const std::map<std::string, std::optional<std::string>> &env,
              const std::string &out, const std::string &err) const;
  // Runs a desktop tool on this display and returns what it printed; nullopt when it failed.
  std::optional<std::string> Tool(const std::vector<std::string> &argv) const;

private:
  Child server_;
  int number_ = -1;
};

} // namespace hosttest
