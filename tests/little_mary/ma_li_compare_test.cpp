#include <gmock/gmock.h>

#include <array>

#include "little_mary/ma_li_fixture.h"
#include "platform/log.h"
#include "platform/record_set.h"

namespace pa {
namespace {

using M = MaLiData01;

struct GuessCase {
  std::int32_t level;
  int r;
  bool right;
};

TEST_F(MaLiRules, CompareGuessIsRightBelowTheChanceOfItsStreakLevel) {
  const GuessCase cases[] = {
      {0, 54, true},  {0, 55, false}, {1, 39, true},  {1, 40, false}, {3, 44, true},
      {3, 45, false}, {7, 19, true},  {7, 20, false}, {10, 9, true},  {10, 10, false},
  };
  for (const auto& c : cases) {
    const ScopedRecords game;
    M::Get().round.TotalWinScore = 10;
    M::Get().round.Compare_Lv = c.level;
    random_.Push({c.r, c.right ? 7 : 2});  // the number: big when right, small when wrong
    GetSoloCompare(LiveRound(), 1, GameRandom());
    EXPECT_EQ(M::Get().round.TotalWinScore, c.right ? 20 : 0)
        << "level " << c.level << ", r " << c.r;
    EXPECT_EQ(M::Get().round.Compare_Num, c.right ? 7 : 2);
    EXPECT_EQ(M::Get().round.Run_Compare1, 12);
    EXPECT_EQ(M::Get().round.MyCompare_sw, 1);
    EXPECT_EQ(M::Get().round.MyCompare, 1);
  }
}

TEST_F(MaLiRules, ThreeRightGuessesFromTenGiveEighty) {
  M::Get().round.TotalWinScore = 10;
  for (int guess = 0; guess < 3; ++guess) {
    random_.Push({0, 0});  // right, number 0 on a small guess
    GetSoloCompare(LiveRound(), 2, GameRandom());
    ++M::Get().round.Compare_Lv;  // the controller raises the streak once the outcome is shown
  }
  EXPECT_EQ(M::Get().round.TotalWinScore, 80);
  EXPECT_EQ(M::CompareWinChance[static_cast<std::size_t>(M::Get().round.Compare_Lv)], 45);
}

// ScriptedRandom checks each draw's range, so the scripted numbers also show which side
// was drawn from.
TEST_F(MaLiRules, WrongGuessDrawsTheOtherSideAndLogsTheCodes) {
  Log::StartCapture();
  Log::ClearCaptured();
  M::Get().round.TotalWinScore = 50;
  random_.Push({99, 4});  // a big guess loses to 0 to 4
  GetSoloCompare(LiveRound(), 1, GameRandom());
  EXPECT_EQ(M::Get().round.TotalWinScore, 0);
  EXPECT_EQ(M::Get().round.Compare_Num, 4);
  M::Get().round.TotalWinScore = 50;
  random_.Push({99, 5});  // a small guess loses to 5 to 9
  GetSoloCompare(LiveRound(), 2, GameRandom());
  EXPECT_EQ(M::Get().round.TotalWinScore, 0);
  EXPECT_EQ(M::Get().round.Compare_Num, 5);
  EXPECT_THAT(Log::CapturedTexts(),
              ::testing::IsSupersetOf({"MyCompare=1,R_Compare=2", "MyCompare=2,R_Compare=1"}));
  Log::StopCapture();
}

// The blinks toggle the lamps 12 times fast, then Run_Compare2 times slowly; the lamp lit at
// the end must name the side of the number shown, for every lamp state, guess and outcome.
TEST_F(MaLiRules, BlinkCountLeavesTheLampOfTheNumbersSideLit) {
  for (const bool big_lit : {true, false}) {
    for (const int guess : {1, 2}) {
      for (const bool right : {true, false}) {
        const ScopedRecords game;
        M::Get().round.TotalWinScore = 10;
        M::Get().round.Start_Compare_sw = big_lit;
        const bool big_number = (guess == 1) == right;
        random_.Push({right ? 0 : 99, big_number ? 9 : 0});
        GetSoloCompare(LiveRound(), guess, GameRandom());
        bool lit_big = big_lit;
        for (int blink = 0; blink < 12 + M::Get().round.Run_Compare2; ++blink) lit_big = !lit_big;
        EXPECT_EQ(lit_big, M::Get().round.Compare_Num >= 5)
            << "big lit " << big_lit << ", guess " << guess << ", right " << right;
        EXPECT_EQ(M::Get().round.Run_Compare2, big_lit == big_number ? 6 : 5);
      }
    }
  }
}

// A seeded run of many guesses per level: the share of right guesses follows the table
// (chi-square with one degree of freedom per level, eleven in all, at the 0.1 % level).
TEST(MaLiCompareOdds, RightGuessesFollowTheStreakTable) {
  Pcg32Random random(20260101);
  SettingsStore store;
  ScopedServices services({nullptr, &random, &store});
  constexpr int kGuesses = 20000;
  double chi_square = 0;
  for (std::int32_t level = 0; level <= M::kCompareMaxLv; ++level) {
    int right = 0;
    for (int i = 0; i < kGuesses; ++i) {
      const ScopedRecords game;
      M::Get().round.Compare_Lv = level;
      M::Get().round.TotalWinScore = 1;
      GetSoloCompare(LiveRound(), 1 + i % 2, GameRandom());
      right += M::Get().round.TotalWinScore > 0 ? 1 : 0;
      // The number always falls on the side the outcome says.
      ASSERT_EQ(M::Get().round.Compare_Num >= 5,
                (M::Get().round.MyCompare == 1) == (M::Get().round.TotalWinScore > 0));
    }
    const double p = M::CompareWinChance[static_cast<std::size_t>(level)] / 100.0;
    const double expected_right = kGuesses * p;
    const double expected_wrong = kGuesses * (1 - p);
    chi_square += (right - expected_right) * (right - expected_right) / expected_right +
                  (right - expected_right) * (right - expected_right) / expected_wrong;
  }
  EXPECT_LT(chi_square, 31.26);
}

}  // namespace
}  // namespace pa
