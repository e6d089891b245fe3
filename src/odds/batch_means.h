#pragma once

// The 95 % confidence interval of a long-run mean from the means of equal batches of rounds:
// batches long enough are close to independent, so their spread gives the error of the mean
// even when rounds depend on each other (as the machines' counters make them).
#include <vector>

namespace pa::odds {

struct Interval {
  double mean = 0;
  double low = 0;
  double high = 0;
};

// Of batches as (sum, count) pairs; a single batch gives no spread (low = high = mean).
Interval BatchMeansInterval(const std::vector<double>& sums, const std::vector<double>& counts);

}  // namespace pa::odds
