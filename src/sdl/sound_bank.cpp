/*
 * Turns the registered clips into mixer chunks. The task runner calls SynthesiseNext, which makes
 * one clip a call into sounds_; Ready touches that map only once the runner is idle, then gives
 * each entry its chunk, and Find looks chunks up by path.
 */
#include "sdl/sound_bank.h"

#include "platform/audio_clip_library.h"
#include "platform/log.h"
#include "sdl/sound_synth.h"

namespace pa {

SoundBank::SoundBank(const AudioClipLibrary& clips)
    : clips_(clips.Clips().rbegin(), clips.Clips().rend()),  // taken from the back
      synthesis_(MakeTaskRunner([this] { return SynthesiseNext(); })) {
  synthesis_->Wake();
}

bool SoundBank::SynthesiseNext() {
  if (clips_.empty()) return false;
  const auto [path, seconds] = std::move(clips_.back());
  clips_.pop_back();
  bool known = false;
  sounds_[path].samples = SynthesiseClip(path, seconds, known);
  if (!known) Log::Info("sounds: no recipe for clip \"" + path + "\"; playing a plain blip");
  return !clips_.empty();
}

bool SoundBank::Ready() {
  if (handed_) return true;
  synthesis_->RunSlice();
  if (synthesis_->Busy()) return false;
  // Mix_QuickLoad_RAW keeps a pointer into samples instead of copying them, so the vectors must
  // stay unchanged for as long as the chunks are in use.
  for (auto& [path, sound] : sounds_) {
    sound.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                          static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t)));
  }
  handed_ = true;
  return true;
}

SoundBank::~SoundBank() {
  synthesis_.reset();  // before the sounds it writes
  for (auto& [path, sound] : sounds_) {
    if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
  }
}

Mix_Chunk* SoundBank::Find(std::string_view path) const {
  const auto it = sounds_.find(path);
  return it == sounds_.end() ? nullptr : it->second.chunk;
}

}  // namespace pa
