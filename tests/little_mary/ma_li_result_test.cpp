/*
 * Pins how a result is drawn and paid, step by step, with scripted random numbers.
 * GetSoloGameResult checks the balance, lets Get_OpenData choose the lamp or train and move the
 * countdowns, then draws the send lights and the two multipliers; GetWinScore turns the stored
 * result into a win and a once-more mark. These steps pass their data through the shared round, so
 * the tests open a new ScopedRecords wherever a case must not inherit countdowns. A script lists
 * its numbers in the exact order of the draws, and a changed order breaks it.
 */
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "little_mary/ma_li_fixture.h"
#include "platform/log.h"
#include "platform/record_set.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using Lamps = std::array<std::int32_t, 5>;

class MaLiDraw : public MaLiRules {
 protected:
  // Queues the numbers behind those still waiting, so one call may cover several results in a row.
  void Script(const std::vector<int>& values) {
    for (int v : values) random_.Push(v);
  }
};

struct OpenDataCase {
  const char* what;
  std::vector<int> draws;  // a, then what that path draws
  std::int32_t lamp;
  bool train;
};

// The first number a, 0 to 199, picks the big bar (0 to 5), the small bar (6 to 11), a train (12
// to 49) or an ordinary result, which draws b from 0 to 99. The cases sit on both sides of these
// limits and of those of b. For example 100, 40, 2, 0 is ordinary, big, symbol 2, start 0, and
// walks to lamp 9.
TEST_F(MaLiDraw, LampDrawFollowsTheThresholdsOfAAndB) {
  const OpenDataCase cases[] = {
      {"a 0: big bar", {0, 40, 13}, 0, false},
      {"a 5: big bar", {5, 69, 0}, 0, false},
      {"a 6: small bar", {6, 35, 0}, 23, false},
      {"a 11: small bar", {11, 59, 5}, 23, false},
      {"a 12: train", {12, 1, 0, 15}, 2, true},
      {"a 49: train", {49, 6, 0, 44}, 17, true},
      {"a 50, b 16: raw lamp", {50, 16, 1}, 1, false},
      {"a 199, b 39: raw lamp", {199, 39, 22}, 22, false},
      {"b 16: raw lamp may be once more", {100, 16, 6}, 6, false},
      {"b 40: big of 1 to 4", {100, 40, 2, 0}, 9, false},
      {"b 41: small of 1 to 6", {100, 41, 3, 0}, 14, false},
      {"b 89: small of 1 to 6", {100, 89, 6, 23}, 17, false},
      {"b 90: big of 1 to 4", {100, 90, 4, 0}, 10, false},
      {"b 99: big of 1 to 4", {100, 99, 1, 8}, 13, false},
      {"b 6: big of 1 to 4", {100, 6, 3, 0}, 3, false},
      {"b 15: big of 1 to 4, wrapping", {100, 15, 3, 16}, 3, false},
      {"b 0: big 7", {100, 0, 5}, 12, false},
      {"b 1: big 6", {100, 1, 0}, 16, false},
      {"b 2: big 6", {100, 2, 23}, 16, false},
      {"b 3: big 5", {100, 3, 0}, 4, false},
      {"b 5: big 5", {100, 5, 9}, 4, false},
  };
  for (const auto& c : cases) {
    // With new countdowns of 25, 15 and 5 nothing is due on the first draw, so a alone decides the
    // path.
    const ScopedRecords game;
    Script(c.draws);
    EXPECT_EQ(Get_OpenData(LiveRound(), GameRandom()), c.lamp) << c.what;
    EXPECT_EQ(LiveRound().IsTrainLight, c.train) << c.what;
    // A leftover number would mean that the path drew less than its case lists, and it would shift
    // the script of the next case.
    EXPECT_EQ(random_.Remaining(), 0u) << c.what;
  }
}

// Hands out listed values and notes the range each draw asked for.
class RangeRecorder final : public RandomSource {
 public:
  explicit RangeRecorder(std::vector<int> values) : values_(std::move(values)) {}
  int Range(int lo, int hi) override {
    // The range is noted first, so the number to return is at the new size minus one. A draw
    // beyond the list makes at() throw.
    asked.emplace_back(lo, hi);
    return values_.at(asked.size() - 1);
  }
  std::vector<std::pair<int, int>> asked;

 private:
  std::vector<int> values_;
};

