#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

class AudioClipLibrary;

// The mixer's sounds of every registered clip, synthesised once at start on a thread of
// their own, so the first frame need not wait for them.
class SoundBank {
 public:
  explicit SoundBank(const AudioClipLibrary& clips);
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Hands the synthesised sounds to the mixer once they are ready; true from then on.
  bool Ready();
  // Null for a path that was not registered, and for every path until Ready.
  Mix_Chunk* Find(std::string_view path) const;

 private:
  struct Sound {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  using Sounds = std::map<std::string, Sound, std::less<>>;

  std::future<Sounds> pending_;
  Sounds sounds_;
};

}  // namespace pa
