#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/pk5_data.h"

namespace pa {
namespace {

using Deck = std::array<CARDINFO, 52>;

Deck FreshDeck() {
  Deck deck;
  PK5_Data::InitCard(deck);
  return deck;
}

TEST(InitCard, LaysTheDeckOutBySuitAceToKing) {
  Deck deck;
  for (auto& card : deck) {
    card.cSlt = 7;  // fields the build does not set travel with the array
    card.cSee = -3;
  }
  PK5_Data::InitCard(deck);
  struct Expected {
    std::size_t position;
    int num, suit, rank;
    float points;
  };
  for (const auto& e : {Expected{0, 1, 1, 1, 1.0f}, Expected{9, 10, 1, 10, 10.0f},
                        Expected{10, 11, 1, 11, 10.0f}, Expected{12, 13, 1, 13, 10.0f},
                        Expected{13, 14, 2, 1, 1.0f}, Expected{51, 52, 4, 13, 10.0f}}) {
    const CARDINFO& card = deck[e.position];
    EXPECT_EQ(card.Num, e.num) << e.position;
    EXPECT_EQ(card.cType, e.suit) << e.position;
    EXPECT_EQ(card.cValue, e.rank) << e.position;
    EXPECT_EQ(card.ccValue, e.points) << e.position;
  }
  for (std::size_t k = 0; k < 52; ++k) {
    EXPECT_EQ(deck[k].Num, static_cast<int>(k) + 1);
    EXPECT_EQ(deck[k].cSw, 1);
    EXPECT_EQ(deck[k].cSlt, 7);
    EXPECT_EQ(deck[k].cSee, -3);
  }
}

class DeckSteering : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game
  void SetUp() override { Log::StartCapture(); }
  void TearDown() override { Log::StopCapture(); }

  // Shuffle draws that leave the deck in its built order: r = i for i = 51 down to 1.
  void ScriptUnshuffled() {
    for (int i = 51; i > 0; --i) random_.Push(i);
  }

  static std::vector<int> Nums(const Deck& deck, std::size_t from, std::size_t count) {
    std::vector<int> nums;
    for (std::size_t k = from; k < from + count; ++k) nums.push_back(deck[k].Num);
    return nums;
  }

