/*
 * Solves draw poker by taking one deal per suit class, choosing its best hold from ready-made
 * counts of final hands, and adding the outcome weighted by the size of the class. Sums stay in
 * whole numbers until a figure is asked for, so neither the split among threads nor the order of
 * the work changes them. The threaded solve, the stepped solve and the table of holds share the
 * same choice of hold. In each, the subset counts must be complete before the first deal is looked
 * at.
 */
#include "odds/draw_poker_exact.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "odds/card_index.h"
#include "odds/draws_by_hold.h"
#include "odds/exact_decimal.h"
#include "odds/parallel.h"

namespace pa::odds {
namespace {

// A step's work in the stepped solve, each about the same time (see the benchmark of its
// longest step).
constexpr std::int64_t kFourCardSetsPerStep = 1250;
// The 134,459 classes take 132 steps, the last with only 315 of them.
constexpr std::size_t kDealClassesPerStep = 1024;

struct BestHold {
  int mask = 0;
  TypeCounts draws{};  // final hands by type over all draws to the hold
};

// The hold with the highest expected pay; of equal ones, the lowest mask.
BestHold ChooseHold(const SubsetTypeCounts& subsets, const PokerRule& rule,
                    const std::array<int, 5>& deal) {
  const auto counts = DrawsByHold(subsets, rule, deal);
  BestHold best;
  // Below any real pay, so that the first hold is taken even when it pays nothing.
  Int128 best_pay = -1;
  std::int64_t best_draws = 1;
  for (int mask = 0; mask < kHolds; ++mask) {
    const std::int64_t draws = DrawsTo(std::popcount(static_cast<unsigned>(mask)));
    const Int128 pay = PayOver(rule, counts[static_cast<std::size_t>(mask)]);
    // Compares the averages pay / draws by cross-multiplying, which avoids rounding. A hold paying
    // 94 over 47 draws beats one paying 1 over 1 draw, as 94 * 1 > 1 * 47. The strict comparison
    // is what keeps the lowest mask on a tie.
    if (pay * best_draws > best_pay * draws) {
      best_pay = pay;
      best_draws = draws;
      best.mask = mask;
    }
  }
  best.draws = counts[static_cast<std::size_t>(best.mask)];
  return best;
}

// Adds only the sums; the rule of into is left as it is and has to be set by the caller.
void Add(DrawPokerExact& into, const DrawPokerExact& part) {
  for (int t = 0; t < kHandTypes; ++t)
    into.final_type[static_cast<std::size_t>(t)] += part.final_type[static_cast<std::size_t>(t)];
  into.pay += part.pay;
  into.pay_squared += part.pay_squared;
  for (std::size_t k = 0; k < into.deals_by_held.size(); ++k)
    into.deals_by_held[k] += part.deals_by_held[k];
}

// Adds the deals of the classes, each played with its best hold, into part.
void AddDeals(DrawPokerExact& part, const SubsetTypeCounts& subsets, const PokerRule& rule,
              std::span<const DealClass> classes) {
  for (const DealClass& deal : classes) {
    const BestHold best = ChooseHold(subsets, rule, deal.cards);
    const int held = std::popcount(static_cast<unsigned>(best.mask));
    // Holds have different numbers of draws, so each draw is scaled until every deal weighs
    // kDrawWeight in all. With four cards held there are 47 draws of weight 7,669,695 / 47 =
    // 163,185; with five held the single outcome carries the full weight.
    const std::int64_t weight = deal.deals * (kDrawWeight / DrawsTo(held));
    for (int t = 0; t < kHandTypes; ++t) {
      const std::int64_t n = best.draws[static_cast<std::size_t>(t)];
      const std::int64_t pay = PayOf(rule, t);
      part.final_type[static_cast<std::size_t>(t)] += weight * n;
      // Widened before multiplying, so that the product is formed in 128 bits rather than 64.
      part.pay += Int128{weight} * n * pay;
      part.pay_squared += Int128{weight} * n * pay * pay;
    }
    part.deals_by_held[static_cast<std::size_t>(held)] += deal.deals;
  }
}

double Ratio(Int128 part) { return static_cast<double>(part) / static_cast<double>(kTotalWeight); }

}  // namespace

double DrawPokerExact::Return() const { return Ratio(pay); }
double DrawPokerExact::TypeProbability(int type) const {
  return Ratio(final_type[static_cast<std::size_t>(type)]);
}
double DrawPokerExact::ReturnShare(int type) const {
  const Int128 part = Int128{final_type[static_cast<std::size_t>(type)]} * PayOf(rule, type);
  // A rule that pays nothing has no shares to divide, so every type gets 0.
  return pay > 0 ? static_cast<double>(part) / static_cast<double>(pay) : 0.0;
}
double DrawPokerExact::HitFrequency() const {
  std::int64_t hits = 0;
  // Starts at 1, so type 0 does not count as a hit.
  for (int t = 1; t < kHandTypes; ++t) {
    if (PayOf(rule, t) > 0) hits += final_type[static_cast<std::size_t>(t)];
  }
  return Ratio(hits);
}
double DrawPokerExact::Variance() const {
  const double mean = Return();
  // The mean of the squares less the square of the mean.
  return Ratio(pay_squared) - mean * mean;
}
double DrawPokerExact::StandardDeviation() const { return std::sqrt(Variance()); }

std::string DrawPokerExact::ReturnText(int decimals) const {
  return DecimalText(pay, kTotalWeight, decimals);
}

DrawPokerExact SolveDrawPoker(const PokerRule& rule, int threads) {
  threads = ResolveThreads(threads);
  const SubsetTypeCounts subsets(rule, threads);
  const std::vector<DealClass> classes = DealClasses();
  std::vector<DrawPokerExact> parts(static_cast<std::size_t>(threads));
  // Each worker adds into its own part and only reads the subset counts, so no lock is needed; the
  // parts are merged after the pieces are done.
  ParallelPieces(threads, classes.size(), 512, [&](int worker, std::size_t begin, std::size_t end) {
    AddDeals(parts[static_cast<std::size_t>(worker)], subsets, rule,
             std::span(classes).subspan(begin, end - begin));
  });
  DrawPokerExact result;
  result.rule = rule;
  for (const DrawPokerExact& part : parts) Add(result, part);
  return result;
}

DrawPokerSolve::DrawPokerSolve(const PokerRule& rule) : subsets_(rule) { result_.rule = rule; }

// Stages run strictly in order, each using what the one before it finished: SumDown needs all the
// four-card sets, and the deals need both the classes and the summed counts. Once done, further
// calls change nothing and return false.
bool DrawPokerSolve::Step() {
  switch (stage_) {
    case Stage::kDealClasses:
      if (next_rank_ == 0) classes_.reserve(kDealClassCount);
      AddDealClassesFrom(next_rank_++, classes_);
      if (next_rank_ == kRanks) stage_ = Stage::kFourCardSets;
      break;
    case Stage::kFourCardSets:
      if (!CountNextTops()) stage_ = Stage::kSubsetSums;
      break;
    case Stage::kSubsetSums:
      subsets_.SumDown();
      stage_ = Stage::kDeals;
      break;
    case Stage::kDeals:
      if (!SolveNextDeals()) stage_ = Stage::kDone;
      break;
    case Stage::kDone:
      break;
  }
  return stage_ != Stage::kDone;
}

// Tops from the highest, as many as make about one step's work: a top's sets number C(top, 3).
bool DrawPokerSolve::CountNextTops() {
  std::int64_t sets = 0;
  // The limit is checked before a top is taken, so a step can exceed it but always makes progress.
  // Top 21 has 1,330 sets and fills a step alone; a step starting at top 20 takes 1,140 and then
  // 969 more from top 19.
  while (next_top_ >= SubsetTypeCounts::kLowestTop && sets < kFourCardSetsPerStep) {
    subsets_.CountFourCardSets(next_top_);
    sets += Choose(next_top_, 3);
    --next_top_;
  }
  return next_top_ >= SubsetTypeCounts::kLowestTop;
}

bool DrawPokerSolve::SolveNextDeals() {
  const std::size_t count = std::min(kDealClassesPerStep, classes_.size() - next_class_);
  // Adds straight into result_, so its figures are partial until Step returns false.
  AddDeals(result_, subsets_, result_.rule, std::span(classes_).subspan(next_class_, count));
  next_class_ += count;
  return next_class_ < classes_.size();
}

HoldTable BestHolds(const PokerRule& rule, int threads) {
  threads = ResolveThreads(threads);
  const SubsetTypeCounts subsets(rule, threads);
  const std::vector<DealClass> classes = DealClasses();
  HoldTable holds(static_cast<std::size_t>(kDealCount), 0);
  // Every deal of a class is a renaming of its least one, and so is its best hold; the
  // renamed deals of different classes differ, so the workers write apart.
  ParallelPieces(threads, classes.size(), 512, [&](int, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const auto& cards = classes[i].cards;
      const int mask = ChooseHold(subsets, rule, cards).mask;
      for (const auto& perm : SuitRenamings()) {
        const auto renamed = RenameSuits(cards, perm);
        // Sorting the renamed deal can move its cards, so the held bits are found again by card.
        // If suits 1 and 2 swap in a deal starting with cards 0 and 1, held card 0 becomes card 1
        // in second place, and mask 1 turns into mask 2.
        int renamed_mask = 0;
        for (int j = 0; j < kHandCards; ++j) {
          if (!((mask >> j) & 1)) continue;
          const int card = cards[static_cast<std::size_t>(j)] / 4 * 4 +
                           perm[static_cast<std::size_t>(cards[static_cast<std::size_t>(j)] % 4)];
          for (int k = 0; k < kHandCards; ++k) {
            if (renamed[static_cast<std::size_t>(k)] == card) renamed_mask |= 1 << k;
          }
        }
        // Renamings that leave the deal unchanged write the same slot again. The last one stays,
        // and its hold is worth as much because pays do not depend on which suit is which.
        holds[static_cast<std::size_t>(SetIndex(renamed))] =
            static_cast<std::uint8_t>(renamed_mask);
      }
    }
  });
  return holds;
}

}  // namespace pa::odds
