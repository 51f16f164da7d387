// While one of these lives, ALSA's library keeps its error messages to itself. SDL's ALSA driver
// has them printed to the terminal when it finds no sound card, eight lines for one beep.
#pragma once

namespace host {

class AlsaQuiet {
public:
  AlsaQuiet();
  ~AlsaQuiet();
  AlsaQuiet(const AlsaQuiet &) = delete;
  AlsaQuiet &operator=(const AlsaQuiet &) = delete;

private:
  void *library_ = nullptr; // the ALSA library SDL loads too; null when there is none
};

} // namespace host
