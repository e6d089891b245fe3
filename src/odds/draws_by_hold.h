#pragma once

// The draws from each of the 32 holds of a deal, counted by final hand type from the subset
// counts: a final hand F after holding H is one with F ∩ deal = H, so by inclusion-exclusion
// over the sets S between H and the deal, draws(H) = Σ (-1)^|S \ H| hands-containing(S).
#include <array>
#include <cstdint>

#include "odds/card_index.h"
#include "odds/poker_rule.h"
#include "odds/subset_type_counts.h"

namespace pa::odds {

inline constexpr int kHolds = 32;
inline constexpr int kUnseenCards = kDeckCards - kHandCards;

// How many draws there are to a hold of `held` cards.
constexpr std::int64_t DrawsTo(int held) { return Choose(kUnseenCards, kHandCards - held); }

// Indexed by hold: bit i set keeps the i-th card of the deal, whose cards must ascend.
std::array<TypeCounts, kHolds> DrawsByHold(const SubsetTypeCounts& subsets, const PokerRule& rule,
                                           const std::array<int, 5>& ascending_deal);

// The pays per unit bet of the counted hands added up.
inline std::int64_t PayOver(const PokerRule& rule, const TypeCounts& counts) {
  std::int64_t pay = 0;
  for (int t = 1; t < kHandTypes; ++t) pay += PayOf(rule, t) * counts[static_cast<std::size_t>(t)];
  return pay;
}

}  // namespace pa::odds
