#include "odds/hold_advisor_build.h"

#include <utility>

namespace pa::odds {
namespace {

// Four-card sets counted a step: each is 48 hands classified.
constexpr std::int64_t kAdvisorFourCardSetsPerStep = 1250;

}  // namespace

HoldAdvisorBuild::HoldAdvisorBuild(const PokerRule& rule)
    : rule_(rule), subsets_(std::make_unique<SubsetTypeCounts>(rule)) {}

bool HoldAdvisorBuild::Step() {
  if (subsets_ == nullptr) return false;
  if (next_top_ >= SubsetTypeCounts::kLowestTop) {
    // Tops from the highest, as many as make about one step's work.
    std::int64_t sets = 0;
    while (next_top_ >= SubsetTypeCounts::kLowestTop && sets < kAdvisorFourCardSetsPerStep) {
      subsets_->CountFourCardSets(next_top_);
      sets += Choose(next_top_, 3);
      --next_top_;
    }
    return true;
  }
  subsets_->SumDown();
  advisor_ = std::make_unique<HoldAdvisor>(rule_, std::move(*subsets_));
  subsets_.reset();
  return false;
}

}  // namespace pa::odds
