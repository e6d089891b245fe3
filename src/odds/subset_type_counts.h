#pragma once

// For every set S of up to four cards: how many five-card hands of the deck contain S, by
// final hand type. These are the terms of the inclusion-exclusion that counts the draws to a
// held set of cards (see draw_poker_exact.cpp).
#include <array>
#include <cstdint>
#include <vector>

#include "odds/card_index.h"
#include "odds/poker_rule.h"

namespace pa::odds {

using TypeCounts = std::array<std::int32_t, kHandTypes>;

class SubsetTypeCounts {
 public:
  // The four-card sets' hands are classified by their highest card, one of these.
  static constexpr int kLowestTop = 3;
  static constexpr int kHighestTop = kDeckCards - 1;

  // All of it, the classifying split over threads; on one thread every hand is classified
  // once (CountEveryHandOnce), five times faster.
  SubsetTypeCounts(const PokerRule& rule, int threads);
  // In steps: CountFourCardSets for every top card once (in any order, from any threads, the
  // sets of different tops lying apart), then SumDown.
  explicit SubsetTypeCounts(const PokerRule& rule);
  void CountFourCardSets(int top);
  void SumDown();

  // The counts for the set of the given ascending cards (0 to 4 of them).
  TypeCounts Of(const int* ascending, int size) const;

 private:
  // All four-card sets at once: each five-card hand classified once and counted in its five
  // four-card sets, which lie anywhere in the table (so on one thread only).
  void CountEveryHandOnce();

  PokerRule rule_;
  std::vector<std::array<std::uint8_t, kHandTypes>> four_;  // at most 48 hands each
  std::vector<std::array<std::uint16_t, kHandTypes>> three_;
  std::vector<TypeCounts> two_;
  std::vector<TypeCounts> one_;
  TypeCounts none_{};
};

}  // namespace pa::odds
