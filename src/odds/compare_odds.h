#pragma once

// The poker double-up, for a uniformly shuffled deck: each of the eight bets, level by level,
// from the machine's own bet rule (CompareMultiplier) and level bonus.
#include <array>
#include <cstdint>

#include "poker/compare_rules.h"

namespace pa::odds {

struct CompareBet {
  int c_type = 0;  // 1..8
  int multiplier = 0;
  int winning_cards = 0;        // of 52
  double return_per_level = 0;  // per credit staked on one revealed card
  // Chance of winning levels 1..k in a row, always on this bet (the revealed cards are
  // different cards of one deck).
  std::array<double, kCompareLevels> pass{};
  // Staying on to the end: the stake's expected multiple from the cards alone, and the level
  // bonus's expected credits per try.
  double all_levels_multiple = 0;
  double bonus_value = 0;
  // Below this stake, trying all five levels is worth more on average than taking the stake
  // (0 when the cards alone already make it worth more).
  double break_even_stake = 0;
};

std::array<CompareBet, kCompareBetTypes> CompareOdds();

}  // namespace pa::odds
