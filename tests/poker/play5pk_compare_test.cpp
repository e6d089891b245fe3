// Staking a poker win in the compare game and paying what it hands back.
#include <gmock/gmock.h>

#include "poker/compare_dump.h"
#include "poker/cs_compare_ui.h"
#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

// Follows a waiting poker win into the compare game and back to the credits. WinFifty plays a real
// round up to the waiting win; Compare then stakes it through CompareScore, which also carries the
// result back. An amount above zero is counted into the credits, while zero goes straight on to
// the next round.
class Play5PKCompare : public Play5PKScreen {
 protected:
  // One hand at 10 holding a dealt flush (2 5 8 J K of suit 1): a win of 50 waits.
  void WinFifty() {
    Open();
    Bet(1);
    // A flush pays 5 times the bet, so 10 gives the 50 checked below. Holding all five places
    // keeps the draw from changing it.
    ArrangeDeck({{0, 2}, {1, 5}, {2, 8}, {3, 11}, {4, 13}});
    ASSERT_NO_FATAL_FAILURE(DealAndHold({0, 1, 2, 3, 4}));
    ASSERT_NO_FATAL_FAILURE(DrawToResult());
    ASSERT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitShowWin);
    ASSERT_EQ(ui_->Round.WinScore, 50);
  }
};

TEST_F(Play5PKCompare, StakingOpensTheGameInsideTheScreenOnTheWholeWin) {
  WinFifty();
  ASSERT_TRUE(Press("Fun_Btn_Compare"));
  const Cs_ComPareUI* game = FindCompareGame(scene_);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Object().Parent(), ui_->CompareUI);
  EXPECT_EQ(game->Object().WorldPosition(), (Vec2{320, 480}));
  EXPECT_TRUE(Shown(ui_->CompareUI));
  EXPECT_EQ(PK5_Data::Get().CompareScore, 50);
  EXPECT_EQ(ui_->FlyCoin, nullptr);
  EXPECT_FALSE(Shown(ui_->Btn_SCORE));
  EXPECT_FALSE(Usable(ui_->Btn_Compare));
  EXPECT_TRUE(Shown(ui_->Btn_OK));
  EXPECT_FALSE(ui_->Btn_OK->Interactable());
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitShowWin);
  EXPECT_EQ(GsData::Get().MyCoins, 990);  // the win is not credited before the game
}

TEST_F(Play5PKCompare, ClosedBeforeAnyGuessTheWholeWinIsCountedIn) {
  WinFifty();
  ASSERT_TRUE(Press("Fun_Btn_Compare"));
  Frames(1);
  ASSERT_TRUE(Press("Fun_BTN_Close"));
  // The screen picks up the returned amount on a frame after the close, not during the press.
  Frames(1);
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kShowWin);
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "Big/Small Win 50");
  EXPECT_NE(ui_->FlyCoin, nullptr);
  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
  // 1000 less the bet of 10 is 990, and the untouched stake of 50 brings it to 1040.
  EXPECT_EQ(GsData::Get().MyCoins, 1040);
  EXPECT_EQ(StoredCredits(), 1040);
  EXPECT_TRUE(Usable(ui_->Btn_OK));
}

TEST_F(Play5PKCompare, ALostCompareGamePaysNothing) {
  for (bool english : {true, false}) {
    Open(english);
    GsData::Get().MyCoins = 500;
    // No round is played here: a score of 0 together with the state below is all the screen needs
    // to treat the game as lost.
    PK5_Data::Get().CompareScore = 0;
    Play5PK::Shared().Play_PA = Pk5Flow::kCompareOk;  // as the game leaves it
    Frames(1);
    EXPECT_EQ(ui_->Txt_WinScore->Text(), english ? "Big/Small Lose!!" : "好可惜！比小大輸!!");
    EXPECT_EQ(ui_->FlyCoin, nullptr);
    EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext);
    // Further frames would show a late payment if the lost stake were still being counted.
    Frames(2);
    EXPECT_EQ(GsData::Get().MyCoins, 500);
    scene_.Destroy(&ui_->Object());
    Frames(1);
  }
}

}  // namespace
}  // namespace pa
