#pragma once

#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace pa {

// The clock the screens read, over the front end's frame clock. A drawn frame may run
// several game steps (the player's game speed); each step after the first moves game time
// on by one more frame delta, so every animation, count-up and wait runs that many times
// faster while the game sees the same steps, and so the same outcomes, as at one step a
// frame. With one step a frame it reads exactly as the frame clock does.
class SteppedClock final : public Clock {
 public:
  explicit SteppedClock(const Clock& frames) : frames_(frames) {}

  float Time() const override { return static_cast<float>(Seconds()); }
  double Seconds() const override { return frames_.Seconds() + ahead_.load(); }
  float DeltaTime() const override { return frames_.DeltaTime(); }
  std::int64_t UtcNowSeconds() const override { return frames_.UtcNowSeconds(); }

  // Call once a drawn frame, after the frame clock has moved on.
  void BeginFrame();
  // Call before each game step of the frame.
  void Step();

 private:
  const Clock& frames_;
  std::atomic<double> ahead_ = 0;  // game seconds run beyond the frame clock
  double frame_start_ = 0;         // the frame clock's reading at the previous frame
  double frame_delta_ = 0;
  int steps_ = 0;
};

}  // namespace pa
