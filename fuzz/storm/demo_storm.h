// A storm of host input on the whole demo. The first byte says whether the link's openings
// succeed; the following bytes become input script commands (move, down, up,
// click and wheel at any point of a control or of the window, key, keydown and keyup of any key,
// syscommand with any id) that the host's own driver runs on the active window, one command each
// time the program waits for input, as it runs a script: the main dialog, the about box and any
// box they open take them as from a person. After the last command whatever is open is closed
// (a held button let go, Escape, the close box) until the program ends; a program that does not
// end then fails the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace storm {

// Told before each command (its script line) and after it, once the program waits again.
class DemoWatcher {
public:
  virtual ~DemoWatcher() = default;
  virtual void Before(const std::string &line) {}
  virtual void After() {}
};

// Runs the demo program from its start (the framework's WinMain) to its end; returns its result.
int RunDemoStorm(const uint8_t *data, size_t size, DemoWatcher &watcher);

} // namespace storm
