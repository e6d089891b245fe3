#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pa {

// What all audio sources of a scene share: the global pause and the record of the clips
// started (the driver's dump shows them; the window front end mixes from the sources). The
// record keeps the latest clips only, so a long session does not grow it.
class AudioMixer {
 public:
  static constexpr std::size_t kDefaultRecordLimit = 256;

  // While paused nothing is heard and playing clips do not advance; sources keep their
  // state, so lifting the pause carries on where it was.
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }
  // How loud everything is heard, 0 (silent) to 1 (as made); the player's setting.
  void SetVolume(float volume) { volume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume; }
  float Volume() const { return volume_; }

  void NoteStarted(const std::string& path);
  // How many of the latest starts the record keeps; 0 keeps none (the window reads none).
  void SetRecordLimit(std::size_t limit);
  // The clip paths started since the record was last taken, in order, the latest at most.
  const std::vector<std::string>& StartedClips() const { return started_; }
  // How many earlier starts since the record was taken the limit left out.
  std::uint64_t DroppedClips() const { return dropped_; }
  std::vector<std::string> TakeStartedClips();

 private:
  bool paused_ = false;
  float volume_ = 1;
  std::size_t limit_ = kDefaultRecordLimit;
  std::vector<std::string> started_;
  std::uint64_t dropped_ = 0;
};

}  // namespace pa
