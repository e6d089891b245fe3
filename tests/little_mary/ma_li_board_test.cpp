/*
 * Pins the board's fixed rules: which lamp a kind leads to, what a lamp pays for given stakes and
 * multipliers, where a send light lands, and what a new game's record holds. The first four tests
 * run on the MaLiRules fixture, where random_ hands out scripted numbers and LiveRound() is the
 * shared round from which the payout functions take their multiplier choice. The last two need no
 * fixture: the ring arithmetic is static, and the record test opens its own games.
 */
#include <limits>
#include <vector>

#include "little_mary/ma_li_fixture.h"
#include "platform/record_set.h"

namespace pa {
namespace {

using Starts = std::array<std::int32_t, 24>;

struct LightNumCase {
  std::int32_t type_a;
  std::int32_t type_b;
  Starts lamp_by_start;  // the lamp found from each random start 0 to 23
};

Starts Same(std::int32_t lamp) {
  Starts all;
  all.fill(lamp);
  return all;
}

// get_LightNum draws a start and walks up the ring, the start itself included, until a lamp
// matches both type_a and type_b. For 1, 1 the start 1 stays on lamp 1, start 2 goes on to 7, and
// start 20 passes 23 and wraps to 1. A kind with a single lamp gives that lamp from all 24 starts.
TEST_F(MaLiRules, GetLightNumFindsTheFirstMatchingLampForwardFromEveryStart) {
  const LightNumCase cases[] = {
      // The four big 1 lamps, each reached from the six starts up to it.
      {1, 1, {1, 1, 7, 7, 7, 7, 7, 7, 13, 13, 13, 13, 13, 13, 19, 19, 19, 19, 19, 19, 1, 1, 1, 1}},
      {2, 2, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 9, 9}},
      {3, 3, {3, 3, 3, 3, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 3, 3, 3, 3, 3, 3, 3, 3}},
      {4, 4, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 22,
              22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 10}},
      {8, 8, Same(0)},
      {8, 0, Same(23)},
      {7, 7, Same(12)},
      {6, 6, Same(16)},
      {5, 5, Same(4)},
      {1, 0, Same(2)},
      {2, 0, Same(8)},
      {3, 0, Same(14)},
      {4, 0, Same(20)},
      {5, 0, Same(5)},
      {6, 0, Same(17)},
      {7, 0, Same(11)},
      {9, 9, Same(6)},
      {10, 10, Same(18)},
      // No lamp of that kind: lamp 2.
      {9, 0, Same(2)},
      {0, 0, Same(2)},
      {1, 2, Same(2)},
  };
  for (const auto& c : cases) {
    for (std::int32_t start = 0; start < 24; ++start) {
      random_.Push(start);
      EXPECT_EQ(get_LightNum(c.type_a, c.type_b, GameRandom()),
                c.lamp_by_start[static_cast<std::size_t>(start)])
          << "get_LightNum(" << c.type_a << ", " << c.type_b << ") from " << start;
    }
  }
  // Kinds without a lamp use up their start as well, so the 21 cases take exactly 504 scripted
  // numbers.
  EXPECT_EQ(random_.Remaining(), 0u);
  EXPECT_THROW(get_LightNum(1, 1, GameRandom()), std::logic_error);  // it always draws a start
  random_.Push(24);
  EXPECT_THROW(get_LightNum(1, 1, GameRandom()), std::logic_error);  // starts are 0 to 23
}

