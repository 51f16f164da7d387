#include "warning_tone.h"
#include "alsa_quiet.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

namespace host {

WarningTone::~WarningTone() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool WarningTone::Open() {
  AlsaQuiet quiet; // SDL reports the failure itself, in one line
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!device_) {
    // No output device at all is a machine without sound; a device that will not open is a fault.
    if (SDL_GetNumAudioDevices(0) > 0) std::fprintf(stderr, "the beep cannot be played: %s\n", SDL_GetError());
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void WarningTone::Play() {
  if (unavailable_) return;
  if (!device_ && !Open()) {
    unavailable_ = true;
    return;
  }
  std::vector<int16_t> tone(22050 / 7); // about 150 ms of an 880 Hz square wave
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 12) % 2 ? 3000 : -3000;
  SDL_QueueAudio(device_, tone.data(), Uint32(tone.size() * sizeof(int16_t)));
}

} // namespace host
