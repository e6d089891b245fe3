#pragma once

// The hand classifier behind PK5_Data::FindPaType. It runs for every hand of every round and
// for whole-deck odds tables, so it has no branch on the cards: the five ranks go into one
// 64-bit word of 4-bit counters (lane v - 1 for rank v), a few word operations reduce the
// counters to what decides the type, and a 128-entry table gives the type. The tests check
// it against the single hand tests on every multiset of five ranks, with and without a
// flush. It reads either kind of card: the screens' CARDINFO records or compact Cards.
#include <array>
#include <cstdint>

#include "poker/card.h"
#include "poker/cardinfo.h"

namespace pa::hand_type {

inline constexpr std::uint64_t kLanes = 0x1111111111111ULL;  // 1 in each of the 13 rank lanes
inline constexpr std::uint64_t kLaneTops = 8 * kLanes;

// A counter word holding its add-constant in every lane of an Ace or a 7..King ("high") and
// another in every lane of a 2..6 ("low").
constexpr std::uint64_t PerLane(std::uint64_t high, std::uint64_t low) {
  std::uint64_t word = 0;
  for (int lane = 0; lane < 13; ++lane) word |= (lane == 0 || lane >= 6 ? high : low) << (4 * lane);
  return word;
}

// Adding 8 - t to a lane sets its top bit exactly when the lane holds t or more (lanes hold
// 0..5, so nothing carries into the next lane).
constexpr std::uint64_t AtLeast(int t) { return static_cast<std::uint64_t>(8 - t); }

// Four threshold tests, weighted 1, 2, 4 and 8, give each lane a weight of its count:
//   count        2   3   4   5
//   high lane    1   9  11  15
//   low lane     4   6  14  15
// Summed over the lanes (at most two lanes hold two or more cards) every pattern of counts
// gets its own sum from 0 to 15, except that the patterns of one type may share one: no
// pair, a low pair and five of one rank (0, 4, 15), a high pair (1), two pairs (2, 5, 8),
// three (9, 6), three and two (10, 13, 7), four (11, 14).
inline constexpr std::uint64_t kWeight1 = PerLane(AtLeast(2), AtLeast(5));
inline constexpr std::uint64_t kWeight2 = PerLane(AtLeast(4), AtLeast(3));
inline constexpr std::uint64_t kWeight4 = PerLane(AtLeast(5), AtLeast(2));
inline constexpr std::uint64_t kWeight8 = PerLane(AtLeast(3), AtLeast(4));

inline constexpr std::uint64_t kFiveInARow = 0x11111;
inline constexpr std::uint64_t kAceHighStraight = 0x1111000000001;  // A 10 J Q K

// One counter per rank 1..13; any other rank counts nowhere, so no input reads or shifts out
// of range.
inline constexpr auto kRankCounter = [] {
  std::array<std::uint64_t, 16> counters{};
  for (int v = 1; v <= 13; ++v)
    counters[static_cast<std::size_t>(v)] = std::uint64_t{1} << (4 * (v - 1));
  return counters;
}();

// The same counter by a Card's byte; a byte that is no card (52..255) counts nowhere.
inline constexpr auto kCardCounter = [] {
  std::array<std::uint64_t, 256> counters{};
  for (int c = 0; c < Card::kDeckCards; ++c)
    counters[static_cast<std::size_t>(c)] = kRankCounter[static_cast<std::size_t>(c / 4 + 1)];
  return counters;
}();

constexpr std::uint64_t RankCounts(const CARDINFO* hand) {
  std::uint64_t counts = 0;
  for (int i = 0; i < 5; ++i)
    counts += kRankCounter[static_cast<std::uint32_t>(hand[i].cValue) & 15u];
  return counts;
}

constexpr std::uint64_t RankCounts(const Card* hand) {
  std::uint64_t counts = 0;
  for (int i = 0; i < 5; ++i) counts += kCardCounter[static_cast<std::size_t>(hand[i].Index())];
  return counts;
}

constexpr unsigned CountPatternSum(std::uint64_t counts) {
  const std::uint64_t weights =
      (((counts + kWeight1) & kLaneTops) >> 3) + (((counts + kWeight2) & kLaneTops) >> 2) +
      (((counts + kWeight4) & kLaneTops) >> 1) + ((counts + kWeight8) & kLaneTops);
  // The multiplication adds all lanes into the top one (no partial sum exceeds 15).
  return static_cast<unsigned>((weights * kLanes) >> 48) & 15u;
}

constexpr bool SameSuit(const CARDINFO* hand) {
  const std::int32_t suit = hand[0].cType;
  return ((suit ^ hand[1].cType) | (suit ^ hand[2].cType) | (suit ^ hand[3].cType) |
          (suit ^ hand[4].cType)) == 0;
}

// The suit is a Card's two low bits.
constexpr bool SameSuit(const Card* hand) {
  const int first = hand[0].Index();
  return (((first ^ hand[1].Index()) | (first ^ hand[2].Index()) | (first ^ hand[3].Index()) |
           (first ^ hand[4].Index())) &
          3) == 0;
}

// Five single ranks in a row: the word is its lowest set counter times 0x11111.
constexpr bool FiveInARow(std::uint64_t counts) {
  return (counts & (0 - counts)) * kFiveInARow == counts;
}

// Everything the type depends on, in 7 bits: the count-pattern sum, flush, straight, and
// whether the ranks are A 10 J Q K.
inline constexpr unsigned kFlushBit = 1u << 4;
inline constexpr unsigned kStraightBit = 1u << 5;
inline constexpr unsigned kAceHighBit = 1u << 6;
inline constexpr unsigned kKeys = 1u << 7;

template <class CardT>
constexpr unsigned TypeKey(const CardT* hand) {
  const std::uint64_t counts = RankCounts(hand);
  const bool ace_high = counts == kAceHighStraight;
  const bool straight = FiveInARow(counts) || ace_high;
  return CountPatternSum(counts) | (SameSuit(hand) ? kFlushBit : 0u) |
         (straight ? kStraightBit : 0u) | (ace_high ? kAceHighBit : 0u);
}

extern const std::array<std::uint8_t, kKeys> kTypeByKey;

template <class CardT>
int Classify(const CardT* hand) {
  return kTypeByKey[TypeKey(hand)];
}

}  // namespace pa::hand_type
