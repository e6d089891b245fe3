#include "odds/draw_poker_exact.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "odds/card_index.h"
#include "odds/parallel.h"

namespace pa::odds {
namespace {

constexpr int kHolds = 32;
constexpr int kUnseen = kDeckCards - kHandCards;
// A step's work in the stepped solve, each about the same time (see the benchmark of its
// longest step).
constexpr std::int64_t kFourCardSetsPerStep = 1250;
constexpr std::size_t kDealClassesPerStep = 1024;

std::int64_t DrawsTo(int held) { return Choose(kUnseen, kHandCards - held); }

struct BestHold {
  int mask = 0;
  TypeCounts draws{};  // final hands by type over all draws to the hold
};

// For a deal: the number of draws reaching each type from every hold. A hand F after holding
// H is F with F ∩ deal = H, so by inclusion-exclusion over the sets S between H and the deal,
// draws(H) = Σ (-1)^|S \ H| hands-containing(S); the sum runs as a superset Möbius transform.
std::array<TypeCounts, kHolds> DrawsByHold(const SubsetTypeCounts& subsets, const PokerRule& rule,
                                           const std::array<int, 5>& deal) {
  std::array<TypeCounts, kHolds> counts;
  for (int mask = 0; mask < kHolds - 1; ++mask) {
    int set[4];
    int size = 0;
    for (int i = 0; i < kHandCards; ++i) {
      if ((mask >> i) & 1) set[size++] = deal[static_cast<std::size_t>(i)];
    }
    counts[static_cast<std::size_t>(mask)] = subsets.Of(set, size);
  }
  counts[kHolds - 1] = {};
  counts[kHolds - 1][static_cast<std::size_t>(HandTypeOf(rule, deal))] = 1;
  for (int bit = 1; bit < kHolds; bit <<= 1) {
    for (int mask = 0; mask < kHolds; ++mask) {
      if (mask & bit) continue;
      auto& low = counts[static_cast<std::size_t>(mask)];
      const auto& high = counts[static_cast<std::size_t>(mask | bit)];
      for (int t = 0; t < kHandTypes; ++t)
        low[static_cast<std::size_t>(t)] -= high[static_cast<std::size_t>(t)];
    }
  }
  return counts;
}

std::int64_t PayOver(const PokerRule& rule, const TypeCounts& counts) {
  std::int64_t pay = 0;
  for (int t = 1; t < kHandTypes; ++t) pay += PayOf(rule, t) * counts[static_cast<std::size_t>(t)];
  return pay;
}

// The hold with the highest expected pay; of equal ones, the lowest mask.
BestHold ChooseHold(const SubsetTypeCounts& subsets, const PokerRule& rule,
                    const std::array<int, 5>& deal) {
  const auto counts = DrawsByHold(subsets, rule, deal);
  BestHold best;
  Int128 best_pay = -1;
  std::int64_t best_draws = 1;
  for (int mask = 0; mask < kHolds; ++mask) {
    const std::int64_t draws = DrawsTo(std::popcount(static_cast<unsigned>(mask)));
    const Int128 pay = PayOver(rule, counts[static_cast<std::size_t>(mask)]);
    if (pay * best_draws > best_pay * draws) {
      best_pay = pay;
      best_draws = draws;
      best.mask = mask;
    }
  }
  best.draws = counts[static_cast<std::size_t>(best.mask)];
  return best;
}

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
    const std::int64_t weight = deal.deals * (kDrawWeight / DrawsTo(held));
    for (int t = 0; t < kHandTypes; ++t) {
      const std::int64_t n = best.draws[static_cast<std::size_t>(t)];
      const std::int64_t pay = PayOf(rule, t);
      part.final_type[static_cast<std::size_t>(t)] += weight * n;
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
  return pay > 0 ? static_cast<double>(part) / static_cast<double>(pay) : 0.0;
}
double DrawPokerExact::HitFrequency() const {
  std::int64_t hits = 0;
  for (int t = 1; t < kHandTypes; ++t) {
    if (PayOf(rule, t) > 0) hits += final_type[static_cast<std::size_t>(t)];
  }
  return Ratio(hits);
}
double DrawPokerExact::Variance() const {
  const double mean = Return();
  return Ratio(pay_squared) - mean * mean;
}
double DrawPokerExact::StandardDeviation() const { return std::sqrt(Variance()); }

std::string DrawPokerExact::ReturnText(int decimals) const {
  const bool negative = pay < 0;
  const UInt128 whole = static_cast<UInt128>(negative ? -pay : pay);
  UInt128 scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  const UInt128 total = static_cast<UInt128>(kTotalWeight);
  const UInt128 rounded = (whole * scale * 2 + total) / (2 * total);
  std::string digits;
  for (UInt128 rest = rounded; rest > 0 || digits.size() <= static_cast<std::size_t>(decimals);
       rest /= 10) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  }
  if (decimals > 0) digits.insert(digits.end() - decimals, '.');
  return (negative ? "-" : "") + digits;
}

DrawPokerExact SolveDrawPoker(const PokerRule& rule, int threads) {
  threads = ResolveThreads(threads);
  const SubsetTypeCounts subsets(rule, threads);
  const std::vector<DealClass> classes = DealClasses();
  std::vector<DrawPokerExact> parts(static_cast<std::size_t>(threads));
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
  while (next_top_ >= SubsetTypeCounts::kLowestTop && sets < kFourCardSetsPerStep) {
    subsets_.CountFourCardSets(next_top_);
    sets += Choose(next_top_, 3);
    --next_top_;
  }
  return next_top_ >= SubsetTypeCounts::kLowestTop;
}

bool DrawPokerSolve::SolveNextDeals() {
  const std::size_t count = std::min(kDealClassesPerStep, classes_.size() - next_class_);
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
        int renamed_mask = 0;
        for (int j = 0; j < kHandCards; ++j) {
          if (!((mask >> j) & 1)) continue;
          const int card = cards[static_cast<std::size_t>(j)] / 4 * 4 +
                           perm[static_cast<std::size_t>(cards[static_cast<std::size_t>(j)] % 4)];
          for (int k = 0; k < kHandCards; ++k) {
            if (renamed[static_cast<std::size_t>(k)] == card) renamed_mask |= 1 << k;
          }
        }
        holds[static_cast<std::size_t>(SetIndex(renamed))] =
            static_cast<std::uint8_t>(renamed_mask);
      }
    }
  });
  return holds;
}

}  // namespace pa::odds
