/*
 * Keeps a bounded list of started clips, oldest first, and counts those it had to leave out.
 */
#include "platform/audio_mixer.h"

#include <utility>

namespace pa {

void AudioMixer::NoteStarted(const std::string& path) {
  // Must come first: with a limit of 0 the code below would erase from an empty list.
  if (limit_ == 0) {
    ++dropped_;
    return;
  }
  if (started_.size() >= limit_) {
    started_.erase(started_.begin());
    ++dropped_;
  }
  started_.push_back(path);
}

void AudioMixer::SetRecordLimit(std::size_t limit) {
  limit_ = limit;
  if (started_.size() <= limit_) return;
  const auto excess = started_.size() - limit_;
  started_.erase(started_.begin(), started_.begin() + static_cast<std::ptrdiff_t>(excess));
  dropped_ += excess;
}

std::vector<std::string> AudioMixer::TakeStartedClips() {
  std::vector<std::string> taken = std::move(started_);
  // A moved-from vector has no guaranteed content, so empty it explicitly.
  started_.clear();
  dropped_ = 0;
  return taken;
}

}  // namespace pa
