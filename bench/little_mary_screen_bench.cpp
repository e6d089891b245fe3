#include <benchmark/benchmark.h>

#include "headless/headless_app.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"

namespace {

// Frames of the Little Mary screen in auto-play, headless: the controller, the light ring,
// the send lights, the labels and the advert objects of the start-up scene, with a credit on
// every symbol. The balance is topped up so auto-play never stops for want of credits.
void BM_LittleMaryScreenAutoPlayFrame(benchmark::State& state) {
  pa::GameOptions options;
  options.seed = 7;
  pa::HeadlessApp app(options);
  app.GetScene().Instantiate(pa::Cs_PlayMaLi_UI::kTemplatePath);
  auto* ui = app.GetScene().CurrentScreen()->GetComponent<pa::Cs_PlayMaLi_UI>();
  app.StepFrame();
  app.StepFrame();
  for (int slot = 0; slot < pa::Cs_PlayMaLi_UI::kBetSlots; ++slot) ui->Do_Btn_MyBet(slot);
  ui->MyBTN_AutoPlay();
  for (auto _ : state) {
    if (pa::MaLiData01::Get().MyCoins < 1000) pa::MaLiData01::Get().MyCoins = 1000000;
    app.StepFrame();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["rounds"] = static_cast<double>(ui->G_TotalBet / pa::Cs_PlayMaLi_UI::kBetSlots);
}
BENCHMARK(BM_LittleMaryScreenAutoPlayFrame);

}  // namespace
