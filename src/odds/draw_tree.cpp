/*
 * Walks the tree of draws like an odometer: Range replays the stored path and extends it with
 * lowest values, and Next advances the deepest branch that has values left.
 */
#include "odds/draw_tree.h"

namespace pa::odds {

int DrawTree::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::size_t at = draw_++;
  if (at < fixed_.size()) {
    const int value = fixed_[at];
    if (value < lo || value >= hi) misfit_ = true;
    return value;
  }
  if (depth_ >= 0 && branched_ >= static_cast<std::size_t>(depth_)) return lo;
  const std::size_t b = branched_++;
  if (b == path_.size()) path_.push_back({lo, lo, hi});
  Branch& branch = path_[b];
  if (branch.lo != lo || branch.hi != hi) branch = {lo, lo, hi};  // the rule drew differently
  probability_ /= static_cast<double>(hi - lo);
  return branch.value;
}

bool DrawTree::Next() {
  // Entries beyond this pass's draws must go, or advancing them would repeat the pass.
  path_.resize(branched_);
  while (!path_.empty()) {
    Branch& last = path_.back();
    if (++last.value < last.hi) return true;
    path_.pop_back();
  }
  return false;
}

}  // namespace pa::odds
