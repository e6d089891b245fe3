/*
 * Counts a deal's draws in two passes over one table: each row first gets the hands that contain
 * the held cards, then rows are subtracted from one another until a row counts only hands sharing
 * exactly those cards with the deal.
 */
#include "odds/draws_by_hold.h"

namespace pa::odds {

// The sum over the sets between hold and deal runs as a superset Möbius transform.
std::array<TypeCounts, kHolds> DrawsByHold(const SubsetTypeCounts& subsets, const PokerRule& rule,
                                           const std::array<int, 5>& ascending_deal) {
  std::array<TypeCounts, kHolds> counts;
  for (int mask = 0; mask < kHolds - 1; ++mask) {
    int set[4];
    int size = 0;
    for (int i = 0; i < kHandCards; ++i) {
      if ((mask >> i) & 1) set[size++] = ascending_deal[static_cast<std::size_t>(i)];
    }
    counts[static_cast<std::size_t>(mask)] = subsets.Of(set, size);
  }
  // All five cards kept is one finished hand, so this row is set directly.
  counts[kHolds - 1] = {};
  counts[kHolds - 1][static_cast<std::size_t>(HandTypeOf(rule, ascending_deal))] = 1;
  for (int bit = 1; bit < kHolds; bit <<= 1) {
    for (int mask = 0; mask < kHolds; ++mask) {
      // After the five bits, row 7 holds c(7) - c(15) - c(23) + c(31).
      if (mask & bit) continue;
      auto& low = counts[static_cast<std::size_t>(mask)];
      const auto& high = counts[static_cast<std::size_t>(mask | bit)];
      for (int t = 0; t < kHandTypes; ++t)
        low[static_cast<std::size_t>(t)] -= high[static_cast<std::size_t>(t)];
    }
  }
  return counts;
}

}  // namespace pa::odds
