// The tuner's workbench on the poker machine: the exact return on one core and on all.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <thread>

#include "odds/draw_poker_exact.h"

namespace {

void BM_ExactPokerReturn(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const pa::odds::DrawPokerExact exact = pa::odds::SolveDrawPoker({}, threads);
    benchmark::DoNotOptimize(exact.pay);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ExactPokerReturn)
    ->Arg(1)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
