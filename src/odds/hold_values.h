#pragma once

// The exact value of every hold of one deal: for each of the 32 ways to keep some of the five
// cards, the final hands of all draws to it by type and their pay per unit bet, best first.
// The counts come from a subset table built once per rule (about 3 MB, a fraction of a
// second on one core); each deal then takes a few microseconds, with no threads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "odds/draws_by_hold.h"
#include "odds/poker_rule.h"
#include "odds/subset_type_counts.h"

namespace pa::odds {

struct HoldValue {
  int hold = 0;              // bit i set: the deal's i-th card (in the order given) is kept
  std::int64_t pay = 0;      // the pays per unit bet of all draws to the hold, added up
  std::int64_t draws = 1;    // the number of those draws, C(47, 5 - cards kept)
  TypeCounts final_types{};  // the draws ending in each final hand type

  int CardsKept() const;
  // The expected pay per unit bet, pay / draws.
  double Value() const;
  // Exact: rounded in whole numbers, and as the fraction in lowest terms ("120/47").
  std::string ValueText(int decimals) const;
  std::string FractionText() const;
};

// Best first; of holds worth exactly the same, the lower hold number first.
using HoldValues = std::array<HoldValue, kHolds>;

// How much less the worse hold is worth per unit bet, exactly, to the given decimals.
std::string CostText(const HoldValue& better, const HoldValue& worse, int decimals);

class HoldAdvisor {
 public:
  // Builds the table for the rule (threads 1 on a page without threads).
  explicit HoldAdvisor(const PokerRule& rule, int threads = 1);
  // On a table built for the rule elsewhere (in steps: HoldAdvisorBuild).
  HoldAdvisor(const PokerRule& rule, SubsetTypeCounts subsets);

  const PokerRule& Rule() const { return rule_; }
  // The 32 holds of five different cards 0..51 (odds/card_index.h numbers them; CardIndex
  // turns the machine's card records into them), given in the order the player sees them;
  // nothing for cards that are not such a deal.
  std::optional<HoldValues> ValuesOf(const std::array<int, 5>& deal) const;

 private:
  PokerRule rule_;
  SubsetTypeCounts subsets_;
  std::array<std::int64_t, kHandTypes> pays_;  // per unit bet, by final hand type
};

}  // namespace pa::odds
