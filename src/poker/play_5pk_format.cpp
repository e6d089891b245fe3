/*
 * Inserts commas from the right: 1234567 gets them at 4, then 1, giving 1,234,567.
 */
#include "poker/play_5pk_format.h"

namespace pa {

std::string GroupedNumber(std::int64_t value) {
  std::string digits = std::to_string(value);
  if (value < 1000) return digits;
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return digits;
}

}  // namespace pa
