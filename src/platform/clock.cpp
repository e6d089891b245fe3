/*
 * Supplies game time, either stepped by hand or measured on the steady clock, so a change of the
 * system date moves RealClock's UTC value but not its frame times.
 */
#include "platform/clock.h"

#include <cmath>

namespace pa {

std::int64_t ManualClock::UtcNowSeconds() const {
  // Only whole seconds count: 1.9 elapsed adds 1.
  return utc_start_ + static_cast<std::int64_t>(std::floor(elapsed_.load()));
}

void ManualClock::Advance(double seconds) {
  delta_ = seconds;
  elapsed_ = elapsed_ + seconds;  // one writer: the game thread
}

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t RealClock::UtcNowSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void RealClock::Tick() {
  const double now =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  // Must come before elapsed_ is overwritten, as it still needs the previous frame's time.
  delta_ = now - elapsed_;
  elapsed_ = now;
}

}  // namespace pa
