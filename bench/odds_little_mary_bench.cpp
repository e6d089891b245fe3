// The tuner's workbench on Little Mary: reading the draw off the rules and solving the chain.
#include <benchmark/benchmark.h>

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

}  // namespace