// Stakes are indexed by symbol minus one: lamp 12, the big 7, pays bet[6] * 40 = 680, and lamps 0
// and 23 both read bet[7].
TEST_F(MaLiRules, EveryLampPaysTheStakeOnItsSymbolTimesItsMultiplier) {
  // Distinct stakes per symbol and distinct multipliers, so a wrong symbol or table shows.
  const Bets bet = {11, 12, 13, 14, 15, 16, 17, 18};
  LiveRound().R_Rate_a = 0;  // first multiplier 10
  LiveRound().R_Rate_b = 2;  // second multiplier 40
  const std::array<std::int32_t, 24> pays = {18 * 500, 11 * 5, 11 * 2, 13 * 10, 15 * 40, 15 * 2,
                                             0,        11 * 5, 12 * 2, 12 * 10, 14 * 10, 17 * 2,
                                             17 * 40,  11 * 5, 13 * 2, 13 * 10, 16 * 40, 16 * 2,
                                             0,        11 * 5, 14 * 2, 12 * 10, 14 * 10, 18 * 100};
  for (std::int32_t lamp = 0; lamp < 24; ++lamp) {
    EXPECT_EQ(LampPayout(LiveRound(), bet, lamp), pays[static_cast<std::size_t>(lamp)])
        << "lamp " << lamp;
    EXPECT_EQ(Get_SendWin(LiveRound(), bet, lamp), pays[static_cast<std::size_t>(lamp)]);
  }
}

// R_Rate_a and R_Rate_b hold an index from 0 to 2, not the multiplier itself. On a stake of 10,
// index 1 gives 10 * 15 = 150 on the big 3 and 10 * 30 = 300 on the big 7.
TEST_F(MaLiRules, TheRoundsMultipliersComeFromRate1AndRate2) {
  const Bets bet = {0, 0, 10, 0, 0, 0, 10, 0};
  const std::int32_t first[] = {100, 150, 200};
  const std::int32_t second[] = {200, 300, 400};
  for (std::int32_t i = 0; i < 3; ++i) {
    LiveRound().R_Rate_a = i;
    LiveRound().R_Rate_b = i;
    EXPECT_EQ(LampPayout(LiveRound(), bet, 3), first[i]);    // big 3
    EXPECT_EQ(LampPayout(LiveRound(), bet, 12), second[i]);  // big 7
    EXPECT_EQ(LampPayout(LiveRound(), bet, 14), 20);         // small 3 stays x2
  }
}

TEST_F(MaLiRules, PayoutEdges) {
  Bets bar = {};
  bar[7] = 10;
  EXPECT_EQ(LampPayout(LiveRound(), bar, 0), 5000);
  EXPECT_EQ(LampPayout(LiveRound(), bar, 23), 1000);

  Bets all_max;
  all_max.fill(99);
  EXPECT_EQ(LampPayout(LiveRound(), all_max, 0), 49500);  // the largest single-lamp win
  EXPECT_EQ(LampPayout(LiveRound(), all_max, 6), 0);      // once-more lamps pay nothing
  EXPECT_EQ(LampPayout(LiveRound(), all_max, 18), 0);
  EXPECT_EQ(LampPayout(LiveRound(), all_max, -1), 0);  // not a lamp
  EXPECT_EQ(LampPayout(LiveRound(), all_max, 24), 0);

  // Without a stake on symbol 1 its five lamps pay nothing, though the other seven symbols are
  // staked.
  Bets no_symbol_1 = all_max;
  no_symbol_1[0] = 0;
  for (std::int32_t lamp : {1, 2, 7, 13, 19})
    EXPECT_EQ(LampPayout(LiveRound(), no_symbol_1, lamp), 0);

  // The largest stake times 500 does not fit 32 bits, so the payout has to stop at the type's
  // maximum instead of overflowing.
  Bets huge = {};
  huge[7] = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(LampPayout(LiveRound(), huge, 0), std::numeric_limits<std::int32_t>::max());
}

// The target is lamp plus offset modulo 24: 12 + 13 = 25 gives lamp 1, while 4 + 19 = 23 needs no
// wrap.
TEST(MaLiSendLight, TargetIsTheOffsetForwardRoundTheRing) {
  std::vector<std::int32_t> from_big_bar;
  // From lamp 0 each target equals its offset, so the list below also pins the table's 14 values
  // and their order, on which the send-light draw depends.
  for (std::int32_t offset : MaLiData01::SendLightOffsets) {
    from_big_bar.push_back(MaLiData01::SendLightTarget(0, offset));
  }
  EXPECT_EQ(from_big_bar,
            (std::vector<std::int32_t>{2, 7, 10, 1, 22, 3, 5, 9, 20, 15, 19, 4, 13, 21}));
  EXPECT_EQ(MaLiData01::SendLightTarget(23, 1), 0);
  EXPECT_EQ(MaLiData01::SendLightTarget(23, 22), 21);
  EXPECT_EQ(MaLiData01::SendLightTarget(12, 13), 1);
  EXPECT_EQ(MaLiData01::SendLightTarget(4, 19), 23);
}

