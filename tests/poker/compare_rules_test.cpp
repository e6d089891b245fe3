/*
 * Checks the arithmetic of the compare game without opening its screen: which bets a card pays,
 * how stakes are multiplied, added and subtracted at the limits of 64 bits, and how much a
 * count-up moves per frame. The winning cards are first counted over a full deck, then the same
 * shares are looked for in many seeded shuffles, which ties the rules to the shuffle the game
 * uses.
 */
#include "poker/compare_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/compare_fixture.h"
#include "poker/count_up.h"
#include "poker/pk5_data.h"

namespace pa {
namespace {

TEST(CompareRules, EachBetTypeWinsOnItsCardsOnly) {
  struct Case {
    int suit, value;
    std::array<int, 8> pays;  // multiplier of bet types 1..8
  };
  // A card pays its suit's bet, one of the two suit pairs, and big or small unless it is a seven.
  // Suit 2 with value 6 thus pays 4 on bet 2, 3 on bet 6 and 2 on bet 7, which takes suits 2 and
  // 3; bet 8 takes suits 1 and 4.
  const Case cases[] = {
      {1, 1, {4, 0, 0, 0, 0, 3, 0, 2}},  // an Ace counts 1: small
      {2, 6, {0, 4, 0, 0, 0, 3, 2, 0}},  // 6: the highest small card
      {3, 7, {0, 0, 4, 0, 0, 0, 2, 0}},  // a seven is neither big nor small
      {4, 8, {0, 0, 0, 4, 3, 0, 0, 2}},  // 8: the lowest big card
      {1, 10, {4, 0, 0, 0, 3, 0, 0, 2}},
      {2, 11, {0, 4, 0, 0, 3, 0, 2, 0}},  // Jack, Queen and King count 10: big
      {3, 12, {0, 0, 4, 0, 3, 0, 2, 0}},
      {4, 13, {0, 0, 0, 4, 3, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    for (int type = 1; type <= 8; ++type) {
      EXPECT_EQ(CompareMultiplier(type, test::CardRecord(c.value, c.suit)), c.pays[type - 1])
          << "suit " << c.suit << " value " << c.value << " bet " << type;
    }
  }
  for (int type : {0, -1, 9}) EXPECT_EQ(CompareMultiplier(type, test::CardRecord(1, 1)), 0) << type;
}

TEST(CompareRules, AFullDeckHasTheStatedNumberOfWinningCardsPerBetType) {
  std::array<CARDINFO, 52> deck{};
  PK5_Data::InitCard(deck);
  // Big and small each cover six values in four suits, 24 cards; the four sevens belong to
  // neither.
  const std::array<int, 8> expected = {13, 13, 13, 13, 24, 24, 26, 26};
  for (int type = 1; type <= 8; ++type) {
    int wins = 0;
    for (const CARDINFO& card : deck) wins += CompareMultiplier(type, card) > 0 ? 1 : 0;
    EXPECT_EQ(wins, expected[static_cast<std::size_t>(type - 1)]) << type;
  }
}

TEST(CompareRules, TheWinIsTheStakeTimesTheMultiplierAndSaturates) {
  EXPECT_EQ(CompareWin(100, 5, test::CardRecord(9, 1)), 300);
  EXPECT_EQ(CompareWin(100, 6, test::CardRecord(9, 1)), 0);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(CompareWin(kMax / 2, 1, test::CardRecord(3, 1)), kMax);
  // The largest product of 4 that still fits must come out exact, 3 below the maximum, and not be
  // rounded up to it.
  EXPECT_EQ(MultiplyStake(kMax / 4, 4), kMax / 4 * 4);
  EXPECT_EQ(AddStake(kMax - 10, kCompareLevelBonus), kMax);
  EXPECT_EQ(AddStake(std::numeric_limits<std::int64_t>::min(), -1),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(SubtractStake(300, 100), 200);
  // The true result is 2^63, one more than the type holds, so negating the minimum first would
  // overflow.
  EXPECT_EQ(SubtractStake(0, std::numeric_limits<std::int64_t>::min()), kMax);
}

TEST(CompareRules, ACountUpFrameMovesEveryChunkWhoseThresholdTheRestExceeds) {
  // Passing 0, 10, 100, 1000 and so on adds 1, 10, 20, 200 and more: 101 left moves 1 + 10 + 20 =
  // 31. The comparison is strict, so exactly 10 moves only 1.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 0},
      {1, 1},
      {10, 1},
      {11, 11},
      {100, 11},
      {101, 31},
      {200, 31},
      {1001, 231},
      {10001, 2231},
      {100001, 22231},
      {1000000, 22231},
      {1000001, 122231},
      {5000000, 122231},
  };
  for (const auto& [left, moved] : cases) EXPECT_EQ(CountUpChunk(left), moved) << left;
}

// The level-1 compare card is deck position 5 after the shuffle: over many shuffles at a
// fixed seed each card comes up about equally often, so each bet type wins at its stated rate.
TEST(CompareRules, SeededShufflesGiveTheComparesTheirStatedChances) {
  const ScopedRecords game;
  Pcg32Random random(20240601);
  SettingsStore store;
  // The generator and store are declared earlier, so they outlive the services that point to them.
  ScopedServices services({nullptr, &random, &store, nullptr});
  constexpr int kGames = 52000;
  std::array<int, 52> seen{};
  std::array<int, 8> wins{};
  std::array<CARDINFO, 52> deck{};
  for (int game = 0; game < kGames; ++game) {
    // Starting each game from the ordered deck keeps one shuffle from building on the last.
    PK5_Data::InitCard(deck);
    PK5_Data::RandomCard(deck);
    const CARDINFO& card = deck[5];
    ++seen[static_cast<std::size_t>(card.Num - 1)];
    for (int type = 1; type <= 8; ++type) {
      wins[static_cast<std::size_t>(type - 1)] += CompareMultiplier(type, card) > 0 ? 1 : 0;
    }
  }
  const double expected = kGames / 52.0;
  double chi_square = 0;
  for (int count : seen) chi_square += (count - expected) * (count - expected) / expected;
  EXPECT_LT(chi_square, 87.97);  // 51 degrees of freedom, p = 0.001
  const std::array<double, 8> chance = {13 / 52.0, 13 / 52.0, 13 / 52.0, 13 / 52.0,
                                        24 / 52.0, 24 / 52.0, 26 / 52.0, 26 / 52.0};
  for (std::size_t t = 0; t < 8; ++t) {
    // Binomial spread: a chance of 1/4 gives 13000 wins with sigma near 99, so about 395 either
    // way passes.
    const double sigma = std::sqrt(kGames * chance[t] * (1 - chance[t]));
    EXPECT_NEAR(wins[t], kGames * chance[t], 4 * sigma) << "bet type " << t + 1;
  }
}

}  // namespace
}  // namespace pa
