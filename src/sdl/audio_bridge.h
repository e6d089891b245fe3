#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace pa {

class Scene;
class SoundBank;

// Makes the mixer follow the scene's audio model once per frame: a source that starts (or
// restarts) a clip gets a channel, one that stops, is switched off or goes away has its
// channel halted, the scene's global pause pauses every channel and its volume sets every
// channel's. A source that plays while the sounds are still being made starts once they are
// ready.
class AudioBridge {
 public:
  static constexpr int kChannels = 32;

  explicit AudioBridge(SoundBank& sounds) : sounds_(sounds) {}
  ~AudioBridge();
  AudioBridge(const AudioBridge&) = delete;
  AudioBridge& operator=(const AudioBridge&) = delete;

  void Sync(Scene& scene);
  // The channel playing for the source with that object id and component place, or -1.
  int ChannelOf(std::uint64_t object_id, int place) const;

 private:
  using Key = std::pair<std::uint64_t, int>;  // object id, place among its components
  struct Playing {
    std::uint64_t play_count = 0;
    int channel = -1;
  };

  void Halt(const Key& key, const Playing& playing);

  SoundBank& sounds_;
  std::map<Key, Playing> playing_;
  std::array<Key, kChannels> owner_{};
  bool paused_ = false;
  float volume_ = 1;
};

}  // namespace pa
