// The Little Mary workbench: the draw read off the rule code matches the machine's stated
// chances, the exact return agrees with rounds played on the real rules, and the gamble.
#include "odds/little_mary_exact.h"

#include <gtest/gtest.h>

#include <numeric>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_odds.h"
#include "odds/little_mary_gamble.h"
#include "odds/little_mary_rounds.h"
#include "platform/record_set.h"
#include "shell/odds_config.h"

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
  const ScopedRecords game;
  MaLiData01::Get().MyCoins = 4321;
  MaLiData01::Get().round.Bar500_Cnt = 3;
  MaLiData01::Get().round.R_LightNum = 17;
  MaLiData01::Get().round.SendLight_N = {2, 5};
  EXPECT_FALSE(ReadLittleMaryDraw().error);
  EXPECT_EQ(MaLiData01::Get().MyCoins, 4321);
  EXPECT_EQ(MaLiData01::Get().round.Bar500_Cnt, 3);
  EXPECT_EQ(MaLiData01::Get().round.R_LightNum, 17);
  EXPECT_EQ(MaLiData01::Get().round.SendLight_N, (std::vector<std::int32_t>{2, 5}));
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

// A table other than the machine's, so that the countdowns' ranges and the pays move every
// figure; its return as the reading and the solve gave it in one go.
class TunedLittleMary : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game, at the table below
  TunedLittleMary() {
    OddsConfig odds;
    odds.little_mary.big_bar_countdown = {30, 80};
    odds.little_mary.small_bar_countdown = {20, 50};
    odds.little_mary.train_countdown = {10, 30};
    odds.little_mary.big_bar_pay = 700;
    SetActiveOdds(odds);
  }
  static constexpr double kReturnPerCredit = 10.489738525130273;
};

void ExpectSameDraw(const LittleMaryDraw& a, const LittleMaryDraw& b) {
  EXPECT_EQ(a.reload, b.reload);
  EXPECT_EQ(a.due, b.due);
  for (std::size_t combo = 0; combo < a.branches.size(); ++combo) {
    ASSERT_EQ(a.branches[combo].size(), b.branches[combo].size()) << combo;
    for (std::size_t i = 0; i < a.branches[combo].size(); ++i) {
      const DrawBranch &x = a.branches[combo][i], &y = b.branches[combo][i];
      EXPECT_TRUE(x.probability == y.probability && x.kind == y.kind && x.steps == y.steps)
          << combo << " " << i;
    }
  }
  EXPECT_EQ(a.pay, b.pay);
  EXPECT_EQ(a.once_more_low, b.once_more_low);
  EXPECT_EQ(a.once_more_high, b.once_more_high);
  EXPECT_EQ(a.pays_all_staked, b.pays_all_staked);
}

// A page without threads reads a step a frame while the game plays the machine in between.
TEST_F(TunedLittleMary, TheReadingInStepsLeavesTheGamesRecordsAndReadsWhatOneGoDoes) {
  const LittleMaryDrawOrError at_once = ReadLittleMaryDraw();
  ASSERT_FALSE(at_once.error) << *at_once.error;
  LittleMaryDrawReading reading;
  int steps = 0;
  for (bool more = true; more; ++steps) {
    MaLiData01::Get().round.Bar500_Cnt = steps;
    MaLiData01::Get().round.R_OnceMore = 2;
    MaLiData01::Get().round.SendLight_N = {steps, 3};
    more = reading.Step();
    EXPECT_EQ(MaLiData01::Get().round.Bar500_Cnt, steps);
    EXPECT_EQ(MaLiData01::Get().round.R_OnceMore, 2);
    EXPECT_EQ(MaLiData01::Get().round.SendLight_N, (std::vector<std::int32_t>{steps, 3}));
  }
  EXPECT_GE(steps, 2);
  EXPECT_FALSE(reading.Step());  // done stays done
  ASSERT_FALSE(reading.Result().error);
  ExpectSameDraw(reading.Result().draw, at_once.draw);
}

