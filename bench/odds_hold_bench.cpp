// The value of every hold of a deal: the subset table built once, then a deal at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "odds/hold_values.h"

namespace {

// Random deals, the same every run.
std::vector<std::array<int, 5>> RandomDeals(std::size_t count) {
  std::mt19937 random(20);
  std::array<int, pa::odds::kDeckCards> deck;
  std::iota(deck.begin(), deck.end(), 0);
  std::vector<std::array<int, 5>> deals(count);
  for (auto& deal : deals) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::copy_n(deck.begin(), deal.size(), deal.begin());
  }
  return deals;
}

void BM_HoldTableBuilt(benchmark::State& state) {
  for (auto _ : state) {
    const pa::odds::HoldAdvisor advisor({});
    benchmark::DoNotOptimize(&advisor);
  }
}
BENCHMARK(BM_HoldTableBuilt)->Unit(benchmark::kMillisecond)->UseRealTime();

// All 32 holds of a deal, sorted best first, on one core.
void BM_HoldValuesOfADeal(benchmark::State& state) {
  static const pa::odds::HoldAdvisor advisor({});
  const auto deals = RandomDeals(4096);
  std::size_t next = 0;
  for (auto _ : state) {
    const auto values = advisor.ValuesOf(deals[next]);
    benchmark::DoNotOptimize(values);
    next = (next + 1) % deals.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HoldValuesOfADeal)->Unit(benchmark::kMicrosecond);

}  // namespace
