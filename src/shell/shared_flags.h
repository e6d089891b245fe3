#pragma once

#include <cstdint>

namespace pa {

// Flags one machine sets and another reads, kept where both can reach them.
struct SharedFlags {
  // 1 once a poker screen has started (PK5_Data::ShowMode); the Little Mary top lamp runs
  // only then.
  static inline std::int32_t ShowMode = 0;
};

}  // namespace pa
