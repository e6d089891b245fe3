#include "platform/audio_mixer.h"

#include <utility>

namespace pa {

std::vector<std::string> AudioMixer::TakeStartedClips() {
  std::vector<std::string> taken = std::move(started_);
  started_.clear();
  return taken;
}

}  // namespace pa
