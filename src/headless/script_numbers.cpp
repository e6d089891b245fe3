/*
 * Checks the numbers that scripts pass as frame counts and seconds. The output argument is written
 * only on success, and the limits are spelled out again in the error texts, so the two must change
 * together.
 */
#include "headless/script_numbers.h"

#include <cmath>

#include "platform/number_text.h"

namespace pa {
namespace {

constexpr std::int64_t kMaxFrames = 100'000'000;
constexpr double kMaxSeconds = 1'000'000;

}  // namespace

std::optional<std::string> ParseFrameCount(const std::string& text, std::int64_t& frames) {
  std::int64_t value = 0;
  if (!ParseWholeNumber(text, value) || value < 0 || value > kMaxFrames) {
    return "'" + text + "' is not a whole number of frames from 0 to 100000000";
  }
  frames = value;
  return std::nullopt;
}

std::optional<std::string> ParseSeconds(const std::string& text, double& seconds) {
  double value = 0;
  // NaN is neither below 0 nor above the limit, so without the isfinite test it would pass both
  // range checks.
  if (!ParseWholeNumber(text, value) || !std::isfinite(value) || value < 0 || value > kMaxSeconds) {
    return "'" + text + "' is not a number of seconds from 0 to 1000000";
  }
  seconds = value;
  return std::nullopt;
}

}  // namespace pa
