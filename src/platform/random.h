#pragma once

#include <cstdint>
#include <deque>

namespace pa {

// Uniform integers in [lo, hi): lo included, hi excluded, every value equally likely.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Requires lo < hi; otherwise returns lo.
  virtual int Range(int lo, int hi) = 0;
};

// PCG32 (O'Neill's XSH-RR output over a 64-bit LCG) with Lemire's multiply-and-reject
// reduction, so a bounded draw is unbiased and costs about one multiplication.
class Pcg32Random final : public RandomSource {
 public:
  explicit Pcg32Random(std::uint64_t seed = 0x853c49e6748fea9bULL,
                       std::uint64_t stream = 0xda3e39cb94b95bdbULL);

  std::uint32_t Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // Uniform in [0, bound); bound > 0.
  std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t m = static_cast<std::uint64_t>(Next()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        m = static_cast<std::uint64_t>(Next()) * bound;
        low = static_cast<std::uint32_t>(m);
      }
    }
    return static_cast<std::uint32_t>(m >> 32);
  }

  int Range(int lo, int hi) override {
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(static_cast<std::int64_t>(lo) + Below(span));
  }

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

// Hands out the values a test lists, in order, checking each against the asked range, so a
// test can script every draw of a rule. Running out or a value outside the range throws:
// that is a broken test, not a game state.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> values) : values_(values) {}

  void Push(int value) { values_.push_back(value); }
  void Push(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
  std::size_t Remaining() const { return values_.size(); }
  int Range(int lo, int hi) override;

 private:
  std::deque<int> values_;
};

}  // namespace pa
