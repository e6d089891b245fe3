#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/task_runner.h"

namespace pa {

class AudioClipLibrary;

// The mixer's sounds of every registered clip, synthesised once at start away from the
// frame (on a thread, or a clip a frame where there are no threads), so the first frame
// need not wait for them.
class SoundBank {
 public:
  explicit SoundBank(const AudioClipLibrary& clips);
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Called once a frame: synthesises on, and hands the sounds to the mixer once they are
  // ready; true from then on.
  bool Ready();
  // Null for a path that was not registered, and for every path until Ready.
  Mix_Chunk* Find(std::string_view path) const;

 private:
  struct Sound {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  using Sounds = std::map<std::string, Sound, std::less<>>;

  // The synthesis's slice: the next clip; false once every clip is made.
  bool SynthesiseNext();

  std::vector<std::pair<std::string, float>> clips_;  // path and length still to make, last first
  Sounds sounds_;
  bool handed_ = false;
  std::unique_ptr<TaskRunner> synthesis_;  // last: it starts once everything above is in place
};

}  // namespace pa
