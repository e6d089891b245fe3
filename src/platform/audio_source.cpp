/*
 * Advances a clip's play time frame by frame and tells the scene's mixer of each start.
 */
#include "platform/audio_source.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace pa {

void AudioSource::SetClip(AudioClip clip) {
  clip_ = std::move(clip);
  playing_ = false;
}

void AudioSource::Play() {
  if (clip_.IsNone()) return;
  playing_ = true;
  played_ = 0;
  ++play_count_;
  GetScene().Audio().NoteStarted(clip_.path);
}

void AudioSource::OnFrame() {
  if (!playing_ || GetScene().Audio().Paused()) return;
  played_ += GameClock().DeltaTime();
  if (clip_.seconds <= 0 || played_ < clip_.seconds) return;
  if (loop_) {
    // Keeps the overshoot so the loop holds its time: 2.3 seconds into a 2 second clip becomes
    // 0.3.
    played_ = std::fmod(played_, clip_.seconds);
  } else {
    playing_ = false;
  }
}

}  // namespace pa
