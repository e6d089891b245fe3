// Leaving Little Mary while a round runs: a run still spinning forfeits its stake, as a
// running round is abandoned; once the lamps have stopped the whole drawn win is the
// player's, send lights still on their way included.
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "play_ma_li_fixture.h"
#include "shell/cs_msg_tip.h"

namespace pa {
namespace {

// The big bar with stakes of 1 on every symbol pays 500 and then, light by light, 532.
class LeavingLittleMary : public PlayMaLiScreen {
 protected:
  void StartBigBar() {
    Open();
    Stake({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
    QueueBigBar(0);
    start_ = MaLiData01::Get().MyCoins;
    ASSERT_TRUE(Press("MyBTN_Start"));
  }
  void QuitAndConfirm() {
    ASSERT_TRUE(Press("MyBTN_QuitGame"));
    ASSERT_TRUE(Press("MyBTN_GO"));
  }
  std::int32_t start_ = 0;
};

TEST_F(LeavingLittleMary, WhileTheRingRunsTheStakeIsGone) {
  StartBigBar();
  Frames(10);
  ASSERT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kRunLight);
  QuitAndConfirm();
  EXPECT_EQ(MaLiData01::Get().MyCoins, start_ - 8);
  EXPECT_EQ(store_.GetInt("DuVi01_Credit"), start_ - 8);
}

TEST_F(LeavingLittleMary, BetweenSendLightsTheWholeDrawnWinIsCountedIn) {
  StartBigBar();
  ASSERT_TRUE(RunUntil(MaLiFlow::kSendMode));
  while (Text(ui_->Txt_MyWinScore) != "507" && clock_.Elapsed() < 60) Frames(1);
  ASSERT_EQ(ui_->Go_Light.size(), 2u);
  QuitAndConfirm();
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kGoLobby);
  EXPECT_EQ(MaLiData01::Get().MyCoins, start_ - 8 + 532);
  EXPECT_EQ(Text(ui_->Txt_MyCoins), std::to_string(start_ - 8 + 532));
  EXPECT_EQ(store_.GetInt("DuVi01_Credit"), start_ - 8 + 532);
  EXPECT_EQ(ui_->G_TotalWin, 532);  // the round-over panel's total
  Frames(120);                      // the lights still in the air pay nothing more
  EXPECT_EQ(MaLiData01::Get().MyCoins, start_ - 8 + 532);
}

}  // namespace
}  // namespace pa
