/*
 * Reconciles the mixer's channels with a scene's audio sources. Sync compares each source with
 * what was remembered of it, halts or starts channels where the two differ, and builds the map for
 * the next call. owner_ records which source a channel was last started for, because the mixer
 * reuses a finished channel for another sound.
 */
#include "sdl/audio_bridge.h"

#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio_source.h"
#include "platform/scene.h"
#include "sdl/sound_bank.h"

namespace pa {

AudioBridge::~AudioBridge() {
  for (const auto& [key, playing] : playing_) Halt(key, playing);
}

// A remembered channel may since have gone to another source, so it is halted only while owner_
// still names this key; a channel of -1 fails the range test.
void AudioBridge::Halt(const Key& key, const Playing& playing) {
  if (playing.channel >= 0 && playing.channel < kChannels &&
      owner_[static_cast<std::size_t>(playing.channel)] == key) {
    Mix_HaltChannel(playing.channel);
    owner_[static_cast<std::size_t>(playing.channel)] = {};
  }
}

int AudioBridge::ChannelOf(std::uint64_t object_id, int place) const {
  const auto it = playing_.find({object_id, place});
  return it == playing_.end() ? -1 : it->second.channel;
}

void AudioBridge::Sync(Scene& scene) {
  // Sources started meanwhile begin once the sounds are there, if they still play.
  if (!sounds_.Ready()) return;
  const bool paused = scene.Audio().Paused();
  std::map<Key, Playing> still;
  for (GameObject* object : scene.DrawOrder()) {
    const bool active = object->ActiveInHierarchy();
    int place = 0;
    for (Component* component : object->Components()) {
      auto* source = dynamic_cast<AudioSource*>(component);
      const Key key{object->Id(), place++};
      if (source == nullptr) continue;
      const auto known = playing_.find(key);
      Playing state = known == playing_.end() ? Playing{} : known->second;
      // Entries found again leave playing_, so what remains after the loop belongs to sources that
      // are gone.
      if (known != playing_.end()) playing_.erase(known);
      if (!active || !source->IsPlaying()) {
        Halt(key, state);
        continue;
      }
      if (state.play_count != source->PlayCount()) {
        Halt(key, state);
        // The new count is kept even when no chunk or channel is found, so a failed start is not
        // retried until the count changes again.
        state = {source->PlayCount(), -1};
        if (Mix_Chunk* chunk = sounds_.Find(source->Clip().path)) {
          state.channel = Mix_PlayChannel(-1, chunk, source->Loop() ? -1 : 0);
          if (state.channel >= 0 && state.channel < kChannels) {
            owner_[static_cast<std::size_t>(state.channel)] = key;
            // The pause at the end acts only when it changes, so a sound started during one is
            // paused here.
            if (paused) Mix_Pause(state.channel);
          }
        }
      }
      still.emplace(key, state);
    }
  }
  if (scene.Audio().Volume() != volume_) {
    volume_ = scene.Audio().Volume();
    Mix_Volume(-1, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
  }
  // Sources that went away since the last frame.
  for (const auto& [key, state] : playing_) Halt(key, state);
  playing_ = std::move(still);
  if (paused != paused_) {
    paused_ = paused;
    if (paused) {
      Mix_Pause(-1);
    } else {
      Mix_Resume(-1);
    }
  }
}

}  // namespace pa
