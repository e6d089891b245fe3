/*
 * Keeps clip lengths by path. Registering a path again replaces its length, and a negative length
 * becomes 0, which stands for not known.
 */
#include "platform/audio_clip_library.h"

#include <algorithm>

#include "platform/log.h"

namespace pa {

void AudioClipLibrary::Register(std::string path, float seconds) {
  clips_[std::move(path)] = std::max(seconds, 0.0f);
}

AudioClip AudioClipLibrary::Load(std::string_view path) const {
  const auto it = clips_.find(path);
  if (it == clips_.end()) {
    Log::Error("audio: no clip \"" + std::string(path) + "\"");
    return {};
  }
  return {it->first, it->second};
}

}  // namespace pa
