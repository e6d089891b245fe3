// The Little Mary workbench: the draw read off the rule code matches the machine's stated
// chances, the exact return agrees with rounds played on the real rules, and the gamble.
#include "odds/little_mary_exact.h"

#include <gtest/gtest.h>

#include <numeric>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_odds.h"
#include "odds/little_mary_gamble.h"
#include "odds/little_mary_rounds.h"

namespace pa::odds {
namespace {

const LittleMaryChain& Chain() {
  static const LittleMaryChain chain = [] {
    LittleMaryDrawOrError read = ReadLittleMaryDraw();
    EXPECT_FALSE(read.error) << *read.error;
    return LittleMaryChain(read.draw);
  }();
  return chain;
}

TEST(LittleMaryDraw, ReadsTheStatedChancesAndWhenEachCountdownForcesItsResult) {
  const LittleMaryDraw& draw = Chain().Draw();
  std::array<double, kResultKinds> chance{};
  for (const DrawBranch& b : draw.branches[0]) chance[b.kind] += b.probability;
  EXPECT_NEAR(chance[kBigBar], MaLiStatedOdds::kBigBarPercent / 100, 1e-12);
  EXPECT_NEAR(chance[kSmallBar], MaLiStatedOdds::kSmallBarPercent / 100, 1e-12);
  EXPECT_NEAR(chance[kTrain], MaLiStatedOdds::kTrainPercent / 100, 1e-12);
  EXPECT_NEAR(chance[kOrdinary], MaLiStatedOdds::kOrdinaryPercent / 100, 1e-12);
  // The bar countdowns force their bar when they would reach 0, the train one at 0.
  EXPECT_TRUE(draw.due[kBar500][1] && !draw.due[kBar500][2]);
  EXPECT_TRUE(draw.due[kBar100][1] && !draw.due[kBar100][2]);
  EXPECT_TRUE(draw.due[kTrainLight][0] && !draw.due[kTrainLight][1]);
  // A big bar pays 500 on the bar, and only ordinary results light a once-more lamp.
  EXPECT_NEAR(draw.pay[kBigBar][7], 500, 1e-9);
  EXPECT_GT(draw.once_more_low[kOrdinary], 0);
  EXPECT_EQ(draw.once_more_low[kTrain] + draw.once_more_high[kBigBar], 0);
}

// With a credit on every symbol only a once-more lamp pays nothing.
TEST(LittleMaryDraw, EveryDrawPaysWithEverySymbolStakedButOnAOnceMoreLamp) {
  const LittleMaryDraw& draw = Chain().Draw();
  for (const ResultKind kind : {kBigBar, kSmallBar, kTrain}) {
    EXPECT_NEAR(draw.pays_all_staked[kind], 1, 1e-9) << kResultKindNames[kind];
  }
  EXPECT_NEAR(draw.pays_all_staked[kOrdinary],
              1 - draw.once_more_low[kOrdinary] - draw.once_more_high[kOrdinary], 1e-9);
  EXPECT_GT(Chain().PayingShareAllStaked(), 0.98);
  EXPECT_LT(Chain().PayingShareAllStaked(), 1);
}

// The game may have the machine open while its help reads the rules.
TEST(LittleMaryDraw, ReadingTheRulesLeavesTheMachinesRecordsAsTheyWere) {
  MaLiData01::MyCoins = 4321;
  MaLiData01::Bar500_Cnt = 3;
  MaLiData01::R_LightNum = 17;
  MaLiData01::SendLight_N = {2, 5};
  EXPECT_FALSE(ReadLittleMaryDraw().error);
  EXPECT_EQ(MaLiData01::MyCoins, 4321);
  EXPECT_EQ(MaLiData01::Bar500_Cnt, 3);
  EXPECT_EQ(MaLiData01::R_LightNum, 17);
  EXPECT_EQ(MaLiData01::SendLight_N, (std::vector<std::int32_t>{2, 5}));
  MaLiData01::reset();
}

TEST(LittleMaryExact, SharesAndPartsAddUpAndTheLawSettled) {
  EXPECT_LT(Chain().Residual(), 1e-14);
  LittleMaryStakes ones;
  ones.fill(1);
  const LittleMaryReturn r = Chain().Evaluate(ones);
  EXPECT_NEAR(std::accumulate(r.kind_share.begin(), r.kind_share.end(), 0.0), 1.0, 1e-12);
  EXPECT_NEAR(std::accumulate(r.return_by_kind.begin(), r.return_by_kind.end(), 0.0),
              r.return_per_credit, 1e-12);
  // The countdowns force the bars, so they come more often than their stated chances.
  EXPECT_GT(r.kind_share[kBigBar], 0.03);
  EXPECT_GT(r.kind_share[kSmallBar], 0.03);
  // The machine as written pays out far more than it takes.
  EXPECT_NEAR(r.return_per_credit, 8.208881159, 1e-9);
}

TEST(LittleMaryExact, AgreesWithRoundsPlayedOnTheRules) {
  const LittleMaryStakes patterns[] = {
      {1, 1, 1, 1, 1, 1, 1, 1}, {2, 0, 0, 0, 0, 0, 0, 0},  // free runs only on the low half
      {0, 0, 0, 0, 3, 0, 0, 0},                            // only on the high half
      {0, 0, 0, 0, 0, 0, 0, 1}, {5, 0, 1, 0, 0, 2, 9, 0},
  };
  std::uint64_t seed = 20;
  for (const LittleMaryStakes& stakes : patterns) {
    const double exact = Chain().Evaluate(stakes).return_per_credit;
    const LittleMaryRounds played = PlayLittleMaryRounds(stakes, 300'000, ++seed);
    EXPECT_LT(played.return_per_credit.low, exact) << "seed " << seed;
    EXPECT_GT(played.return_per_credit.high, exact) << "seed " << seed;
  }
}

TEST(LittleMaryGamble, EachLevelWinsAtItsStatedChanceAndDoubles) {
  const LittleMaryGamble gamble = ReadLittleMaryGamble();
  ASSERT_FALSE(gamble.error);
  for (int level = 0; level < kGambleLevels; ++level) {
    const double p = MaLiData01::CompareWinChance[static_cast<std::size_t>(level)] / 100.0;
    EXPECT_NEAR(gamble.levels[static_cast<std::size_t>(level)].win_chance, p, 1e-12);
    EXPECT_NEAR(gamble.levels[static_cast<std::size_t>(level)].return_per_credit, 2 * p, 1e-12);
  }
  EXPECT_NEAR(gamble.levels[2].reach_chance, 0.55 * 0.40, 1e-12);
}

}  // namespace
}  // namespace pa::odds
