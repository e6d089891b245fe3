/*
 * Pools the batches into one mean and sets an interval around it from the scatter of the batch
 * means.
 */
#include "odds/batch_means.h"

#include <cmath>

namespace pa::odds {

Interval BatchMeansInterval(const std::vector<double>& sums, const std::vector<double>& counts) {
  double total = 0;
  double weight = 0;
  std::vector<double> means;
  for (std::size_t b = 0; b < sums.size() && b < counts.size(); ++b) {
    // An empty batch has no mean and would divide by zero.
    if (counts[b] <= 0) continue;
    total += sums[b];
    weight += counts[b];
    means.push_back(sums[b] / counts[b]);
  }
  Interval interval;
  if (weight <= 0) return interval;
  interval.mean = total / weight;
  interval.low = interval.high = interval.mean;
  if (means.size() < 2) return interval;
  double spread = 0;
  for (double m : means) spread += (m - interval.mean) * (m - interval.mean);
  const double n = static_cast<double>(means.size());
  // Sample variance over n is the variance of the mean: for equal batches with means 1 and 3,
  // spread is 2 and half is 1.96.
  const double half = 1.96 * std::sqrt(spread / (n - 1) / n);
  interval.low -= half;
  interval.high += half;
  return interval;
}

}  // namespace pa::odds
