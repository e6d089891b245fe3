// The tuner's workbench on the poker machine: the exact return on one core and on all.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <thread>

#include "odds/draw_poker_exact.h"
#include "odds/poker_simulation.h"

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

// Rounds of the machine's own deal with the best holds; the hold table is made once.
void BM_SimulatePokerRounds(benchmark::State& state) {
  static const pa::odds::HoldTable holds = pa::odds::BestHolds({}, 0);
  pa::odds::PokerSimulationRequest request;
  request.threads = static_cast<int>(state.range(0));
  request.rounds = 1'000'000 * static_cast<std::int64_t>(request.threads);
  for (auto _ : state) {
    const pa::odds::PokerSimulation simulation = pa::odds::SimulatePoker(request, holds);
    benchmark::DoNotOptimize(simulation.pay);
  }
  state.counters["rounds_per_s"] = benchmark::Counter(
      static_cast<double>(request.rounds) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatePokerRounds)
    ->Arg(1)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
