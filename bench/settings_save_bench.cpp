#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "headless/headless_app.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace {

namespace fs = std::filesystem;

// Little Mary in auto-play, headless, saving to a real disk (not tmpfs): the save requests,
// file writes and fsyncs per round, and game seconds played per wall second. Argument 0
// writes every save at once; 1 writes the saves of a frame at its end, as the game does.
void BM_LittleMaryRoundsSavedToDisk(benchmark::State& state) {
  const fs::path folder = fs::path("/var/tmp") / ("pa-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  {
    pa::GameOptions options;
    options.seed = 7;
    options.settings_file = folder / "settings.json";
    pa::HeadlessApp app(options);
    pa::GameStore().DeferSaves(state.range(0) == 1);
    app.GetScene().Instantiate(pa::Cs_PlayMaLi_UI::kTemplatePath);
    auto* ui = app.GetScene().CurrentScreen()->GetComponent<pa::Cs_PlayMaLi_UI>();
    app.StepFrame();
    app.StepFrame();
    for (int slot = 0; slot < pa::Cs_PlayMaLi_UI::kBetSlots; ++slot) ui->Do_Btn_MyBet(slot);
    ui->MyBTN_AutoPlay();
    const auto before = app.Store().Counts();
    const auto bet_before = ui->G_TotalBet;
    std::int64_t frames = 0;
    for (auto _ : state) {
      if (pa::MaLiData01::Get().MyCoins < 1000) pa::MaLiData01::Get().MyCoins = 1000000;
      app.StepFrame();
      ++frames;
    }
    const auto& after = app.Store().Counts();
    const double rounds = std::max(
        1.0, static_cast<double>(ui->G_TotalBet - bet_before) / pa::Cs_PlayMaLi_UI::kBetSlots);
    state.counters["rounds"] = rounds;
    state.counters["saves_per_round"] =
        static_cast<double>(after.save_requests - before.save_requests) / rounds;
    state.counters["writes_per_round"] = static_cast<double>(after.writes - before.writes) / rounds;
    state.counters["fsyncs_per_round"] = static_cast<double>(after.fsyncs - before.fsyncs) / rounds;
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(frames) / options.fps, benchmark::Counter::kIsRate);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_LittleMaryRoundsSavedToDisk)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(5)
    ->UseRealTime();

}  // namespace
