// The tuner's workbench on the poker machine: the exact return on one core, on all, and in
// steps; the simulated rounds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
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

// The same solve in steps on one thread, as a page without threads runs it between frames:
// the longest step is how long such a page stops drawing.
void BM_ExactPokerReturnInSteps(benchmark::State& state) {
  double longest = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    pa::odds::DrawPokerSolve solve({});
    steps = 0;
    for (bool more = true; more; ++steps) {
      const auto start = std::chrono::steady_clock::now();
      more = solve.Step();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      longest = std::max(longest, took.count());
    }
    benchmark::DoNotOptimize(solve.Result().pay);
  }
  state.counters["longest_step_ms"] = longest;
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_ExactPokerReturnInSteps)->Unit(benchmark::kMillisecond)->UseRealTime();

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
