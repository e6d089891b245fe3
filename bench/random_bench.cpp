/*
 * Times a bounded draw called directly and through its base class, so the two figures show what
 * the interface costs.
 */
#include <benchmark/benchmark.h>

#include "platform/random.h"

namespace {

void BM_BoundedDraw(benchmark::State& state) {
  pa::Pcg32Random random(12345);
  for (auto _ : state) benchmark::DoNotOptimize(random.Range(0, 52));
}
BENCHMARK(BM_BoundedDraw);

// The same draw through the interface the rules call.
void BM_BoundedDrawThroughInterface(benchmark::State& state) {
  pa::Pcg32Random generator(12345);
  pa::RandomSource& random = generator;
  // Letting the address escape keeps the compiler from assuming the object's type and bypassing
  // the interface below.
  benchmark::DoNotOptimize(&random);
  for (auto _ : state) benchmark::DoNotOptimize(random.Range(0, 52));
}
BENCHMARK(BM_BoundedDrawThroughInterface);

}  // namespace
