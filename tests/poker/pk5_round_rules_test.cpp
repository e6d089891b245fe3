// The screen-free rules of a poker round: the round's win over the hands in play and the
// pacing of advert breaks.
#include "poker/pk5_round_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "poker/pk5_data.h"
#include "shell/odds_config.h"

namespace pa {
namespace {

// Checks the round's win and the advert countdown as plain calls on tables of cases, with no
// screen involved. RoundWin gets the rates, one type per hand and a single bet shared by the
// hands. CountRoundToAdvertBreak changes its counter in place, so a pacing case carries the
// counter from one call into the next and checks it again at the end.
constexpr std::int32_t kNotInPlay = PK5_Data::kNotInPlay;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(RoundWin, SumsThePayOfEveryHandInPlayAndNothingForLostOrIdleHands) {
  struct Case {
    std::vector<std::int32_t> types;
    std::int32_t bet;
    std::int64_t win;
  };
  // At 30 a hand the types 1, 0, 2 and 6 pay 30, 0, 60 and 210, so their rates are 1, 0, 2 and 7.
  const Case cases[] = {
      {{0, kNotInPlay, kNotInPlay, kNotInPlay, kNotInPlay}, 10, 0},
      {{9, kNotInPlay, kNotInPlay, kNotInPlay, kNotInPlay}, 10, 1000},
      {{1, 0, 2, kNotInPlay, 6}, 30, 30 + 0 + 60 + 210},
      {{1, 1, 1, 1, 1}, 50, 250},
      {{}, 50, 0},
      {{9, 9, 9, 9, 9}, kMax, std::int64_t{kMax} * 500},  // widened past the 32-bit range
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundWin(OddsConfig{}.poker.paytable, c.types, c.bet), c.win) << "bet " << c.bet;
  }
}

TEST(RoundWin, SaturatesInsteadOfWrappingAtTheLargestRatesAndBets) {
  PayTable rates;
  // One hand is then worth just under 2^62. Two still fit in 64 signed bits, a third does not, so
  // the sum over five has to stop at the maximum.
  rates.fill(kMax);
  const std::array<std::int32_t, 5> types = {9, 9, 9, 9, 9};
  EXPECT_EQ(RoundWin(rates, types, kMax), std::numeric_limits<std::int64_t>::max());
}

TEST(AdvertPacing, ABreakFallsEveryNeedCntRoundsAndTheCountStartsAgain) {
  struct Case {
    std::int32_t start;
    std::int32_t need;
    std::vector<bool> breaks;  // one entry per finished round
    std::int32_t end;
  };
  // From 2 every 2, the first round leaves 1 and the second reaches 0, which is a break and
  // refills the count to 2. From 5 every 1, four rounds pass before the first break, then each
  // round is one.
  const Case cases[] = {
      {2, 2, {false, true, false, true}, 2},
      {1, 2, {true, false, true}, 2},
      {5, 1, {false, false, false, false, true, true}, 1},
      {0, 3, {true, false}, 2},  // a count that can never be stored is due at once
      {-4, 3, {true}, 3},
  };
  for (const Case& c : cases) {
    std::int32_t ads_cnt = c.start;
    std::vector<bool> breaks;
    for (std::size_t round = 0; round < c.breaks.size(); ++round)
      breaks.push_back(CountRoundToAdvertBreak(ads_cnt, c.need));
    EXPECT_EQ(breaks, c.breaks) << "from " << c.start << " every " << c.need;
    EXPECT_EQ(ads_cnt, c.end) << "from " << c.start << " every " << c.need;
  }
}

TEST(AdvertPacing, OnlyAStoredCountOfOneOrMoreGoesOn) {
  for (const std::int32_t stored : {1, 2, 25, kMax}) EXPECT_TRUE(IsResumableAdsCnt(stored));
  for (const std::int32_t stored : {0, -1, std::numeric_limits<std::int32_t>::min()})
    EXPECT_FALSE(IsResumableAdsCnt(stored));
}

}  // namespace
}  // namespace pa