  ScriptedRandom random_;
  SettingsStore store_;
  ScopedServices services_{{nullptr, &random_, &store_}};
};

TEST_F(DeckSteering, ShuffleDrawsEachPositionFromItselfDownwards) {
  // One draw in [0, i + 1) per position i = 51..1: swap 51 with 0, later 1 with 0.
  random_.Push(0);
  for (int i = 50; i > 1; --i) random_.Push(i);
  random_.Push(0);
  Deck deck = FreshDeck();
  PK5_Data::RandomCard(deck);
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_EQ(deck[51].Num, 1);
  EXPECT_EQ(deck[0].Num, 2);
  EXPECT_EQ(deck[1].Num, 52);
  EXPECT_EQ(Nums(deck, 2, 3), (std::vector<int>{3, 4, 5}));
  EXPECT_TRUE(Log::CapturedTexts().empty());
}

TEST_F(DeckSteering, OnlyTheFirstDuePlantRuns) {
  PK5_Data::Get().WinType_Cnt[0] = 5;
  PK5_Data::Get().WinType_Cnt[4] = 10;
  PK5_Data::Get().WinType_Cnt[5] = 20;
  ScriptUnshuffled();
  random_.Push({2, 0});           // suit 2, search from position 0
  random_.Push({0, 1, 2, 3, 4});  // positions stay in order
  random_.Push({0, 25});          // start 0, next threshold 25
  Deck deck = FreshDeck();
  PK5_Data::RandomCard(deck);
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_EQ(Log::CapturedTexts(), (std::vector<std::string>{"AI Pa5 !!"}));
  EXPECT_EQ(Nums(deck, 0, 5), (std::vector<int>{14, 15, 16, 17, 18}));
  EXPECT_EQ(PK5_Data::Get().Next_Pa5, 25);
  EXPECT_EQ(PK5_Data::Get().Next_Pa4, 10);
  EXPECT_EQ(PK5_Data::Get().Next_Pa1, 5);

  // The flush threshold has moved on, so the next shuffle plants the straight.
  Log::ClearCaptured();
  ScriptUnshuffled();
  random_.Push({7, 0});  // row 9 10 J Q K, search from position 0
  random_.Push({0, 1, 2, 3, 4});
  random_.Push({0, 24});
  deck = FreshDeck();
  PK5_Data::RandomCard(deck);
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_EQ(Log::CapturedTexts(), (std::vector<std::string>{"AI Pa4 !!", "0 cPa:9", "1 cPa:10",
                                                            "2 cPa:11", "3 cPa:12", "4 cPa:13"}));
  EXPECT_EQ(Nums(deck, 0, 5), (std::vector<int>{9, 10, 11, 12, 13}));
  EXPECT_EQ(PK5_Data::Get().Next_Pa4, 24);
  EXPECT_EQ(PK5_Data::Get().Next_Pa1, 5);
}

TEST_F(DeckSteering, NoPlantBelowTheThresholds) {
  PK5_Data::Get().WinType_Cnt[0] = 4;
  PK5_Data::Get().WinType_Cnt[4] = 9;
  PK5_Data::Get().WinType_Cnt[5] = 19;
  ScriptUnshuffled();
  Deck deck = FreshDeck();
  PK5_Data::RandomCard(deck);
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_EQ(deck, FreshDeck());
  EXPECT_TRUE(Log::CapturedTexts().empty());
}

TEST_F(DeckSteering, FlushPlantLooksFirstAfterTheStartAndWrapsRound) {
  PK5_Data::Get().WinType_Cnt[5] = 20;
  ScriptUnshuffled();
  // Suit 3 lies at 26..38. From 36 the search looks at 37, 38, then wraps to 26, 27, 28.
  random_.Push({3, 36});
  random_.Push({3, 1, 2, 0, 4});  // exchanges entries 0 and 3, then 3 and 0 back
  random_.Push({1, 20});          // start 1, lowest next threshold
  Deck deck = FreshDeck();
  PK5_Data::RandomCard(deck);
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_EQ(Log::CapturedTexts(), (std::vector<std::string>{"AI Pa5 !!", "27,37", "27,37"}));
  EXPECT_EQ(Nums(deck, 1, 5), (std::vector<int>{38, 39, 27, 28, 29}));
  EXPECT_EQ(deck[0].Num, 1);
  EXPECT_EQ(PK5_Data::Get().Next_Pa5, 20);
}

TEST_F(DeckSteering, StraightPlantMixesItsPositionsAndLogsEachExchange) {
  PK5_Data::Get().WinType_Cnt[4] = 10;
  ScriptUnshuffled();
  // Row 2 (4 5 6 7 8) searched from 20: the first 4 after 20 is at 29, the rest follow.
  random_.Push({2, 20});
  random_.Push({4, 1, 2, 3, 4});  // positions 0 and 4 exchange: "33,29"
  random_.Push({1, 15});
  Deck deck = FreshDeck();
  PK5_Data::RandomCard(deck);
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_EQ(Log::CapturedTexts(),
            (std::vector<std::string>{"AI Pa4 !!", "0 cPa:4", "1 cPa:5", "2 cPa:6", "3 cPa:7",
                                      "4 cPa:8", "33,29"}));
  EXPECT_EQ(Nums(deck, 1, 5), (std::vector<int>{34, 31, 32, 33, 30}));
  EXPECT_EQ(PK5_Data::Get().Next_Pa4, 15);
}

// The recorded positions are not followed up while the cards move: A 2 3 4 5 found at 0..4
// and moved to 1..5 pushes the Ace through the run and out at position 5.
TEST_F(DeckSteering, APlantCanDisplaceItsOwnCards) {
  PK5_Data::Get().WinType_Cnt[4] = 10;
  ScriptUnshuffled();
  random_.Push({0, 0});
  random_.Push({0, 1, 2, 3, 4});
  random_.Push({1, 20});
  Deck deck = FreshDeck();
  PK5_Data::RandomCard(deck);
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_EQ(Nums(deck, 0, 6), (std::vector<int>{2, 3, 4, 5, 6, 1}));
}

TEST_F(DeckSteering, PairPlantTakesTheFirstTwoOfTheRankFromTheStart) {
  PK5_Data::Get().WinType_Cnt[0] = 5;
  ScriptUnshuffled();
  // Rank 7 (second high-pair rank); from 50 the walk wraps and finds 6, then 19.
  random_.Push({1, 50});
  random_.Push({5, 4});  // start 5: positions 5 and 6; next threshold 4
  Deck deck = FreshDeck();
  PK5_Data::RandomCard(deck);
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_EQ(Log::CapturedTexts(), (std::vector<std::string>{"AI Pa1:7"}));
  EXPECT_EQ(Nums(deck, 5, 2), (std::vector<int>{7, 20}));
  EXPECT_EQ(deck[19].Num, 6);
  EXPECT_EQ(PK5_Data::Get().Next_Pa1, 4);
}

TEST_F(DeckSteering, PairPlantRanksAreAceThenSevenToKing) {
  const int expected[] = {1, 7, 8, 9, 10, 11, 12, 13};
  for (int index = 0; index < 8; ++index) {
    PK5_Data::Get().WinType_Cnt[0] = 5;
    PK5_Data::Get().Next_Pa1 = 5;
    Log::ClearCaptured();
    ScriptUnshuffled();
    random_.Push({index, 0, 0, 5});
    Deck deck = FreshDeck();
    PK5_Data::RandomCard(deck);
    EXPECT_EQ(Log::CapturedTexts(),
              (std::vector<std::string>{"AI Pa1:" + std::to_string(expected[index])}));
    EXPECT_EQ(deck[0].cValue, expected[index]);
    EXPECT_EQ(deck[1].cValue, expected[index]);
    EXPECT_EQ(PK5_Data::Get().Next_Pa1, 5);
  }
}

TEST(RandomCard, RedrawnThresholdsStayInTheirRanges) {
  const ScopedRecords game;
  Pcg32Random random(11);
  SettingsStore store;
  ScopedServices services({nullptr, &random, &store});
  std::array<int, 3> lowest = {99, 99, 99}, highest = {0, 0, 0};
  // Round by round the pair, straight and flush plant is made due in turn.
  constexpr std::array<std::size_t, 3> kWatched = {0, 4, 5};
  for (int round = 0; round < 3000; ++round) {
    const std::size_t t = static_cast<std::size_t>(round % 3);
    PK5_Data::Get().WinType_Cnt = {};
    PK5_Data::Get().WinType_Cnt[kWatched[t]] = 99;
    Deck deck = FreshDeck();
    PK5_Data::RandomCard(deck);
    const int redrawn =
        std::array{PK5_Data::Get().Next_Pa1, PK5_Data::Get().Next_Pa4, PK5_Data::Get().Next_Pa5}[t];
    lowest[t] = std::min(lowest[t], redrawn);
    highest[t] = std::max(highest[t], redrawn);
  }
  EXPECT_EQ(lowest, (std::array<int, 3>{4, 15, 20}));
  EXPECT_EQ(highest, (std::array<int, 3>{5, 24, 29}));
}

// Chi-square of card against position over many shuffles of a fresh deck. Each shuffle adds
// a permutation matrix, whose cells vary together: for uniform shuffles the sum is 52/51
// times a chi-square with 51 * 51 degrees of freedom, so it is scaled back by 51/52.
template <class Shuffle>
double CardPositionChiSquare(int shuffles, Shuffle shuffle) {
  std::vector<long> counts(52 * 52, 0);
  for (int s = 0; s < shuffles; ++s) {
    Deck deck = FreshDeck();
    shuffle(deck);
    for (std::size_t k = 0; k < 52; ++k)
      ++counts[k * 52 + static_cast<std::size_t>(deck[k].Num - 1)];
  }
  const double expected = shuffles / 52.0;
  double chi = 0;
  for (long c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi * 51.0 / 52.0;
}

// Upper 0.1% point of chi-square with df degrees of freedom (Wilson-Hilferty).
double ChiSquareCritical(double df) {
  const double z = 3.09;
  const double a = 2.0 / (9.0 * df);
  return df * std::pow(1.0 - a + z * std::sqrt(a), 3.0);
}

TEST(RandomCard, EveryCardIsEquallyLikelyAtEveryPosition) {
  const ScopedRecords game;
  Pcg32Random random(20240601);
  SettingsStore store;
  ScopedServices services({nullptr, &random, &store});
  const double critical = ChiSquareCritical(51.0 * 51.0);  // about 2830

  const double ours = CardPositionChiSquare(200000, [](Deck& deck) { PK5_Data::RandomCard(deck); });
  EXPECT_LT(ours, critical);

  // The test has the power to see the classic fault: swapping each position with one drawn
  // from all 52.
  const double swap_with_any = CardPositionChiSquare(200000, [&](Deck& deck) {
    for (std::size_t i = 0; i < 52; ++i) {
      std::swap(deck[i], deck[static_cast<std::size_t>(random.Range(0, 52))]);
    }
  });
  EXPECT_GT(swap_with_any, 2 * critical);
}

}  // namespace
}  // namespace pa
