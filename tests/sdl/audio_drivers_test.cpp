// Which audio drivers SDL may try: nothing that only prints ALSA's errors on a machine
// without a sound card.
#include "sdl/audio_drivers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace pa {
namespace {

TEST(AudioDrivers, LeaveOutWhatCannotSoundHere) {
  const std::vector<std::string> debian = {"pulseaudio", "alsa", "sndio", "pipewire",
                                           "dsp",        "disk", "dummy"};
  EXPECT_EQ(AudioDriversToTry(debian, true), "pulseaudio,alsa,sndio,pipewire,dsp");
  EXPECT_EQ(AudioDriversToTry(debian, false), "pulseaudio,pipewire,dsp");
  EXPECT_EQ(AudioDriversToTry({"alsa", "disk", "dummy"}, false), "");
}

TEST(AudioDrivers, ACardIsAPcmDevice) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("pa-snd-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  EXPECT_FALSE(HasAlsaCard(dir));  // no folder at all
  fs::create_directories(dir);
  std::ofstream(dir / "timer").put('x');
  EXPECT_FALSE(HasAlsaCard(dir));
  std::ofstream(dir / "pcmC0D0p").put('x');
  EXPECT_TRUE(HasAlsaCard(dir));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pa
