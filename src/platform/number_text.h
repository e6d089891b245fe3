#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace pa {

bool ParseWholeDouble(std::string_view text, double& value);

// True when all of text is one number of T in std::from_chars's form (no blanks, no '+').
// Floating-point values go through ParseWholeDouble: not every standard library we build
// with has the floating-point from_chars.
template <class T>
bool ParseWholeNumber(std::string_view text, T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    double parsed = 0;
    if (!ParseWholeDouble(text, parsed)) return false;
    value = static_cast<T>(parsed);
    return true;
  } else {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
  }
}

}  // namespace pa
