#pragma once

// A HoldAdvisor built in steps of a few hundredths of a second, so that a page without
// threads keeps drawing while its table is counted.
#include <memory>

#include "odds/hold_values.h"

namespace pa::odds {

class HoldAdvisorBuild {
 public:
  explicit HoldAdvisorBuild(const PokerRule& rule);
  // Does the next piece of work; false once the advisor is built.
  bool Step();
  // The built advisor, once Step has said so (nothing before, or after it was taken).
  std::unique_ptr<HoldAdvisor> Take() { return std::move(advisor_); }

 private:
  PokerRule rule_;
  std::unique_ptr<SubsetTypeCounts> subsets_;
  int next_top_ = SubsetTypeCounts::kHighestTop;
  std::unique_ptr<HoldAdvisor> advisor_;
};

}  // namespace pa::odds
