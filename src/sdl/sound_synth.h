#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pa {

inline constexpr int kSynthRate = 44100;

// The sound of a clip path, made from notes: stereo 16-bit samples at kSynthRate. seconds
// > 0 sets the length (music fills it; an effect is cut or padded to it); 0 takes the
// sound's own length. A path without a recipe gets a soft blip of its own pitch, and
// known is false.
std::vector<std::int16_t> SynthesiseClip(std::string_view path, float seconds, bool& known);

}  // namespace pa
