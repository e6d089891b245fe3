#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/game_content.h"
#include "platform/resources.h"
#include "sdl/sound_synth.h"

namespace {

// Synthesising the game's clips, one clip a slice as a build without threads does it once
// a frame: the time of every clip, with the slowest one (the longest a frame waits) and how
// many clips there are as counters.
void BM_SynthesiseEveryClipOneASlice(benchmark::State& state) {
  pa::Resources resources;
  pa::RegisterGameResources(resources);
  double slowest = 0;
  for (auto _ : state) {
    for (const auto& [path, seconds] : resources.clips.Clips()) {
      const auto start = std::chrono::steady_clock::now();
      bool known = false;
      benchmark::DoNotOptimize(pa::SynthesiseClip(path, seconds, known));
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      slowest = std::max(slowest, took.count());
    }
  }
  state.counters["clips"] = static_cast<double>(resources.clips.Clips().size());
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_SynthesiseEveryClipOneASlice)->Unit(benchmark::kMillisecond);

}  // namespace