// A bar draws its next countdown before the start of its lamp, a train after it. The send-light
// draws follow, a count where it varies and then the first entry, and the two multipliers come
// last. The big bar has no count draw because it sends five.
TEST_F(MaLiDraw, EachPathDrawsItsStatedRangesInOrder) {
  using Ranges = std::vector<std::pair<int, int>>;  // [lo, hi)
  const struct {
    const char* what;
    std::vector<int> draws;
    Ranges ranges;
  } cases[] = {
      {"big bar", {0, 40, 0, 0, 1, 1}, {{0, 200}, {40, 70}, {0, 24}, {0, 13}, {0, 3}, {0, 3}}},
      {"small bar",
       {6, 35, 0, 2, 0, 1, 1},
       {{0, 200}, {35, 60}, {0, 24}, {2, 4}, {0, 13}, {0, 3}, {0, 3}}},
      {"big 5",
       {100, 3, 0, 1, 0, 1, 1},
       {{0, 200}, {0, 100}, {0, 24}, {1, 3}, {0, 13}, {0, 3}, {0, 3}}},
      {"raw lamp", {100, 16, 1, 1, 1}, {{0, 200}, {0, 100}, {1, 23}, {0, 3}, {0, 3}}},
      {"small lamp", {100, 41, 1, 0, 1, 1}, {{0, 200}, {0, 100}, {1, 7}, {0, 24}, {0, 3}, {0, 3}}},
      {"big of 1 to 4",
       {100, 90, 1, 0, 1, 1},
       {{0, 200}, {0, 100}, {1, 5}, {0, 24}, {0, 3}, {0, 3}}},
      {"train", {12, 1, 0, 15, 1, 1}, {{0, 200}, {1, 7}, {0, 24}, {15, 45}, {0, 3}, {0, 3}}},
  };
  for (const auto& c : cases) {
    const ScopedRecords game;
    RangeRecorder recorder(c.draws);
    // Replaces the fixture's services until the end of this pass, so GameRandom() reaches the
    // recorder. It is declared after the recorder and so goes away before it.
    ScopedServices with_recorder({nullptr, &recorder, &store_});
    ASSERT_TRUE(GetSoloGameResult(LiveRound(), MaLiData01::Get().MyCoins, 10, GameRandom()))
        << c.what;
    EXPECT_EQ(recorder.asked, c.ranges) << c.what;
  }
}

// A countdown standing at 1 runs out on this draw and overrides a: 199 would be an ordinary
// result, yet the bar comes. The next two numbers are the new countdown and the start.
TEST_F(MaLiDraw, CountdownsForceTheBarsAndTheTrain) {
  LiveRound().Bar500_Cnt = 1;
  Script({199, 40, 0});
  EXPECT_EQ(Get_OpenData(LiveRound(), GameRandom()), 0);
  EXPECT_EQ(LiveRound().Bar500_Cnt, 40);
  EXPECT_EQ(LiveRound().Bar100_Cnt, 15);  // a big bar does not count the small bar down

  const ScopedRecords second_game;
  LiveRound().Bar100_Cnt = 1;
  Script({199, 35, 0});
  EXPECT_EQ(Get_OpenData(LiveRound(), GameRandom()), 23);
  EXPECT_EQ(LiveRound().Bar500_Cnt, 24);
  EXPECT_EQ(LiveRound().Bar100_Cnt, 35);

  // When both bars are due the big one comes first. It leaves the small countdown at 1, so the
  // small bar follows on the very next draw.
  const ScopedRecords third_game;
  LiveRound().Bar500_Cnt = 1;
  LiveRound().Bar100_Cnt = 1;
  Script({199, 50, 0, 199, 40, 0});
  EXPECT_EQ(Get_OpenData(LiveRound(), GameRandom()), 0);
  EXPECT_EQ(Get_OpenData(LiveRound(), GameRandom()), 23);

  // A count at or below zero forces a train at once: symbol 4 from start 0 gives lamp 20, and 30
  // is the new countdown. For the lowest value a plain subtraction of one would overflow, which is
  // undefined for signed integers.
  for (std::int32_t train_cnt : {0, -3, std::numeric_limits<std::int32_t>::min()}) {
    const ScopedRecords game;
    LiveRound().TrainLight_Cnt = train_cnt;  // as a settings file may hold it
    Script({199, 4, 0, 30});
    EXPECT_EQ(Get_OpenData(LiveRound(), GameRandom()), 20) << train_cnt;
    EXPECT_TRUE(LiveRound().IsTrainLight);
    EXPECT_EQ(LiveRound().TrainLight_Cnt, 30);
  }
}

