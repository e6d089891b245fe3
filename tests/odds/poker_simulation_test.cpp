// Playing the machine's own deal with the best holds: reproducible, plants observed, and with
// the plants kept from firing the return per hand of any number of hands is the exact one.
#include "odds/poker_simulation.h"

#include <gtest/gtest.h>

#include "platform/record_set.h"
#include "poker/pk5_data.h"

namespace pa::odds {
namespace {

const HoldTable& MachineHolds() {
  static const HoldTable holds = BestHolds(PokerRule{}, 0);
  return holds;
}

PokerSimulation Simulate(std::int64_t rounds, int hands, std::uint64_t seed, int threads,
                         bool steering = true) {
  PokerSimulationRequest request;
  request.rounds = rounds;
  request.hands = hands;
  request.seed = seed;
  request.threads = threads;
  request.steering = steering;
  return SimulatePoker(request, MachineHolds());
}

constexpr double kExactMachineReturn = 1.0515406624;

TEST(PokerSimulation, APlainShuffleReturnsTheExactFigureForOneToFiveHands) {
  for (int hands : {1, 5}) {
    const PokerSimulation s = Simulate(2'000'000, hands, 11, 4, /*steering=*/false);
    EXPECT_EQ(s.rounds, 2'000'000);
    EXPECT_EQ(s.hands, 2'000'000 * hands);
    EXPECT_EQ(s.plants, (std::array<std::int64_t, kPlants>{}));
    EXPECT_LT(s.return_per_hand.low, kExactMachineReturn) << hands;
    EXPECT_GT(s.return_per_hand.high, kExactMachineReturn) << hands;
  }
}

TEST(PokerSimulation, TheSameSeedAndWorkersGiveTheSameFiguresAndLeaveTheGamesRecordsAlone) {
  const ScopedRecords game;
  PK5_Data::Get().WinType_Cnt[3] = 42;
  const PokerSimulation a = Simulate(50'000, 3, 5, 4);
  const PokerSimulation b = Simulate(50'000, 3, 5, 4);
  const PokerSimulation other = Simulate(50'000, 3, 6, 4);
  EXPECT_EQ(a.pay, b.pay);
  EXPECT_EQ(a.final_type, b.final_type);
  EXPECT_EQ(a.plants, b.plants);
  EXPECT_NE(a.final_type, other.final_type);
  // In this process (one worker) the simulation plays on records of its own.
  Simulate(1000, 1, 5, 1);
  EXPECT_EQ(PK5_Data::Get().WinType_Cnt[3], 42);
}

// Figures of fixed seeds, as the machine's deal and holds gave them: a faster simulation
// must play exactly the same rounds.
TEST(PokerSimulation, FixedSeedsKeepTheirFigures) {
  struct Case {
    int hands;
    std::uint64_t seed;
    int threads;
    bool steering;
    std::int64_t pay;
    std::array<std::int64_t, kHandTypes> final_type;
    std::array<std::int64_t, kPlants> plants;
  };
  const Case cases[] = {
      {1,
       21,
       1,
       true,
       52784,
       {15074, 12895, 4885, 2712, 2117, 1743, 450, 99, 23, 2},
       {1690, 2529, 269}},
      {5,
       22,
       3,
       true,
       234730,
       {78979, 67428, 24681, 13893, 6913, 5449, 2142, 457, 50, 8},
       {1081, 1709, 0}},
      {2, 23, 2, false, 84216, {32857, 27724, 10279, 5964, 1108, 984, 890, 182, 7, 5}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const PokerSimulation s = Simulate(40'000, c.hands, c.seed, c.threads, c.steering);
    EXPECT_EQ(s.pay, c.pay) << c.seed;
    EXPECT_EQ(s.final_type, c.final_type) << c.seed;
    EXPECT_EQ(s.plants, c.plants) << c.seed;
  }
}

TEST(PokerSimulation, SteeringPlantsAllThreeAndPaysMoreThanAPlainShuffle) {
  const PokerSimulation s = Simulate(300'000, 1, 3, 4);
  for (std::int64_t fired : s.plants) EXPECT_GT(fired, 0);
  EXPECT_GT(s.return_per_hand.low, kExactMachineReturn);
  std::int64_t hands = 0;
  for (std::int64_t n : s.final_type) hands += n;
  EXPECT_EQ(hands, s.hands);
}

TEST(PokerSimulation, OneWorkerPlaysInThisProcessLikeManyDo) {
  const PokerSimulation one = Simulate(20'000, 2, 9, 1);
  EXPECT_EQ(one.request.threads, 1);
  EXPECT_EQ(one.rounds, 20'000);
  EXPECT_EQ(one.hands, 40'000);
}

}  // namespace
}  // namespace pa::odds
