/*
 * Ranks the 32 holds of a deal by exact expected pay. A deal is checked and sorted, DrawsByHold
 * counts the final hands for each hold of the sorted cards, and the pays turn those counts into
 * whole-number sort keys. Hold numbers are mapped back to the player's card order before ranking.
 * The table and pays are set at construction and only read afterwards.
 */
#include "odds/hold_values.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <utility>

#include "odds/draw_poker_exact.h"
#include "odds/exact_decimal.h"

namespace pa::odds {
namespace {

bool IsDeal(const std::array<int, 5>& cards) {
  std::uint64_t seen = 0;
  for (int card : cards) {
    // The range test must come first: a card outside 0..51 could make the shift undefined. A
    // repeated card finds its bit already set.
    if (card < 0 || card >= kDeckCards || ((seen >> card) & 1)) return false;
    seen |= std::uint64_t{1} << card;
  }
  return true;
}

// The hold of the given positions renumbered from the ascending deal's places to the deal's.
int HoldInDealOrder(int ascending_hold, const std::array<int, 5>& position_of) {
  // For the deal 30, 4, 17, 50, 9, position_of is 1, 4, 2, 0, 3, so ascending hold 3 (cards 4 and
  // 9) becomes bits 1 and 4, hold 18.
  int hold = 0;
  for (int i = 0; i < kHandCards; ++i) {
    if ((ascending_hold >> i) & 1) hold |= 1 << position_of[static_cast<std::size_t>(i)];
  }
  return hold;
}

// A hold's value in whole numbers, pay * kDrawWeight / draws (every number of draws divides
// kDrawWeight), so holds compare exactly and fast: the pay times this factor for the number
// of cards kept. At most 2^31 * 7.7e6 < 2^54, so 32 times it and the hold fit one key.
constexpr auto kWeightPerDraw = [] {
  std::array<std::int64_t, kHandCards + 1> weights{};
  for (int kept = 0; kept <= kHandCards; ++kept)
    weights[static_cast<std::size_t>(kept)] = kDrawWeight / DrawsTo(kept);
  return weights;
}();

}  // namespace

int HoldValue::CardsKept() const { return std::popcount(static_cast<unsigned>(hold)); }

double HoldValue::Value() const { return static_cast<double>(pay) / static_cast<double>(draws); }

std::string HoldValue::ValueText(int decimals) const { return DecimalText(pay, draws, decimals); }

std::string HoldValue::FractionText() const {
  // A hold that pays nothing has gcd(0, draws) = draws and reads "0/1".
  const std::int64_t common = std::gcd(pay, draws);
  return std::to_string(pay / common) + "/" + std::to_string(draws / common);
}

std::string CostText(const HoldValue& better, const HoldValue& worse, int decimals) {
  // Cross-multiplied, widened to 128 bits before the products: 120/47 against 2/1 gives (120 - 94)
  // / 47 = 26/47, or 0.55.
  return DecimalText(Int128{better.pay} * worse.draws - Int128{worse.pay} * better.draws,
                     Int128{better.draws} * worse.draws, decimals);
}

HoldAdvisor::HoldAdvisor(const PokerRule& rule, int threads)
    : HoldAdvisor(rule, SubsetTypeCounts(rule, threads)) {}

// The subsets must have been counted for this same rule, since the rule also classifies the dealt
// hand and sets the pays.
HoldAdvisor::HoldAdvisor(const PokerRule& rule, SubsetTypeCounts subsets)
    : rule_(rule), subsets_(std::move(subsets)) {
  for (int t = 0; t < kHandTypes; ++t) pays_[static_cast<std::size_t>(t)] = PayOf(rule, t);
}

std::optional<HoldValues> HoldAdvisor::ValuesOf(const std::array<int, 5>& deal) const {
  if (!IsDeal(deal)) return std::nullopt;
  std::array<int, 5> position_of;
  std::iota(position_of.begin(), position_of.end(), 0);
  // Sorts positions, not cards, so each sorted card still knows its place in the deal.
  std::sort(position_of.begin(), position_of.end(), [&](int a, int b) {
    return deal[static_cast<std::size_t>(a)] < deal[static_cast<std::size_t>(b)];
  });
  std::array<int, 5> ascending;
  for (std::size_t i = 0; i < ascending.size(); ++i)
    ascending[i] = deal[static_cast<std::size_t>(position_of[i])];

  const auto counts = DrawsByHold(subsets_, rule_, ascending);
  std::array<std::int64_t, kHolds> pays;
  std::array<std::int64_t, kHolds> keys;   // worth * 32 + 31 - hold: sorted, best first
  std::array<int, kHolds> ascending_hold;  // by the hold in the deal's order
  for (int h = 0; h < kHolds; ++h) {
    std::int64_t& pay = pays[static_cast<std::size_t>(h)];
    pay = 0;
    for (int t = 1; t < kHandTypes; ++t) {
      pay += pays_[static_cast<std::size_t>(t)] *
             counts[static_cast<std::size_t>(h)][static_cast<std::size_t>(t)];
    }
    const int hold = HoldInDealOrder(h, position_of);
    ascending_hold[static_cast<std::size_t>(hold)] = h;
    const auto kept = static_cast<std::size_t>(std::popcount(static_cast<unsigned>(h)));
    // The worth fills the high part of the key and 31 - hold the low five bits, so equal worths
    // sort the lower hold first. Hold 18 stores 13.
    keys[static_cast<std::size_t>(h)] = pay * kWeightPerDraw[kept] * kHolds + (kHolds - 1 - hold);
  }
  std::sort(keys.begin(), keys.end(), std::greater<>());
  HoldValues values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Undoes the key: a remainder of 13 gives hold 18 again, whose ascending number then finds its
    // pay and counts.
    const int hold = kHolds - 1 - static_cast<int>(keys[i] % kHolds);
    const auto h = static_cast<std::size_t>(ascending_hold[static_cast<std::size_t>(hold)]);
    values[i] = {hold, pays[h], DrawsTo(std::popcount(static_cast<unsigned>(h))), counts[h]};
  }
  return values;
}

}  // namespace pa::odds