TEST_F(MaLiDraw, WithoutBarsSinceLaunchThe15thIsTheSmallAndThe25thTheBigBar) {
  // From its start value of 5 the train countdown would force a train on the fifth draw.
  LiveRound().TrainLight_Cnt = 1000;  // keep trains out of the way
  std::vector<std::int32_t> lamps;
  for (int draw = 1; draw <= 25; ++draw) {
    if (draw == 15)
      Script({199, 35, 0});
    else if (draw == 25)
      Script({199, 40, 0});
    else
      Script({199, 16, 1});
    lamps.push_back(Get_OpenData(LiveRound(), GameRandom()));
  }
  std::vector<std::int32_t> expected(25, 1);
  expected[14] = 23;
  expected[24] = 0;
  EXPECT_EQ(lamps, expected);
  // The two bars do not count the train down, so 25 draws take off 23.
  EXPECT_EQ(LiveRound().TrainLight_Cnt, 1000 - 23);
}

// The head is the small lamp of the drawn symbol, and the others follow by counting down the ring,
// wrapping below 0: head 2 gives 2, 1, 0, 23, 22. R_LightNum5 keeps that order, head first.
TEST_F(MaLiDraw, TrainIsTheHeadAndTheFourLampsBehindIt) {
  const struct {
    int symbol;
    Lamps lamps;
  } cases[] = {{1, {2, 1, 0, 23, 22}},    {2, {8, 7, 6, 5, 4}}, {3, {14, 13, 12, 11, 10}},
               {4, {20, 19, 18, 17, 16}}, {5, {5, 4, 3, 2, 1}}, {6, {17, 16, 15, 14, 13}}};
  for (const auto& c : cases) {
    const ScopedRecords game;
    Script({12, c.symbol, 0, 15 + c.symbol});
    EXPECT_EQ(Get_OpenData(LiveRound(), GameRandom()), c.lamps[0]);
    EXPECT_TRUE(LiveRound().IsTrainLight);
    EXPECT_EQ(LiveRound().R_LightNum5, c.lamps);
    EXPECT_EQ(LiveRound().TrainLight_Cnt, 15 + c.symbol);
    EXPECT_EQ(store_.GetInt(keys::kTrainLightCnt), 15 + c.symbol);
  }
  Script({199, 16, 3});  // the next result clears the train
  EXPECT_EQ(Get_OpenData(LiveRound(), GameRandom()), 3);
  EXPECT_FALSE(LiveRound().IsTrainLight);
  EXPECT_EQ(LiveRound().R_LightNum5, Lamps{});
}

