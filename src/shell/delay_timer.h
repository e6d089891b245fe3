#pragma once

#include "platform/clock.h"
#include "platform/services.h"

namespace pa {

// A wait on the game clock: Restart() takes the start time, Passed(s) is true once strictly
// more than s seconds have gone by since. A timer never restarted counts from time 0.
class DelayTimer {
 public:
  void Restart() { start_ = GameClock().Time(); }
  bool Passed(float seconds) const { return GameClock().Time() > start_ + seconds; }

 private:
  float start_ = 0;
};

}  // namespace pa
