// The tuner's workbench on Little Mary: reading the draw off the rules and solving the chain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "odds/little_mary_exact.h"

namespace {

void BM_LittleMaryExactReturn(benchmark::State& state) {
  pa::odds::LittleMaryStakes stakes;
  stakes.fill(1);
  for (auto _ : state) {
    const pa::odds::LittleMaryDrawOrError read = pa::odds::ReadLittleMaryDraw();
    const pa::odds::LittleMaryChain chain(read.draw);
    benchmark::DoNotOptimize(chain.Evaluate(stakes).return_per_credit);
  }
}
BENCHMARK(BM_LittleMaryExactReturn)->Unit(benchmark::kMillisecond);

struct Steps {
  double longest_ms = 0;
  std::int64_t count = 0;
};

// Runs the work's steps to the end; the longest one and how many there were.
template <class Work>
Steps RunSteps(Work& work) {
  Steps steps;
  for (bool more = true; more; ++steps.count) {
    const auto start = std::chrono::steady_clock::now();
    more = work.Step();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    steps.longest_ms = std::max(steps.longest_ms, took.count());
  }
  return steps;
}

// The reading and the solve of the help pages' figures in the steps that a page without
// threads runs, one a frame.
void BM_LittleMaryExactReturnInSteps(benchmark::State& state) {
  Steps read, solved;
  double longest_read = 0, longest_solve = 0;
  for (auto _ : state) {
    pa::odds::LittleMaryDrawReading reading;
    read = RunSteps(reading);
    pa::odds::LittleMarySolve solve(reading.TakeResult().draw);
    solved = RunSteps(solve);
    benchmark::DoNotOptimize(solve.AllStaked().return_per_credit);
    longest_read = std::max(longest_read, read.longest_ms);
    longest_solve = std::max(longest_solve, solved.longest_ms);
  }
  state.counters["longest_read_step_ms"] = longest_read;
  state.counters["read_steps"] = static_cast<double>(read.count);
  state.counters["longest_solve_step_ms"] = longest_solve;
  state.counters["solve_steps"] = static_cast<double>(solved.count);
}
BENCHMARK(BM_LittleMaryExactReturnInSteps)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
