#pragma once

#include "platform/clock.h"
#include "platform/services.h"

namespace pa {

// The screens wait with a start time taken from the game clock and a check that strictly
// more than the given seconds have passed since.
inline float DelayTimerNow() { return GameClock().Time(); }
inline bool DelayTimerPassed(float start, float seconds) {
  return GameClock().Time() > start + seconds;
}

}  // namespace pa
