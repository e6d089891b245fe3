#include "poker/hand_type.h"

namespace pa::hand_type {
namespace {

// What the counts alone make of a hand, before flush and straight are looked at.
enum class Counts : std::uint8_t { kNothing, kHighPair, kTwoPairs, kThree, kFullHouse, kFour };

// By count-pattern sum (see the weights in hand_type.h). No pair, a pair of 2..6 and five
// of one rank are all nothing; 3 and 12 never occur.
constexpr std::array<Counts, 16> kCountsBySum = {
    Counts::kNothing,  Counts::kHighPair,  Counts::kTwoPairs,  Counts::kNothing,
    Counts::kNothing,  Counts::kTwoPairs,  Counts::kThree,     Counts::kFullHouse,
    Counts::kTwoPairs, Counts::kThree,     Counts::kFullHouse, Counts::kFour,
    Counts::kNothing,  Counts::kFullHouse, Counts::kFour,      Counts::kNothing};

// The single tests in their order: Royal Flush, Straight Flush, four, full house, flush,
// straight, three, two pairs, high pair.
constexpr int TypeOf(Counts counts, bool flush, bool straight, bool ace_high) {
  if (straight && flush) return ace_high ? 9 : 8;
  if (counts == Counts::kFour) return 7;
  if (counts == Counts::kFullHouse) return 6;
  if (flush) return 5;
  if (straight) return 4;
  switch (counts) {
    case Counts::kThree:
      return 3;
    case Counts::kTwoPairs:
      return 2;
    case Counts::kHighPair:
      return 1;
    default:
      return 0;
  }
}

constexpr std::array<std::uint8_t, kKeys> BuildTypeByKey() {
  std::array<std::uint8_t, kKeys> table{};
  for (unsigned key = 0; key < kKeys; ++key) {
    table[key] =
        static_cast<std::uint8_t>(TypeOf(kCountsBySum[key & 15u], (key & kFlushBit) != 0,
                                         (key & kStraightBit) != 0, (key & kAceHighBit) != 0));
  }
  return table;
}

}  // namespace

constinit const std::array<std::uint8_t, kKeys> kTypeByKey = BuildTypeByKey();

}  // namespace pa::hand_type
