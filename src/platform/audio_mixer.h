#pragma once

#include <string>
#include <vector>

namespace pa {

// What all audio sources of a scene share: the global pause and the record of the clips
// started (the driver's dump shows them; the window front end mixes from the sources).
class AudioMixer {
 public:
  // While paused nothing is heard and playing clips do not advance; sources keep their
  // state, so lifting the pause carries on where it was.
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }

  void NoteStarted(const std::string& path) { started_.push_back(path); }
  // The clip paths started since the record was last taken, in order.
  const std::vector<std::string>& StartedClips() const { return started_; }
  std::vector<std::string> TakeStartedClips();

 private:
  bool paused_ = false;
  std::vector<std::string> started_;
};

}  // namespace pa
