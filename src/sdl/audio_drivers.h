#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pa {

// Whether the machine has an ALSA sound card: a PCM device under dev_snd ("/dev/snd").
bool HasAlsaCard(const std::filesystem::path& dev_snd = "/dev/snd");

// The audio drivers for SDL to try, in its own order, joined by ",": every real one that
// is available, leaving those that open the ALSA card out on a machine without one (they
// would only print ALSA's errors on the terminal), and the file and null outputs always. Empty: no
// driver can give sound here.
std::string AudioDriversToTry(const std::vector<std::string>& available, bool has_alsa_card);

}  // namespace pa
