#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace pa {
namespace {

// Chi-square over k equally likely cells; with the seed fixed the outcome is fixed too.
template <std::size_t K>
double ChiSquare(const std::array<int, K>& counts, int draws) {
  const double expected = static_cast<double>(draws) / K;
  double chi = 0;
  for (int c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

TEST(Pcg32Random, RangeStaysInsideHalfOpenBounds) {
  Pcg32Random random(7);
  for (auto [lo, hi] : {std::pair{0, 1}, {0, 52}, {-5, 5}, {15, 45}, {1, 5}}) {
    for (int i = 0; i < 2000; ++i) {
      const int v = random.Range(lo, hi);
      ASSERT_GE(v, lo);
      ASSERT_LT(v, hi);
    }
  }
  EXPECT_EQ(random.Range(3, 3), 3);  // an empty range gives its lower end
}

TEST(Pcg32Random, FullIntRangeDoesNotOverflow) {
  Pcg32Random random(9);
  for (int i = 0; i < 1000; ++i) {
    // The span from min to max is 4294967295, more than an int can hold, so a width computed in
    // int would overflow.
    const int v = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(v, std::numeric_limits<int>::max());
  }
}

TEST(Pcg32Random, DrawsAreUniformByChiSquare) {
  Pcg32Random random(2024);
  std::array<int, 24> counts{};
  // 240000 draws over 24 cells give an expected count of 10000 in each.
  const int draws = 240000;
  for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 24)];
  // 23 degrees of freedom: the 0.1% critical value is 49.7.
  EXPECT_LT(ChiSquare(counts, draws), 49.7);
}

TEST(Pcg32Random, SameSeedSameSequence) {
  Pcg32Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int va = a.Range(0, 1000);
    EXPECT_EQ(va, b.Range(0, 1000));
    differs |= va != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(ScriptedRandom, HandsOutValuesInOrderAndRejectsMisuse) {
  ScriptedRandom random{3, 0, 9};
  EXPECT_EQ(random.Range(0, 4), 3);
  EXPECT_EQ(random.Range(0, 1), 0);
  EXPECT_THROW(random.Range(0, 9), std::logic_error);  // 9 lies outside [0, 9)
  // The refused 9 was not used up by the throw: it is still next in line and fits [0, 10).
  EXPECT_EQ(random.Range(0, 10), 9);
  EXPECT_THROW(random.Range(0, 10), std::logic_error);  // exhausted
}

}  // namespace
}  // namespace pa
