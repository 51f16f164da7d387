// The SDL host's beep: a short soft tone on the default sound device. A machine without one is
// expected and stays silent, on the speaker and on the terminal.
#pragma once

#include <cstdint>

namespace host {

class WarningTone {
public:
  WarningTone() = default;
  ~WarningTone();
  WarningTone(const WarningTone &) = delete;
  WarningTone &operator=(const WarningTone &) = delete;

  void Play();

private:
  bool Open();

  uint32_t device_ = 0;      // SDL audio device, opened on the first beep
  bool subsystem_ = false;   // SDL's audio subsystem is ours to close
  bool unavailable_ = false; // the first beep found no way to sound: later ones do not try again
};

} // namespace host
