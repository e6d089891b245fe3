#include "platform/stepped_clock.h"

namespace pa {

void SteppedClock::BeginFrame() {
  frame_delta_ = frames_.Seconds() - frame_start_;
  frame_start_ = frames_.Seconds();
  steps_ = 0;
}

void SteppedClock::Step() {
  if (steps_++ > 0) ahead_ = ahead_ + frame_delta_;  // one writer: the game thread
}

}  // namespace pa
