// The exact draw-poker return: the deal classes, the hand rule with another lowest pair, the
// solver against the published figure of a well-known table, and the best-hold table.
#include "odds/draw_poker_exact.h"

#include <gtest/gtest.h>

#include <numeric>

#include "odds/card_index.h"
#include "odds/deal_classes.h"
#include "odds/poker_rule.h"

namespace pa::odds {
namespace {

constexpr int C(int rank, int suit) { return CardIndex(rank, suit); }

const DrawPokerExact& Machine() {
  static const DrawPokerExact exact = SolveDrawPoker(PokerRule{}, 0);
  return exact;
}

TEST(DealClasses, EveryDealOnceUpToSuits) {
  const auto classes = DealClasses();
  EXPECT_EQ(classes.size(), 134459u);
  std::int64_t deals = 0;
  for (const DealClass& c : classes) deals += c.deals;
  EXPECT_EQ(deals, kDealCount);
  std::vector<DealClass> by_rank;
  for (int rank = 0; rank < kRanks; ++rank) AddDealClassesFrom(rank, by_rank);
  ASSERT_EQ(by_rank.size(), classes.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    ASSERT_EQ(by_rank[i].cards, classes[i].cards) << i;
    ASSERT_EQ(by_rank[i].deals, classes[i].deals) << i;
  }
}

TEST(PokerRule, ALowerOrHigherLowestPairMovesOnlySinglePairs) {
  struct Case {
    std::array<int, 5> cards;
    int pair_from;
    int type;
  };
  const Case cases[] = {
      {{C(7, 1), C(7, 2), C(2, 3), C(4, 1), C(9, 2)}, kMachinePairFrom, 1},
      {{C(6, 1), C(6, 2), C(2, 3), C(4, 1), C(9, 2)}, kMachinePairFrom, 0},
      {{C(10, 1), C(10, 2), C(2, 3), C(4, 1), C(9, 2)}, 11, 0},
      {{C(11, 1), C(11, 2), C(2, 3), C(4, 1), C(9, 2)}, 11, 1},
      {{C(1, 1), C(1, 2), C(2, 3), C(4, 1), C(9, 2)}, 13, 1},  // the Ace counts high
      {{C(2, 1), C(2, 2), C(3, 3), C(4, 1), C(9, 2)}, 2, 1},
      {{C(2, 1), C(2, 2), C(3, 3), C(3, 1), C(9, 2)}, 11, 2},  // two pairs stay two pairs
      {{C(2, 1), C(2, 2), C(2, 3), C(3, 1), C(3, 2)}, 11, 6},
  };
  for (const Case& c : cases) {
    PokerRule rule;
    rule.pair_from = c.pair_from;
    EXPECT_EQ(HandTypeOf(rule, c.cards), c.type) << "pairs from " << c.pair_from;
  }
}

TEST(DrawPokerExact, NineSixJacksOrBetterMatchesThePublishedReturn) {
  PokerRule rule;
  rule.rates = {1, 2, 3, 4, 6, 9, 25, 50, 800};
  rule.pair_from = 11;
  const DrawPokerExact exact = SolveDrawPoker(rule, 0);
  EXPECT_EQ(exact.ReturnText(10), "0.9954390437");
  EXPECT_NEAR(exact.Variance(), 19.5147, 1e-4);
  EXPECT_NEAR(exact.TypeProbability(9), 0.0000247583, 1e-10);
}

TEST(DrawPokerExact, MachineTableAddsUpAndIsPinned) {
  const DrawPokerExact& exact = Machine();
  // The machine as its rules stand pays back more than it takes.
  EXPECT_EQ(exact.ReturnText(10), "1.0515406624");
  EXPECT_EQ(std::accumulate(exact.final_type.begin(), exact.final_type.end(), std::int64_t{0}),
            kTotalWeight);
  EXPECT_EQ(
      std::accumulate(exact.deals_by_held.begin(), exact.deals_by_held.end(), std::int64_t{0}),
      kDealCount);
  double shares = 0;
  for (int t = 0; t < kHandTypes; ++t) shares += exact.ReturnShare(t);
  EXPECT_NEAR(shares, 1.0, 1e-12);
  EXPECT_NEAR(exact.HitFrequency(), 1.0 - exact.TypeProbability(0), 1e-12);
}

TEST(DrawPokerExact, OneThreadGivesTheSameCountsAsMany) {
  const DrawPokerExact one = SolveDrawPoker(PokerRule{}, 1);
  EXPECT_EQ(one.final_type, Machine().final_type);
  EXPECT_TRUE(one.pay == Machine().pay && one.pay_squared == Machine().pay_squared);
  EXPECT_EQ(one.deals_by_held, Machine().deals_by_held);
}

// The solve in steps (a page without threads runs one a frame) counts what the threaded one
// does, under a rule other than the machine's so that the rule reaches every step.
TEST(DrawPokerExact, TheSolveInStepsGivesTheSameCountsAsTheThreadedOne) {
  PokerRule rule;
  rule.rates = {1, 2, 3, 4, 6, 9, 25, 50, 800};
  rule.pair_from = 11;
  DrawPokerSolve solve(rule);
  int steps = 1;
  while (solve.Step()) ++steps;
  EXPECT_GT(steps, 1);
  EXPECT_FALSE(solve.Step());  // done stays done, figures untouched
  const DrawPokerExact& stepped = solve.Result();
  const DrawPokerExact threaded = SolveDrawPoker(rule, 4);
  EXPECT_EQ(stepped.final_type, threaded.final_type);
  EXPECT_TRUE(stepped.pay == threaded.pay && stepped.pay_squared == threaded.pay_squared);
  EXPECT_EQ(stepped.deals_by_held, threaded.deals_by_held);
  EXPECT_EQ(stepped.ReturnText(10), "0.9954390437");
}

TEST(DrawPokerExact, ATableThatPaysNothingReturnsZero) {
  PokerRule rule;
  rule.rates = {};
  const DrawPokerExact exact = SolveDrawPoker(rule, 0);
  EXPECT_EQ(exact.ReturnText(10), "0.0000000000");
  EXPECT_EQ(exact.ReturnShare(9), 0.0);
  EXPECT_EQ(exact.HitFrequency(), 0.0);
}

TEST(BestHolds, KeepsWhatPlainlyPaysMost) {
  const HoldTable holds = BestHolds(PokerRule{}, 0);
  ASSERT_EQ(holds.size(), static_cast<std::size_t>(kDealCount));
  struct Case {
    std::array<int, 5> cards;  // ascending
    int mask;
  };
  const Case cases[] = {
      {{C(1, 2), C(10, 2), C(11, 2), C(12, 2), C(13, 2)}, 0b11111},  // a royal flush
      {{C(1, 3), C(2, 1), C(11, 3), C(12, 3), C(13, 3)}, 0b11101},   // four to a royal
      {{C(2, 1), C(2, 4), C(3, 2), C(5, 3), C(6, 1)}, 0b00011},      // a low pair beats 2..6
      {{C(1, 1), C(1, 2), C(1, 3), C(1, 4), C(5, 1)}, 0b01111},      // four Aces
  };
  for (const Case& c : cases) {
    EXPECT_EQ(holds[static_cast<std::size_t>(SetIndex(c.cards))], c.mask) << c.mask;
  }
}

}  // namespace
}  // namespace pa::odds
