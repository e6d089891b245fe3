// The hold values in the page's build, timed under node (no threads, as on the page): the
// table's build once, then all 32 holds of each of many random deals. Prints its figures and
// checks nothing; the desktop's benchmarks are in bench/.
#include <chrono>
#include <cstdio>

#include "odds/hold_values.h"
#include "random_deals.h"

int main() {
  using Clock = std::chrono::steady_clock;
  using Millis = std::chrono::duration<double, std::milli>;
  const auto start = Clock::now();
  const pa::odds::HoldAdvisor advisor({});
  const Millis built = Clock::now() - start;

  const auto deals = pa::bench::RandomDeals(4096);
  constexpr int kRounds = 10;
  long long best_holds = 0;  // keeps the work from being left out
  const auto valuing = Clock::now();
  for (int round = 0; round < kRounds; ++round) {
    for (const auto& deal : deals) best_holds += advisor.ValuesOf(deal)->front().hold;
  }
  const Millis took = Clock::now() - valuing;
  const double deals_valued = static_cast<double>(kRounds) * static_cast<double>(deals.size());
  std::printf("table built in %.1f ms\n", built.count());
  std::printf("one deal's 32 holds: %.2f us (mean of %.0f deals; %lld)\n",
              1000.0 * took.count() / deals_valued, deals_valued, best_holds);
  return 0;
}