TEST_F(TunedLittleMary, TheSolveInStepsGivesTheFiguresOfTheChainSolvedAtOnce) {
  const LittleMaryDrawOrError read = ReadLittleMaryDraw();
  ASSERT_FALSE(read.error) << *read.error;
  const LittleMaryChain at_once(read.draw);
  LittleMaryStakes every;
  every.fill(1);
  const LittleMaryReturn expected = at_once.Evaluate(every);
  LittleMarySolve solve(read.draw);
  int steps = 1;
  while (solve.Step()) ++steps;
  EXPECT_GT(steps, 2);
  ASSERT_FALSE(solve.Chain().Error());
  const LittleMaryReturn& stepped = solve.AllStaked();
  EXPECT_EQ(stepped.return_per_credit, expected.return_per_credit);
  EXPECT_EQ(stepped.kind_share, expected.kind_share);
  EXPECT_EQ(stepped.return_by_kind, expected.return_by_kind);
  EXPECT_EQ(stepped.free_run_share, expected.free_run_share);
  EXPECT_EQ(solve.Chain().Iterations(), at_once.Iterations());
  EXPECT_EQ(solve.Chain().PayingShareOf(stepped), at_once.PayingShareAllStaked());
  EXPECT_NEAR(stepped.return_per_credit, kReturnPerCredit, 1e-10);  // sums' order aside
}

// The result chances and the ordinary lamps scaled a thousandfold (out_of 200,000 and
// 100,000, as the configuration allows up to 1,000,000) read as the same draw, with the
// same work: the reading walks each part and each lamp once, not each value of their draws.
TEST(LittleMaryDraw, TheReadingsWorkDoesNotGrowWithTheTablesOutOf) {
  const LittleMaryDrawOrError plain = ReadLittleMaryDraw();
  OddsConfig scaled;
  for (auto& part : scaled.little_mary.result_chances) part *= 1000;
  for (auto& segment : scaled.little_mary.ordinary_lamps) segment.count *= 1000;
  scaled.little_mary.ordinary_lamps.front().count += 1;  // no common factor left
  SetActiveOdds(scaled);
  const LittleMaryDrawOrError read = ReadLittleMaryDraw();
  SetActiveOdds(OddsConfig{});
  ASSERT_FALSE(read.error);
  EXPECT_EQ(read.rule_runs, plain.rule_runs);
  LittleMaryStakes every;
  every.fill(1);
  EXPECT_NEAR(LittleMaryChain(read.draw).Evaluate(every).return_per_credit,
              Chain().Evaluate(every).return_per_credit, 1e-3);
}

// Countdowns too long for the solve end it at once with the reason, and weigh nothing.
TEST(LittleMarySolve, CountdownsTooLongEndTheSolveWithTheReason) {
  LittleMaryDraw draw;
  for (auto& due : draw.due) due.assign(200, false);
  LittleMarySolve solve(draw);
  EXPECT_FALSE(solve.Step());
  ASSERT_TRUE(solve.Chain().Error());
  EXPECT_NE(solve.Chain().Error()->find("8000000 states"), std::string::npos);
  LittleMaryStakes every;
  every.fill(1);
  EXPECT_EQ(solve.Chain().Evaluate(every).return_per_credit, 0);
}

// Countdowns of 1..157 make 3.9 million states, within the bound on states, but each pass
// over the chain would spread its reloads 1.2 billion times (some 40 s of passes): the solve
// is refused at its first step, before any planning, with the reason.
TEST(LittleMarySolve, ChainsTooMuchWorkForASecondAreRefusedAtOnce) {
  OddsConfig odds;
  for (OddsRange* range :
       {&odds.little_mary.big_bar_countdown, &odds.little_mary.small_bar_countdown,
        &odds.little_mary.train_countdown})
    *range = {1, 157};
  SetActiveOdds(odds);
  const LittleMaryDrawOrError read = ReadLittleMaryDraw();
  SetActiveOdds(OddsConfig{});
  ASSERT_FALSE(read.error);
  LittleMarySolve solve(read.draw);
  EXPECT_FALSE(solve.Step());
  ASSERT_TRUE(solve.Chain().Error());
  EXPECT_NE(solve.Chain().Error()->find("steps of work a pass"), std::string::npos);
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