// The fields set in the inner block get values other than their start values, so one that is not
// reset fails its check below. A field added to the record needs a line in both halves to be
// covered.
TEST(MaLiData01Record, ANewGameStartsFromEveryStartValue) {
  {
    // This game has to end with the block, before the next ScopedRecords opens a new one.
    const ScopedRecords played;
    MaLiData01::Get().MyCoins = 7;
    MaLiData01::Get().OneBet = 5;
    MaLiData01::Get().OneBetMax = 1;
    LiveRound().TotalWinScore = 9;
    LiveRound().R_Start_Ok = 1;
    LiveRound().R_WinScore = 9;
    LiveRound().R_LightNum = 9;
    LiveRound().R_LightNum5 = {1, 2, 3, 4, 5};
    LiveRound().R_Rate_a = 2;
    LiveRound().R_Rate_b = 0;
    LiveRound().R_OnceMore = 2;
    LiveRound().Start_Compare_sw = true;
    LiveRound().Light_Compare_sw = true;
    LiveRound().MyCompare_sw = 1;
    LiveRound().MyCompare = 2;
    LiveRound().R_Compare = 2;
    LiveRound().Run_Compare1 = 3;
    LiveRound().Run_Compare2 = 4;
    LiveRound().Compare_Lv = 5;
    LiveRound().Compare_Num = 6;
    LiveRound().TrainLight_Cnt = 0;
    MaLiData01::Get().IsSoundOff = true;
    LiveRound().SendLight_N = {1, 2};
    LiveRound().IsTrainLight = true;
    LiveRound().Bar500_Cnt = 1;
    LiveRound().Bar100_Cnt = 1;
  }
  const ScopedRecords fresh;
  EXPECT_EQ(MaLiData01::Get().MyCoins, 1000);
  EXPECT_EQ(MaLiData01::Get().OneBet, 1);
  EXPECT_EQ(MaLiData01::Get().OneBetMax, 99);
  EXPECT_EQ(LiveRound().TotalWinScore, 0);
  EXPECT_EQ(LiveRound().R_Start_Ok, 0);
  EXPECT_EQ(LiveRound().R_WinScore, 0);
  EXPECT_EQ(LiveRound().R_LightNum, 0);
  EXPECT_EQ(LiveRound().R_LightNum5, (std::array<std::int32_t, 5>{}));
  EXPECT_EQ(LiveRound().R_Rate_a, 1);
  EXPECT_EQ(LiveRound().R_Rate_b, 1);
  EXPECT_EQ(LiveRound().R_OnceMore, 0);
  EXPECT_FALSE(LiveRound().Start_Compare_sw);
  EXPECT_FALSE(LiveRound().Light_Compare_sw);
  EXPECT_EQ(LiveRound().MyCompare_sw, 0);
  EXPECT_EQ(LiveRound().MyCompare, 0);
  EXPECT_EQ(LiveRound().R_Compare, 0);
  EXPECT_EQ(LiveRound().Run_Compare1, 0);
  EXPECT_EQ(LiveRound().Run_Compare2, 0);
  EXPECT_EQ(LiveRound().Compare_Lv, 0);
  EXPECT_EQ(LiveRound().Compare_Num, 0);
  EXPECT_EQ(LiveRound().TrainLight_Cnt, 5);
  EXPECT_FALSE(MaLiData01::Get().IsSoundOff);
  EXPECT_TRUE(LiveRound().SendLight_N.empty());
  EXPECT_FALSE(LiveRound().IsTrainLight);
  EXPECT_EQ(LiveRound().Bar500_Cnt, 25);
  EXPECT_EQ(LiveRound().Bar100_Cnt, 15);
}

}  // namespace
}  // namespace pa
