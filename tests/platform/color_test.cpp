#include "platform/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pa {
namespace {

// Pictures keep their bytes: the channel rounds as std::lround of the scaled value does, at
// and beside every half step, where rounding in float alone goes wrong.
TEST(ColorChannel, RoundsAsLroundAtEveryHalfStep) {
  const auto reference = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (int step = 0; step < 256; ++step) {
    float v = (static_cast<float>(step) + 0.5f) / 255.0f;
    for (int i = 0; i < 8; ++i) v = std::nextafter(v, 0.0f);
    for (int i = 0; i < 16; ++i, v = std::nextafter(v, 2.0f)) {
      ASSERT_EQ(ToChannel8(v), reference(v)) << v;
    }
  }
  const float largest_below_half = std::nextafter(0.5f, 0.0f) / 255.0f;
  for (const float v : {0.0f, -0.0f, -1.0f, 1.0f, 1.5f, largest_below_half,
                        std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(ToChannel8(v), reference(v)) << v;
  }
  EXPECT_EQ(ToChannel8(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace pa
