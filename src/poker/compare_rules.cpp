/*
 * Decides what a bet pays on a revealed card and does the stake arithmetic. CompareMultiplier
 * tests the card's suit and rank against the bet's row and takes the pay from the active odds
 * table; CompareWin multiplies the stake by it through MultiplyStake, so a huge win stops at the
 * 64-bit bound.
 */
#include "poker/compare_rules.h"

#include <array>
#include <limits>

#include "shell/odds_config.h"

namespace pa {
namespace {

enum class RankRule { Any, Big, Small };

// What each bet type wins on; what it pays is in the odds table.
struct BetType {
  unsigned suits;  // bit s - 1 set: suit s wins
  RankRule rank;
};

constexpr unsigned kAllSuits = 0b1111;
constexpr float kNeitherBigNorSmall = 7.0f;

constexpr std::array<BetType, kCompareBetTypes> kBetTypes = {{
    {0b0001, RankRule::Any},
    {0b0010, RankRule::Any},
    {0b0100, RankRule::Any},
    {0b1000, RankRule::Any},
    {kAllSuits, RankRule::Big},
    {kAllSuits, RankRule::Small},
    {0b0110, RankRule::Any},
    {0b1001, RankRule::Any},
}};

// The range check comes first because a cType of 0 would shift by a negative count. Suit 3 tests
// bit 2, so it wins under 0b0110 and loses under 0b1001.
bool SuitWins(unsigned suits, std::int32_t cType) {
  return cType >= 1 && cType <= 4 && (suits & (1u << (cType - 1))) != 0;
}

// Both comparisons are strict, so 7 loses either way; a Jack counts 10 and is big, an Ace counts 1
// and is small.
bool RankWins(RankRule rule, float ccValue) {
  switch (rule) {
    case RankRule::Big:
      return ccValue > kNeitherBigNorSmall;
    case RankRule::Small:
      return ccValue < kNeitherBigNorSmall;
    case RankRule::Any:
      break;
  }
  return true;
}

std::int64_t Saturated(bool negative) {
  return negative ? std::numeric_limits<std::int64_t>::min()
                  : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

int CompareMultiplier(int c_type, const CARDINFO& card) {
  if (c_type < 1 || c_type > kCompareBetTypes) return 0;
  // One index serves kBetTypes and the pays, so both must keep the same order.
  const auto index = static_cast<std::size_t>(c_type - 1);
  const BetType& bet = kBetTypes[index];
  return SuitWins(bet.suits, card.cType) && RankWins(bet.rank, card.ccValue)
             ? ActiveOdds().double_up.pays[index]
             : 0;
}

std::int64_t CompareWin(std::int64_t stake, int c_type, const CARDINFO& card) {
  return MultiplyStake(stake, CompareMultiplier(c_type, card));
}

// A sum overflows only when both operands have the same sign, so the sign of b tells which bound
// was passed.
std::int64_t AddStake(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? Saturated(b < 0) : sum;
}

// Taking away a positive b can only pass the lower bound, a negative b only the upper.
std::int64_t SubtractStake(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  return __builtin_sub_overflow(a, b, &difference) ? Saturated(b > 0) : difference;
}

std::int64_t MultiplyStake(std::int64_t stake, int factor) {
  std::int64_t product = 0;
  return __builtin_mul_overflow(stake, factor, &product) ? Saturated((stake < 0) != (factor < 0))
                                                         : product;
}

}  // namespace pa
