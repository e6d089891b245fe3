// The double-up's bets for a uniform deck, from the machine's own bet rule.
#include "odds/compare_odds.h"

#include <gtest/gtest.h>

namespace pa::odds {
namespace {

TEST(CompareOdds, EachBetsReturnPassChancesAndBonus) {
  struct Case {
    int c_type;
    int multiplier;
    int cards;
  };
  const auto bets = CompareOdds();
  for (const Case& c : {Case{1, 4, 13}, Case{4, 4, 13}, Case{5, 3, 24}, Case{6, 3, 24},
                        Case{7, 2, 26}, Case{8, 2, 26}}) {
    const CompareBet& bet = bets[static_cast<std::size_t>(c.c_type - 1)];
    EXPECT_EQ(bet.multiplier, c.multiplier) << c.c_type;
    EXPECT_EQ(bet.winning_cards, c.cards) << c.c_type;
    EXPECT_NEAR(bet.return_per_level, c.multiplier * c.cards / 52.0, 1e-12);
    // Five different cards of one deck must all win.
    double pass = 1;
    for (int k = 0; k < 5; ++k) pass *= (c.cards - k) / (52.0 - k);
    EXPECT_NEAR(bet.pass[4], pass, 1e-15);
    EXPECT_NEAR(bet.bonus_value, pass * 500000, 1e-9);
  }
  // A suit bet alone loses on the way, so only the bonus makes small stakes worth trying.
  EXPECT_NEAR(bets[0].break_even_stake, bets[0].bonus_value / (1 - bets[0].all_levels_multiple),
              1e-9);
  EXPECT_EQ(bets[4].break_even_stake, 0);  // big already pays more than it takes
}

}  // namespace
}  // namespace pa::odds
