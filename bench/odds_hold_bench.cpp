// The value of every hold of a deal: the subset table built once, then a deal at a time.
#include <benchmark/benchmark.h>

#include "odds/hold_values.h"
#include "random_deals.h"

namespace {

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
  const auto deals = pa::bench::RandomDeals(4096);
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
