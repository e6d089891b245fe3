#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"
#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace {

// One run's result draw and the win of its stopped lamps, as the controller takes them at
// the start of a run. Ordinary results write the train countdown to the (in-memory) store,
// and the win logs one line per lamp (printing and capture off), both included.
void BM_LittleMaryResultWithWin(benchmark::State& state) {
  pa::Pcg32Random random(12345);
  pa::SettingsStore store;
  pa::ScopedServices services({nullptr, &random, &store});
  const pa::ScopedRecords game;
  const std::array<std::int32_t, 8> bet = {1, 2, 3, 4, 5, 6, 7, 8};
  pa::MaLiRound& round = pa::MaLiData01::Get().round;
  for (auto _ : state) {
    pa::GetSoloGameResult(round, pa::MaLiData01::Get().MyCoins, 36, random);
    benchmark::DoNotOptimize(pa::GetWinScore(round, bet));
    benchmark::DoNotOptimize(round.R_WinScore);
  }
}
BENCHMARK(BM_LittleMaryResultWithWin);

}  // namespace
