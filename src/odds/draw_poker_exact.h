#pragma once

// The exact return of one hand of draw poker from a uniformly shuffled deck, played with the
// holds that maximise the expected pay: every deal, every one of its 32 holds, every draw.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "odds/deal_classes.h"
#include "odds/poker_rule.h"
#include "odds/subset_type_counts.h"
#include "odds/wide_int.h"

namespace pa::odds {

// All probabilities below are counts over the 2,598,960 deals, each deal weighing
// kDrawWeight in all (the least common multiple of the numbers of draws to every hold), so
// they are whole numbers.
inline constexpr std::int64_t kDealCount = 2598960;
inline constexpr std::int64_t kDrawWeight = 7669695;
inline constexpr std::int64_t kTotalWeight = kDealCount * kDrawWeight;

struct DrawPokerExact {
  PokerRule rule;
  std::array<std::int64_t, kHandTypes> final_type{};  // weight of each final hand type
  Int128 pay = 0;                                     // weight times pay per unit bet
  Int128 pay_squared = 0;
  std::array<std::int64_t, 6> deals_by_held{};  // deals whose best hold keeps 0..5 cards

  double Return() const;
  double TypeProbability(int type) const;
  double ReturnShare(int type) const;  // the part of the return paid by the type
  double HitFrequency() const;         // a final hand that pays something
  double Variance() const;             // of the pay per unit bet of one hand
  double StandardDeviation() const;
  // The return rounded to the given number of decimals, computed in whole numbers.
  std::string ReturnText(int decimals) const;
};

// threads 0: every core.
DrawPokerExact SolveDrawPoker(const PokerRule& rule, int threads);

// The same solve on this thread in steps of bounded work, so that a caller without threads
// keeps drawing frames between them. Its figures are SolveDrawPoker's.
class DrawPokerSolve {
 public:
  explicit DrawPokerSolve(const PokerRule& rule);
  // Does the next piece of work; false once the figures are whole.
  bool Step();
  const DrawPokerExact& Result() const { return result_; }

 private:
  enum class Stage { kDealClasses, kFourCardSets, kSubsetSums, kDeals, kDone };
  bool CountNextTops();
  bool SolveNextDeals();

  Stage stage_ = Stage::kDealClasses;
  int next_rank_ = 0;
  int next_top_ = SubsetTypeCounts::kHighestTop;
  std::size_t next_class_ = 0;
  SubsetTypeCounts subsets_;
  std::vector<DealClass> classes_;
  DrawPokerExact result_;
};

// The best hold of every deal, for playing: indexed by the colex number of the deal's five
// ascending cards, bit i set when the i-th of them is held.
using HoldTable = std::vector<std::uint8_t>;
HoldTable BestHolds(const PokerRule& rule, int threads);

}  // namespace pa::odds
