#include <gtest/gtest.h>

#include "headless/headless_app.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"

namespace pa {
namespace {

// Twenty minutes of game clock in auto-play at a fixed seed, a credit on every symbol: any change
// to the odds, to the order of the random draws or to the flow's timing shows here.
TEST(LittleMaryGolden, SeededAutoPlayKeepsItsTotals) {
  GameOptions options;
  options.seed = 20260101;
  HeadlessApp app(options);
  app.GetScene().Instantiate(Cs_PlayMaLi_UI::kTemplatePath);
  auto* ui = app.GetScene().CurrentScreen()->GetComponent<Cs_PlayMaLi_UI>();
  app.StepFrame();
  app.StepFrame();
  for (int slot = 0; slot < Cs_PlayMaLi_UI::kBetSlots; ++slot) ui->Do_Btn_MyBet(slot);
  ui->MyBTN_AutoPlay();
  for (std::int64_t frame = 0; frame < app.FramesFor(1200); ++frame) app.StepFrame();

  EXPECT_EQ(ui->G_TotalBet, 904);  // 113 rounds
  EXPECT_EQ(ui->G_TotalWin, 7345);
  EXPECT_EQ(MaLiData01::Get().MyCoins, 1000 - 904 + 7345 + 4 * 300);  // four spin-count bonuses
  EXPECT_EQ(MaLiData01::Get().round.Bar500_Cnt, 46);
  EXPECT_EQ(MaLiData01::Get().round.Bar100_Cnt, 44);
  EXPECT_EQ(MaLiData01::Get().round.TrainLight_Cnt, 17);
  EXPECT_EQ(ui->Ads_cnt01, 13);
  EXPECT_TRUE(ui->IsAutoPlay);
}

}  // namespace
}  // namespace pa
