/*
 * Seeds the generator and serves scripted draws.
 */
#include "platform/random.h"

#include <stdexcept>
#include <string>

namespace pa {

// The increment must be odd for the generator's full period: stream 5 gives 11. The first Next
// moves state_ from 0 to the increment, the second mixes in the seed.
Pcg32Random::Pcg32Random(std::uint64_t seed, std::uint64_t stream)
    : increment_((stream << 1u) | 1u) {
  Next();
  state_ += seed;
  Next();
}

int ScriptedRandom::Range(int lo, int hi) {
  if (values_.empty()) {
    throw std::logic_error("scripted random: no value left for a draw in [" + std::to_string(lo) +
                           ", " + std::to_string(hi) + ")");
  }
  const int value = values_.front();
  if (value < lo || value >= hi) {
    throw std::logic_error("scripted random: " + std::to_string(value) + " is outside [" +
                           std::to_string(lo) + ", " + std::to_string(hi) + ")");
  }
  // Removed only once accepted, so a refused value stays first.
  values_.pop_front();
  return value;
}

}  // namespace pa
