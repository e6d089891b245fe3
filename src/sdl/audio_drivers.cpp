/*
 * Works out which sound drivers SDL should try. HasAlsaCard looks for a PCM device node, and its
 * answer is meant as the flag with which AudioDriversToTry filters the list of available drivers.
 */
#include "sdl/audio_drivers.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

namespace pa {

bool HasAlsaCard(const std::filesystem::path& dev_snd) {
  std::error_code error;
  // The error_code forms do not throw, so a missing or unreadable directory ends the loop and
  // counts as no card.
  for (std::filesystem::directory_iterator it(dev_snd, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().starts_with("pcm")) return true;
  }
  return false;
}

std::string AudioDriversToTry(const std::vector<std::string>& available, bool has_alsa_card) {
  static constexpr std::array<std::string_view, 2> kNoSound = {"disk", "dummy"};
  // Drivers that open the ALSA card directly (sndio goes through ALSA on Linux).
  static constexpr std::array<std::string_view, 2> kOnTheCard = {"alsa", "sndio"};
  std::string list;
  for (const std::string& driver : available) {
    if (std::find(kNoSound.begin(), kNoSound.end(), driver) != kNoSound.end()) continue;
    if (!has_alsa_card &&
        std::find(kOnTheCard.begin(), kOnTheCard.end(), driver) != kOnTheCard.end())
      continue;
    // With "alsa", "pulseaudio" and "dummy" available, the list is "alsa,pulseaudio" with a card
    // and "pulseaudio" without.
    if (!list.empty()) list += ',';
    list += driver;
  }
  return list;
}

}  // namespace pa
