#include "sdl/sound_bank.h"

#include "platform/audio_clip_library.h"
#include "platform/log.h"
#include "sdl/sound_synth.h"

namespace pa {

SoundBank::SoundBank(const AudioClipLibrary& clips)
    : pending_(std::async(std::launch::async, [clips = clips.Clips()] {
        Sounds sounds;
        for (const auto& [path, seconds] : clips) {
          bool known = false;
          sounds[path].samples = SynthesiseClip(path, seconds, known);
          if (!known)
            Log::Info("sounds: no recipe for clip \"" + path + "\"; playing a plain blip");
        }
        return sounds;
      })) {}

bool SoundBank::Ready() {
  if (!pending_.valid()) return true;
  if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  sounds_ = pending_.get();
  for (auto& [path, sound] : sounds_) {
    sound.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                          static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t)));
  }
  return true;
}

SoundBank::~SoundBank() {
  for (auto& [path, sound] : sounds_) {
    if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
  }
}

Mix_Chunk* SoundBank::Find(std::string_view path) const {
  const auto it = sounds_.find(path);
  return it == sounds_.end() ? nullptr : it->second.chunk;
}

}  // namespace pa
