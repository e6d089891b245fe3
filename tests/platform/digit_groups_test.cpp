#include "platform/digit_groups.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/label.h"

namespace pa {
namespace {

TEST(DigitGroups, WholeNumbersOfFourDigitsOrMoreAreGroupedInThrees) {
  const struct {
    std::string text, grouped;
  } cases[] = {
      {"999", "999"},
      {"1000", "1,000"},
      {"1067", "1,067"},
      {"-5000000000", "-5,000,000,000"},
      {"WIN 12500", "WIN 12,500"},
      {"+ 300 \n\n$：1300", "+ 300 \n\n$：1,300"},
      {"BET ALL\n792", "BET ALL\n792"},
      {"1,067", "1,067"},          // already grouped
      {"8.2088811", "8.2088811"},  // a fraction is no whole number
      {"1234.5678", "1,234.5678"},
      {"大獎！50000", "大獎！50,000"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GroupDigits(c.text), c.grouped) << c.text;
}

// The stored text is what the screen set (and what a dump shows); only the drawing groups.
TEST(DigitGroups, ALabelGroupsWhatItDrawsAndKeepsItsText) {
  Label label("12345");
  EXPECT_EQ(label.DrawnText(), "12345");
  label.SetGroupsDigits(true);
  EXPECT_EQ(label.Text(), "12345");
  EXPECT_EQ(label.DrawnText(), "12,345");
}

}  // namespace
}  // namespace pa
