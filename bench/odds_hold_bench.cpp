// The value of every hold of a deal: the subset table built once, then a deal at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "odds/hold_advisor_build.h"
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

// The table as the game builds it, a step a slice of its runner: the whole build, and the
// longest step, which is what a frame of a page without threads waits for.
void BM_HoldTableBuiltInSteps(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double longest_ms = 0;
  for (auto _ : state) {
    pa::odds::HoldAdvisorBuild build({});
    for (bool more = true; more;) {
      const auto start = Clock::now();
      more = build.Step();
      longest_ms = std::max(
          longest_ms, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    benchmark::DoNotOptimize(build.Take());
  }
  state.counters["longest_step_ms"] = longest_ms;
}
BENCHMARK(BM_HoldTableBuiltInSteps)->Unit(benchmark::kMillisecond)->UseRealTime();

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
