#pragma once

#include <cstdint>

#include "platform/record_fields.h"

namespace pa {

// Flags one machine sets and another reads, kept where both can reach them.
struct SharedFlags {
  // ShowMode: 1 once a poker screen has started; the Little Mary top lamp runs only then.
#define PA_SHARED_FLAGS_FIELDS(X) X(std::int32_t, ShowMode, 0)

  PA_SHARED_FLAGS_FIELDS(PA_DECLARE_RECORD_FIELD)

  // The current game's.
  static SharedFlags& Get() { return GameRecords().Get<SharedFlags>(); }
};

}  // namespace pa
