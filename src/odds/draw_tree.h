#pragma once

// A random source that walks every path of draws a rule can make, so a rule's exact
// distribution comes from running the rule itself: each pass answers every draw with one
// value, Next() moves to the next combination, and Probability() is the chance of the pass
// just run (the product of 1 / (hi - lo) over its draws). The rule must draw the same way
// for the same answers.
#include <cstdint>
#include <vector>

#include "platform/random.h"

namespace pa::odds {

class DrawTree final : public RandomSource {
 public:
  // The first draws take the given values (with probability 1); draws beyond `depth`
  // branched ones (all of them when depth < 0) take their lowest value without branching.
  explicit DrawTree(std::vector<int> fixed = {}, int depth = -1)
      : fixed_(std::move(fixed)), depth_(depth) {}

  // Starts the next pass; call before running the rule each time.
  void StartPass() {
    draw_ = 0;
    branched_ = 0;
    probability_ = 1;
  }
  // Moves to the next path; false after the last one.
  bool Next();
  double Probability() const { return probability_; }
  // Whether a fixed value lay outside the range it answered (the walk is then meaningless).
  bool Misfit() const { return misfit_; }

  int Range(int lo, int hi) override;

 private:
  struct Branch {
    int value;
    int lo;
    int hi;
  };
  std::vector<int> fixed_;
  int depth_;
  std::vector<Branch> path_;
  std::size_t draw_ = 0;
  std::size_t branched_ = 0;
  double probability_ = 1;
  bool misfit_ = false;
};

}  // namespace pa::odds
