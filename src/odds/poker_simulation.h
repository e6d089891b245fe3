#pragma once

// Plays the poker machine's own deal, round after round, with the best holds: its steered
// shuffle with the three plants, the hand-type counters updated after every round and the
// thresholds redrawn, one to five hands a round.
#include <array>
#include <cstdint>

#include "odds/batch_means.h"
#include "odds/draw_poker_exact.h"

namespace pa::odds {

struct PokerSimulationRequest {
  PokerRule rule;
  std::int64_t rounds = 1'000'000;
  int hands = 1;  // 1..5
  std::uint64_t seed = 1;
  int threads = 0;  // 0: every core
  // false: the thresholds are put out of reach, so no plant fires and the shuffle is plain
  bool steering = true;
};

enum class Plant { kFlush, kStraight, kHighPair };
inline constexpr int kPlants = 3;

struct PokerSimulation {
  PokerSimulationRequest request;  // threads resolved
  std::int64_t rounds = 0;
  std::int64_t hands = 0;  // rounds times hands per round
  std::int64_t pay = 0;    // per unit bet, over all hands
  std::array<std::int64_t, kHandTypes> final_type{};
  std::array<std::int64_t, kPlants> plants{};  // rounds whose deck got each plant
  Interval return_per_hand;                    // 95 % by batch means
};

PokerSimulation SimulatePoker(const PokerSimulationRequest& request);
// With a best-hold table already made for request.rule.
PokerSimulation SimulatePoker(const PokerSimulationRequest& request, const HoldTable& holds);

}  // namespace pa::odds
