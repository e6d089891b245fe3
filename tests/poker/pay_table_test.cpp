// The paytable rule: the rate of a hand type times the bet, nothing for a lost hand.
#include "poker/pay_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shell/odds_config.h"

namespace pa {
namespace {

TEST(HandPay, PaysTheRateOfTheTypeTimesTheBetAndNothingOutsideTypes1To9) {
  struct Case {
    int type;
    std::int32_t bet;
    std::int64_t pay;
  };
  for (const Case& c : {Case{1, 10, 10}, Case{6, 30, 210}, Case{9, 50, 5000}, Case{0, 50, 0},
                        Case{10, 50, 0}, Case{-1, 50, 0}, Case{99, 50, 0}}) {
    EXPECT_EQ(HandPay(OddsConfig{}.poker.paytable, c.type, c.bet), c.pay) << "type " << c.type;
  }
}

TEST(HandPay, WidensSoTheLargestBetTimesTheRoyalRateDoesNotOverflow) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(HandPay(OddsConfig{}.poker.paytable, 9, kMax), std::int64_t{kMax} * 100);
}

}  // namespace
}  // namespace pa
