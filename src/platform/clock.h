#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace pa {

// Game time: seconds since the app started (as a 32-bit float, which is what the screens
// store in their delay timers), the length of the last frame, and the wall-clock date.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual float Time() const = 0;
  // Time() in full precision, for clocks built on this one.
  virtual double Seconds() const = 0;
  virtual float DeltaTime() const = 0;
  // Seconds since 1970-01-01 00:00:00 UTC.
  virtual std::int64_t UtcNowSeconds() const = 0;
};

// Advanced by hand: the headless driver and the tests step it one frame at a time. Advert
// callbacks read it from their network's thread, so each value is read and written whole.
class ManualClock final : public Clock {
 public:
  float Time() const override { return static_cast<float>(elapsed_.load()); }
  double Seconds() const override { return elapsed_.load(); }
  float DeltaTime() const override { return static_cast<float>(delta_.load()); }
  std::int64_t UtcNowSeconds() const override;

  void Advance(double seconds);
  void SetUtcStart(std::int64_t seconds) { utc_start_ = seconds; }
  double Elapsed() const { return elapsed_; }

 private:
  std::atomic<double> elapsed_ = 0;
  std::atomic<double> delta_ = 0;
  std::atomic<std::int64_t> utc_start_ = 1'767'225'600;  // 2026-01-01, so runs are reproducible
};

// Follows the steady clock; Tick() is called once at the start of every frame.
class RealClock final : public Clock {
 public:
  RealClock();
  float Time() const override { return static_cast<float>(elapsed_); }
  double Seconds() const override { return elapsed_; }
  float DeltaTime() const override { return static_cast<float>(delta_); }
  std::int64_t UtcNowSeconds() const override;
  void Tick();

 private:
  std::chrono::steady_clock::time_point start_;
  double elapsed_ = 0;
  double delta_ = 0;
};

}  // namespace pa
