/*
 * Tests number parsing that accepts a text only as a whole and leaves the target unchanged when it
 * refuses.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace pa {
namespace {

// The same answers on every standard library: whole text, from_chars's form.
TEST(NumberText, DoublesAreReadWholeInFromCharsForm) {
  // An empty optional means the text must be refused. Texts are std::string so that the last case
  // keeps its embedded zero character, which a C string would cut off.
  const struct {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"1.5", 1.5},
      {"-2", -2.0},
      {"1e3", 1000.0},
      {".5", 0.5},
      {"2.", 2.0},
      {"1E-2", 0.01},
      {"0", 0.0},
      {"", {}},
      {"-", {}},
      {" 1", {}},
      {"1 ", {}},
      {"+1", {}},
      {"--1", {}},
      {"0x10", {}},
      {"-0X1p3", {}},
      {"1.5x", {}},
      {"1e999", {}},
      {"-1e999", {}},
      {std::string("1\0", 2), {}},
  };
  for (const auto& c : cases) {
    // No case parses to -7, so finding it afterwards proves nothing was written.
    double value = -7;
    EXPECT_EQ(ParseWholeNumber(c.text, value), c.value.has_value()) << "'" << c.text << "'";
    EXPECT_EQ(value, c.value.value_or(-7)) << "'" << c.text << "'";
  }
}

TEST(NumberText, IntegersKeepTheirRange) {
  std::int32_t small = 0;
  EXPECT_TRUE(ParseWholeNumber("-2147483648", small));
  EXPECT_EQ(small, INT32_MIN);
  // One above the 32-bit maximum is refused here, yet fits the 64-bit target below.
  EXPECT_FALSE(ParseWholeNumber("2147483648", small));
  EXPECT_FALSE(ParseWholeNumber("1.0", small));
  EXPECT_FALSE(ParseWholeNumber("", small));
  std::int64_t big = 0;
  EXPECT_TRUE(ParseWholeNumber("2147483648", big));
  EXPECT_EQ(big, 2147483648LL);
}

}  // namespace
}  // namespace pa
