#pragma once

// For every set S of up to four cards: how many five-card hands of the deck contain S, by
// final hand type. These are the terms of the inclusion-exclusion that counts the draws to a
// held set of cards (see draw_poker_exact.cpp).
#include <array>
#include <cstdint>
#include <vector>

#include "odds/poker_rule.h"

namespace pa::odds {

using TypeCounts = std::array<std::int32_t, kHandTypes>;

class SubsetTypeCounts {
 public:
  SubsetTypeCounts(const PokerRule& rule, int threads);

  // The counts for the set of the given ascending cards (0 to 4 of them).
  TypeCounts Of(const int* ascending, int size) const;

 private:
  std::vector<std::array<std::uint8_t, kHandTypes>> four_;  // at most 48 hands each
  std::vector<std::array<std::uint16_t, kHandTypes>> three_;
  std::vector<TypeCounts> two_;
  std::vector<TypeCounts> one_;
  TypeCounts none_{};
};

}  // namespace pa::odds
