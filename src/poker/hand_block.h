#pragma once

#include <cstddef>

namespace pa {

inline constexpr std::size_t kHandSize = 5;

// Whether hand block p1p2 (entries p1p2 * 5 .. p1p2 * 5 + 4) lies inside an array of size.
constexpr bool HandBlockInside(int p1p2, std::size_t size) {
  return p1p2 >= 0 && static_cast<std::size_t>(p1p2) * kHandSize + kHandSize <= size;
}

constexpr std::size_t HandBlockStart(int p1p2) {
  return static_cast<std::size_t>(p1p2) * kHandSize;
}

}  // namespace pa
