// The SDL host's beep on a machine without a sound card: not heard, and nothing on the terminal.
#include "warning_tone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

TEST(WarningTone, MissingSoundDeviceIsSilentOnTheTerminal) {
  // ALSA with a configuration that knows no device: the machine without a sound card, whatever
  // this one has. Its library would print "Unknown PCM default" and more.
  namespace fs = std::filesystem;
  std::string config = (fs::temp_directory_path() / ("kolvane-no-sound-" + std::to_string(getpid()))).string();
  std::FILE *f = std::fopen(config.c_str(), "w");
  ASSERT_TRUE(f);
  std::fclose(f);
  setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);

  testing::internal::CaptureStderr();
  {
    host::WarningTone tone;
    tone.Play();
    tone.Play(); // and a second beep says nothing either
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  fs::remove(config);
}

} // namespace