TEST_F(MaLiDraw, TrainCountdownIsWrittenAndSavedAfterOrdinaryDrawsAndTrains) {
  // The process id keeps test processes running at the same time out of each other's folder. A
  // folder left under the same id is removed before use.
  const auto folder =
      std::filesystem::temp_directory_path() / ("pa-lm-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  SettingsStore file_store(folder / "settings.json");
  ScopedServices with_file({nullptr, &random_, &file_store});
  // Reads the file through a second store, so it sees what reached the disk and not what
  // file_store holds in memory. A missing key shows as -1.
  const auto saved = [&] {
    SettingsStore again(folder / "settings.json");
    again.Load();
    return again.GetInt(keys::kTrainLightCnt, -1);
  };

  Script({199, 16, 1});  // ordinary: 5 -> 4
  Get_OpenData(LiveRound(), GameRandom());
  EXPECT_EQ(saved(), 4);
  // One script for two results: 0, 40, 0 is a big bar and 6, 35, 0 a small one.
  Script({0, 40, 0, 6, 35, 0});  // bars leave it alone
  Get_OpenData(LiveRound(), GameRandom());
  Get_OpenData(LiveRound(), GameRandom());
  EXPECT_EQ(saved(), 4);
  Script({12, 1, 0, 33});  // train: reloaded
  Get_OpenData(LiveRound(), GameRandom());
  EXPECT_EQ(saved(), 33);
  std::filesystem::remove_all(folder);
}

struct SendLightCase {
  const char* what;
  std::vector<int> draws;  // the whole result draw, multipliers last
  std::int32_t lamp;
  std::vector<std::int32_t> offsets;
};

// The offsets are consecutive entries of the 14-entry table, starting at the drawn one. The big
// bar from entry 12 takes entries 12, 13, 0, 1 and 2, which are 13, 21, 2, 7 and 10. Big 1 to 4
// lamps, raw once-more lamps and trains draw no entry, as their shorter scripts show.
TEST_F(MaLiDraw, SendLightsByStopLampWrappingFromEntry13To0) {
  const SendLightCase cases[] = {
      {"big bar: five from entry 0", {0, 40, 0, 0, 1, 1}, 0, {2, 7, 10, 1, 22}},
      {"big bar: five from entry 12", {0, 40, 0, 12, 1, 1}, 0, {13, 21, 2, 7, 10}},
      {"big 5: one", {100, 3, 0, 1, 5, 0, 0}, 4, {3}},
      {"big 5: two from entry 12", {100, 5, 0, 2, 12, 0, 2}, 4, {13, 21}},
      {"big 7: three from entry 12", {100, 0, 0, 3, 12, 2, 2}, 12, {13, 21, 2}},
      {"big 6: two", {100, 1, 0, 2, 0, 2, 0}, 16, {2, 7}},
      {"small bar: three from entry 11", {6, 35, 0, 3, 11, 0, 1}, 23, {4, 13, 21}},
      {"small bar: two", {6, 35, 0, 2, 7, 0, 1}, 23, {9, 20}},
      {"big 1: none", {100, 99, 1, 0, 1, 1}, 1, {}},
      {"raw once-more lamp: none", {100, 16, 6, 1, 1}, 6, {}},
      {"train: none", {12, 2, 0, 20, 1, 1}, 8, {}},
  };
  for (const auto& c : cases) {
    const ScopedRecords game;
    // Has to be gone after the draw even where the new result sends no lights, or an old send
    // light would be paid again.
    LiveRound().SendLight_N = {99};  // left from the last result
    Script(c.draws);
    ASSERT_TRUE(GetSoloGameResult(LiveRound(), MaLiData01::Get().MyCoins, 10, GameRandom()))
        << c.what;
    EXPECT_EQ(LiveRound().R_LightNum, c.lamp) << c.what;
    EXPECT_EQ(LiveRound().SendLight_N, c.offsets) << c.what;
    EXPECT_EQ(LiveRound().R_Rate_a, c.draws[c.draws.size() - 2]) << c.what;
    EXPECT_EQ(LiveRound().R_Rate_b, c.draws.back()) << c.what;
    EXPECT_EQ(random_.Remaining(), 0u) << c.what;
  }
  const ScopedRecords last_game;
  // Assigned in place, so the pointer that services_ holds stays good while the script starts out
  // empty.
  random_ = ScriptedRandom();
  // The first entry is drawn from 0 to 12, so the scripted 13 is outside the range and the draw
  // throws. Entry 13 is reached by running on from an earlier one.
  Script({0, 40, 0, 13, 1, 1});  // the last entry never starts
  EXPECT_THROW(GetSoloGameResult(LiveRound(), MaLiData01::Get().MyCoins, 10, GameRandom()),
               std::logic_error);
}

// The balance passed in is the one after the stake was taken, so 0 is valid. The draw also clears
// the last win, so 77 cannot be paid a second time.
TEST_F(MaLiDraw, ResultDrawStartsTheRunAndEndsTheCompareStreak) {
  LiveRound().Compare_Lv = 4;
  LiveRound().R_WinScore = 77;
  MaLiData01::Get().MyCoins = 0;  // the whole balance of 100 was just staked
  Script({199, 16, 1, 2, 0});
  EXPECT_TRUE(GetSoloGameResult(LiveRound(), MaLiData01::Get().MyCoins, 100, GameRandom()));
  EXPECT_EQ(LiveRound().Compare_Lv, 0);
  EXPECT_EQ(LiveRound().R_Start_Ok, 1);
  EXPECT_EQ(LiveRound().R_WinScore, 0);
  EXPECT_EQ(LiveRound().R_Rate_a, 2);
  EXPECT_EQ(LiveRound().R_Rate_b, 0);
}

// A negative balance means that the stake was more than the player had. The call returns false
// before any countdown moves or the run is marked as started, but the compare streak ends all the
// same.
TEST_F(MaLiDraw, AStakeTheBalanceCannotHaveCoveredDrawsNothing) {
  LiveRound().Compare_Lv = 4;
  MaLiData01::Get().MyCoins = -1;  // nothing is scripted: any draw would throw
  EXPECT_FALSE(GetSoloGameResult(LiveRound(), MaLiData01::Get().MyCoins, 100, GameRandom()));
  EXPECT_EQ(LiveRound().Compare_Lv, 0);
  EXPECT_EQ(LiveRound().R_Start_Ok, 0);
  EXPECT_EQ(LiveRound().Bar500_Cnt, 25);
}

// The mark is cleared by the draw itself, so one once-more gives one free run. The countdowns drop
// from 25, 15 and 5 to 24, 14 and 4.
TEST_F(MaLiDraw, FreeRunClearsTheOnceMoreAndCountsDownLikeAnyOther) {
  LiveRound().R_OnceMore = 2;
  MaLiData01::Get().MyCoins = 0;
  Script({199, 16, 1, 1, 1});
  EXPECT_TRUE(GetSoloGameResult(LiveRound(), MaLiData01::Get().MyCoins, 40, GameRandom()));
  EXPECT_EQ(LiveRound().R_OnceMore, 0);
  EXPECT_EQ(LiveRound().Bar500_Cnt, 24);
  EXPECT_EQ(LiveRound().Bar100_Cnt, 14);
  EXPECT_EQ(LiveRound().TrainLight_Cnt, 4);
}

TEST_F(MaLiDraw, TrainWinAddsTheFiveLampsAndLogsEachStep) {
  Bets ones;
  ones.fill(1);
  Script({12, 1, 0, 15, 2, 1});  // train headed at lamp 2, first multiplier 20
  ASSERT_TRUE(GetSoloGameResult(LiveRound(), MaLiData01::Get().MyCoins, 8, GameRandom()));
  // Capture begins after the draw, so the list holds the lines of GetWinScore alone. They carry
  // the running total, not the win of the single lamp.
  Log::StartCapture();
  EXPECT_EQ(GetWinScore(LiveRound(), ones), 0);
  const auto lines = Log::CapturedTexts();
  Log::StopCapture();
  EXPECT_EQ(LiveRound().R_WinScore, 2 + 5 + 500 + 100 + 20);
  EXPECT_EQ(lines, (std::vector<std::string>{"R_WinScore_0:2", "R_WinScore_1:7", "R_WinScore_2:507",
                                             "R_WinScore_3:607", "R_WinScore_4:627"}));
}

struct WinCase {
  const char* what;
  std::int32_t lamp;
  bool train;
  Lamps train_lamps;
  Bets bet;
  std::int32_t win;
  std::int32_t once_more;
};

// Lamps 6 and 18 pay nothing but mark 2 and 1, whatever the stakes. In a train they add 0 and mark
// nothing: 8, 7, 6, 5, 4 with stakes of 1 pays 2 + 5 + 0 + 2 + 30 = 39, the 30 coming from the
// start value of R_Rate_b. In the saturating case the sum has to stop at the maximum as well as
// the single payouts.
TEST_F(MaLiDraw, StoppedLampWinAndOnceMoreMarks) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const WinCase cases[] = {
      {"big bar", 0, false, {}, {0, 0, 0, 0, 0, 0, 0, 10}, 5000, 0},
      {"small 3", 14, false, {}, {0, 0, 10, 0, 0, 0, 0, 0}, 20, 0},
      {"lamp 6 marks 2", 6, false, {}, {9, 9, 9, 9, 9, 9, 9, 9}, 0, 2},
      {"lamp 6 with stakes on 5 to 8 only", 6, false, {}, {0, 0, 0, 0, 1, 1, 1, 1}, 0, 2},
      {"lamp 18 marks 1", 18, false, {}, {9, 9, 9, 9, 9, 9, 9, 9}, 0, 1},
      {"train through lamp 6 starts nothing",
       8,
       true,
       {8, 7, 6, 5, 4},
       {1, 1, 1, 1, 1, 1, 1, 1},
       2 + 5 + 0 + 2 + 30,
       0},
      {"train through lamp 18 starts nothing",
       20,
       true,
       {20, 19, 18, 17, 16},
       {1, 1, 1, 1, 1, 1, 1, 1},
       2 + 5 + 0 + 2 + 30,
       0},
      {"train saturates",
       2,
       true,
       {2, 1, 0, 23, 22},
       {kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax},
       kMax,
       0},
  };
  for (const auto& c : cases) {
    const ScopedRecords game;
    // The result is written straight into the round, since GetWinScore works from these fields and
    // needs no draw. The multiplier indexes keep their start value of 1.
    LiveRound().R_LightNum = c.lamp;
    LiveRound().IsTrainLight = c.train;
    LiveRound().R_LightNum5 = c.train_lamps;
    // The mark is both returned and kept in R_OnceMore, and the two must agree.
    EXPECT_EQ(GetWinScore(LiveRound(), c.bet), c.once_more) << c.what;
    EXPECT_EQ(LiveRound().R_WinScore, c.win) << c.what;
    EXPECT_EQ(LiveRound().R_OnceMore, c.once_more) << c.what;
  }
}

}  // namespace
}  // namespace pa
