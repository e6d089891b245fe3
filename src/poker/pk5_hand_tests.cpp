// The single hand tests, each exactly as the paytable words it. Cards need not be distinct.
#include <algorithm>
#include <array>

#include "poker/pk5_data.h"

namespace pa {
namespace {

using Hand = const CARDINFO*;

constexpr int kTestRanks = 13;

// How often each rank (index rank - 1) occurs; a rank outside 1..13 is not counted.
std::array<int, kTestRanks> CountRanks(Hand hand) {
  std::array<int, kTestRanks> counts{};
  for (std::size_t i = 0; i < kHandSize; ++i) {
    const int v = hand[i].cValue;
    // Without this check a rank of 0 would index far outside the array.
    if (v >= 1 && v <= kTestRanks) ++counts[static_cast<std::size_t>(v - 1)];
  }
  return counts;
}

// Counts the ranks that occur exactly the given number of times: K K 7 7 2 gives 2 for pairs and 1
// for single cards.
int RanksCounting(Hand hand, int times) {
  const auto counts = CountRanks(hand);
  return static_cast<int>(std::count(counts.begin(), counts.end(), times));
}

// Ascending order lets a hand be compared position by position with the rows of Pa5.
std::array<int, kHandSize> SortedRanks(Hand hand) {
  std::array<int, kHandSize> ranks{};
  for (std::size_t i = 0; i < kHandSize; ++i) ranks[i] = hand[i].cValue;
  std::sort(ranks.begin(), ranks.end());
  return ranks;
}

bool Flush(Hand hand) {
  return std::all_of(hand + 1, hand + kHandSize,
                     [&](const CARDINFO& c) { return c.cType == hand[0].cType; });
}

// A 10 J Q K sorts to 1 10 11 12 13 and matches the row {0, 9, 10, 11, 12}. A repeated rank
// matches no row.
bool Straight(Hand hand) {
  const auto ranks = SortedRanks(hand);
  for (int r = 0; r < PK5_Data::Pa5length; ++r) {
    const auto& row = PK5_Data::Pa5[static_cast<std::size_t>(r)];
    if (std::equal(ranks.begin(), ranks.end(), row.begin(),
                   [](int rank, int zero_based) { return rank == zero_based + 1; })) {
      return true;
    }
  }
  return false;
}

bool StraightFlush(Hand hand) { return Flush(hand) && Straight(hand); }

bool RoyalFlush(Hand hand) {
  if (!StraightFlush(hand)) return false;
  const auto ranks = SortedRanks(hand);
  // Among the straights only A 10 J Q K has both ends: A to 5 ends at 5, and 9 to K starts at 9.
  return ranks.front() == 1 && ranks.back() == kTestRanks;
}

// Five cards of one rank fail, since the count must be exactly 4.
bool FourOfAKind(Hand hand) { return RanksCounting(hand, 4) > 0; }

bool FullHouse(Hand hand) { return RanksCounting(hand, 2) > 0 && RanksCounting(hand, 3) > 0; }

// Also true for a full house, so it does not name the best hand type by itself.
bool ThreeOfAKind(Hand hand) { return RanksCounting(hand, 3) > 0; }

// A full house has only one rank counting 2 and fails here.
bool TwoPair(Hand hand) { return RanksCounting(hand, 2) >= 2; }

// A rank counting exactly 2 that is an Ace or 7..King.
bool HighPair(Hand hand) {
  const auto counts = CountRanks(hand);
  for (int v = 1; v <= kTestRanks; ++v) {
    // A pair of 6s fails and a pair of 7s passes. Three 7s fail as well, because the count must be
    // 2.
    if (counts[static_cast<std::size_t>(v - 1)] == 2 && (v == 1 || v >= 7)) return true;
  }
  return false;
}

// The tests read five cards through a bare pointer, so the block is checked first and && skips the
// test when it lies outside the span.
template <bool (*Test)(Hand)>
bool OnBlock(int p1p2, std::span<const CARDINFO> pa) {
  return HandBlockInside(p1p2, pa.size()) && Test(pa.data() + HandBlockStart(p1p2));
}

}  // namespace

bool PK5_Data::FindPa9(int p1p2, std::span<const CARDINFO> pa) {
  return OnBlock<RoyalFlush>(p1p2, pa);
}
bool PK5_Data::FindPa8(int p1p2, std::span<const CARDINFO> pa) {
  return OnBlock<StraightFlush>(p1p2, pa);
}
bool PK5_Data::FindPa7(int p1p2, std::span<const CARDINFO> pa) {
  return OnBlock<FourOfAKind>(p1p2, pa);
}
bool PK5_Data::FindPa6(int p1p2, std::span<const CARDINFO> pa) {
  return OnBlock<FullHouse>(p1p2, pa);
}
bool PK5_Data::FindPa5(int p1p2, std::span<const CARDINFO> pa) { return OnBlock<Flush>(p1p2, pa); }
bool PK5_Data::FindPa4(int p1p2, std::span<const CARDINFO> pa) {
  return OnBlock<Straight>(p1p2, pa);
}
bool PK5_Data::FindPa3(int p1p2, std::span<const CARDINFO> pa) {
  return OnBlock<ThreeOfAKind>(p1p2, pa);
}
bool PK5_Data::FindPa2(int p1p2, std::span<const CARDINFO> pa) {
  return OnBlock<TwoPair>(p1p2, pa);
}
bool PK5_Data::FindPa1(int p1p2, std::span<const CARDINFO> pa) {
  return OnBlock<HighPair>(p1p2, pa);
}

}  // namespace pa
