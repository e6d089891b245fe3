#pragma once

#include <cstdint>

#include "platform/audio_clip_library.h"
#include "platform/component.h"

namespace pa {

// Plays one clip at a time, as a component of a scene object.
class AudioSource final : public Component {
 public:
  std::string_view TypeName() const override { return "AudioSource"; }

  const AudioClip& Clip() const { return clip_; }
  // Changing the clip stops the source; an empty clip clears it.
  void SetClip(AudioClip clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool LinearRolloff() const { return linear_rolloff_; }
  void SetLinearRolloff(bool linear) { linear_rolloff_ = linear; }

  // Starts the clip from its beginning (again, when it is playing); nothing without a clip.
  void Play();
  void Stop() { playing_ = false; }
  // A clip of known length stops by itself when it has played through, unless it loops.
  bool IsPlaying() const { return playing_; }
  // Counts the starts, so a mixer can tell a restart from a clip that plays on.
  std::uint64_t PlayCount() const { return play_count_; }
  float PlayedSeconds() const { return played_; }

  void OnFrame() override;

 private:
  AudioClip clip_;
  bool loop_ = false;
  bool linear_rolloff_ = false;
  bool playing_ = false;
  float played_ = 0;
  std::uint64_t play_count_ = 0;
};

}  // namespace pa
