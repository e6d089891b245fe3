#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pa {

// Credits and wins are signed 32-bit counts. Sums and products are taken in 64 bits and
// saturated at the 32-bit bounds, so no amount ever wraps round.
inline std::int32_t SaturateCredits(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t AddCredits(std::int32_t a, std::int64_t b) {
  // b is clamped first so that a + b itself cannot leave the 64-bit range.
  return SaturateCredits(
      static_cast<std::int64_t>(a) +
      std::clamp<std::int64_t>(b, -(std::int64_t{1} << 40), std::int64_t{1} << 40));
}

// What every free-credit gift pays: a watched rewarded video, the low-balance gift and the
// Little Mary round-count bonus.
inline constexpr std::int32_t kFreeCredits = 300;

inline std::int32_t MultiplyCredits(std::int32_t a, std::int32_t b) {
  return SaturateCredits(static_cast<std::int64_t>(a) * b);
}

}  // namespace pa
