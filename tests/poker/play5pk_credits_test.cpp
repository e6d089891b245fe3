// Every credit movement of the poker screen's buttons and what is stored when:
// "DuVi01_Credit" after the changes that must survive, "Ads_cnt" at start and after every
// round, "My5PK_Type" at creation and at every round end.
#include <gmock/gmock.h>

#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

// Drives the poker screen's buttons and compares the live balance in GsData with the value kept in
// the store. While betting, a raise takes 10 credits per hand in play at once, but what gets
// stored is the balance with the undealt bets added back; once the cards are dealt, the stake is
// gone from both. OpenWith sets the balance before the screen exists, and FinishRound plays on
// from "PA_Bet", so a bet must be placed first. Presses need a usable button, while direct calls
// to a handler check that the handler itself refuses.
class Play5PKCredits : public Play5PKScreen {
 protected:
  Play5PK& OpenWith(std::int32_t credits) {
    GsData::Get().MyCoins = credits;
    return Open();
  }
  // Plays the round in progress to "PA_WaitNext02", taking any win.
  void FinishRound() {
    // A failed ASSERT inside a helper returns from that helper alone, so without the wrapper the
    // round would carry on from the wrong state.
    ASSERT_NO_FATAL_FAILURE(DealAndHold());
    ASSERT_NO_FATAL_FAILURE(DrawToResult());
    // A lost round is already in "PA_WaitNext02" here, while a win waits in "PA_WaitShowWin" until
    // it is taken.
    if (Play5PK::Shared().Play_PA == Pk5Flow::kWaitShowWin) {
      ASSERT_TRUE(Press("Fun_Btn_SCORE"));
      ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
    }
  }
};

TEST_F(Play5PKCredits, RaisingTakesTenPerHandAndStopsWhenTheCreditsAreShort) {
  OpenWith(35);
  // Three raises take 30 of the 35 credits; the fourth needs 10, finds 5 and changes neither the
  // bet nor the balance.
  for (int i = 0; i < 4; ++i) ui_->Fun_Btn_BetAdd();
  EXPECT_EQ(ui_->Round.TotalBet, 30);
  EXPECT_EQ(GsData::Get().MyCoins, 5);
  EXPECT_EQ(StoredCredits(), -1);  // raises are not stored
  EXPECT_TRUE(Usable(ui_->Btn_DEAL));
  EXPECT_TRUE(Usable(ui_->Btn_BetSub));
  EXPECT_TRUE(Usable(ui_->Btn_ReBet));
}

TEST_F(Play5PKCredits, RaisingAndClearingWithThreeHands) {
  OpenWith(100);
  // Hands can be added once there has been a bet, and clearing keeps it that way, so a raise and a
  // clear allow hands to join at a bet of 0.
  ASSERT_TRUE(Press("Fun_Btn_BetAdd"));
  ASSERT_TRUE(Press("Fun_Btn_ReBet"));  // back to a bet of 0
  Bet(0, {1, 2});                       // free with no bet, and stored
  EXPECT_EQ(StoredCredits(), 100);
  ASSERT_TRUE(Press("Fun_Btn_BetAdd"));
  EXPECT_EQ(GsData::Get().MyCoins, 70);
  // TotalBet is the bet per hand; the label shows it times the hands in play, here 10 x 3.
  EXPECT_EQ(ui_->Round.TotalBet, 10);
  EXPECT_EQ(ui_->Txt_TotalBet->Text(), "30");
  ASSERT_TRUE(Press("Fun_Btn_ReBet"));
  EXPECT_EQ(GsData::Get().MyCoins, 100);
  EXPECT_EQ(ui_->Round.TotalBet, 0);
  EXPECT_FALSE(Usable(ui_->Btn_DEAL));
  EXPECT_FALSE(Usable(ui_->Btn_BetSub));
  EXPECT_TRUE(Usable(ui_->Btn_CardAdd[2]));  // clearing leaves the add-hand buttons alone
}

TEST_F(Play5PKCredits, LoweringGivesTenPerHandBackDownToZero) {
  OpenWith(1000);
  Bet(2, {1});
  // Two raises with hand 0 alone cost 20, and hand 1 then joins at the current bet for another 20.
  EXPECT_EQ(GsData::Get().MyCoins, 1000 - 20 - 20);
  ASSERT_TRUE(Press("Fun_Btn_BetSub"));
  EXPECT_EQ(GsData::Get().MyCoins, 1000 - 20);
  EXPECT_EQ(ui_->Round.TotalBet, 10);
  ASSERT_TRUE(Press("Fun_Btn_BetSub"));
  EXPECT_EQ(GsData::Get().MyCoins, 1000);
  EXPECT_EQ(ui_->Round.TotalBet, 0);
  EXPECT_FALSE(Usable(ui_->Btn_BetSub));
  EXPECT_FALSE(Usable(ui_->Btn_DEAL));
  EXPECT_FALSE(Usable(ui_->Btn_CardAdd[1]));
  ui_->Fun_Btn_BetSub();  // never below 0
  EXPECT_EQ(GsData::Get().MyCoins, 1000);
  // Stored as leaving would settle it: the bets not yet dealt given back.
  EXPECT_EQ(StoredCredits(), 1000);
}

TEST_F(Play5PKCredits, AddingAndRemovingAHandMovesOneBetAndStoresIt) {
  OpenWith(1000);
  Bet(2, {1});
  const int before = GsData::Get().MyCoins;
  ASSERT_TRUE(Press("Fun_Btn_CardAdd03"));
  // Hand 3 joins at the bet of 20, so the live balance goes from 960 to 940; the stored value is
  // 940 plus the 60 at stake.
  EXPECT_EQ(GsData::Get().MyCoins, before - 20);
  EXPECT_EQ(StoredCredits(), 1000) << "as leaving settles: every bet not yet dealt given back";
  EXPECT_EQ(ui_->Round.CardObj_Cnt, 3);
  EXPECT_EQ(ui_->Txt_TotalBet->Text(), "60");
  EXPECT_TRUE(Shown(ui_->CardObj[3]));
  EXPECT_TRUE(Shown(ui_->Btn_CardSub[2]));
  EXPECT_FALSE(Shown(ui_->Btn_CardAdd[2]));

  ASSERT_TRUE(Press("Fun_Btn_CardSub03"));
  EXPECT_EQ(GsData::Get().MyCoins, before);
  EXPECT_EQ(StoredCredits(), 1000);
  EXPECT_EQ(ui_->Round.CardObj_Cnt, 2);
  EXPECT_FALSE(Shown(ui_->CardObj[3]));
  EXPECT_TRUE(Shown(ui_->Btn_CardAdd[2]));
}

TEST_F(Play5PKCredits, HandsChangeOnlyWhileBetting) {
  OpenWith(1000);
  Bet(1);
  ASSERT_NO_FATAL_FAILURE(DealAndHold());
  // With the round under way, both calls must leave the hands and the 990 credits as they are.
  ui_->Fun_Btn_CardAdd(2);
  ui_->Fun_Btn_CardSub(1);
  EXPECT_EQ(ui_->Round.CardObj_Cnt, 1);
  EXPECT_FALSE(ui_->Round.Card_Sw[2]);
  EXPECT_EQ(GsData::Get().MyCoins, 990);
}

TEST_F(Play5PKCredits, AddingAHandShortOfCreditsOffersFreeCredits) {
  OpenWith(45);
  Bet(4);  // 40 per hand, 5 left
  // The hand would cost 40 and 5 are left, so the press brings free credits instead, and the hand
  // is not added afterwards.
  ASSERT_TRUE(Press("Fun_Btn_CardAdd01"));
  EXPECT_EQ(ui_->Round.CardObj_Cnt, 1);
  EXPECT_EQ(GsData::Get().MyCoins, 5 + 300);  // no advert ready: given at once
  EXPECT_EQ(StoredCredits(), 305 + 40);       // the bet not yet dealt given back
  EXPECT_EQ(ui_->Txt_Credit->Text(), "305");
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(DialogNote(), "Get Free Chips !\n\n+ 300 Points");
  EXPECT_FALSE(Shown(ui_->Cs_Tip->Btn_GO));
  EXPECT_TRUE(Shown(ui_->Cs_Tip->Btn_OK));
}

TEST_F(Play5PKCredits, TheNextRoundIsPaidOnOkAndStored) {
  OpenWith(1000);
  Bet(2, {1});  // 40 paid by the raises
  LosingDeck();
  ASSERT_NO_FATAL_FAILURE(FinishRound());
  EXPECT_EQ(GsData::Get().MyCoins, 960);
  ASSERT_TRUE(Press("Fun_Btn_OK"));
  // The same bet is charged again, 20 for each of two hands. Unlike a change made while betting,
  // this stores the balance with the stake taken: 920, not 960.
  EXPECT_EQ(GsData::Get().MyCoins, 920);
  EXPECT_EQ(StoredCredits(), 920);
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kIniAgain);
  EXPECT_FALSE(ui_->Btn_OK->Interactable());
  EXPECT_TRUE(Shown(ui_->Btn_CardSub[0]));
  ASSERT_TRUE(RunUntil(Pk5Flow::kBet));
  // "PA_Bet" opens with the stake already paid: lowering it gives it back.
  ASSERT_TRUE(Press("Fun_Btn_ReBet"));
  EXPECT_EQ(GsData::Get().MyCoins, 960);
}

TEST_F(Play5PKCredits, OkShortOfCreditsOffersFreeCreditsAndTakesNothing) {
  OpenWith(110);
  Bet(3, {1});  // stake 60
  LosingDeck();
  ASSERT_NO_FATAL_FAILURE(FinishRound());
  // Fixes the balance below the stake of 60, so the first OK is refused: 50 + 300 gives 350, and
  // the second OK takes 60 from that.
  GsData::Get().MyCoins = 50;
  ASSERT_TRUE(Press("Fun_Btn_OK"));
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext02);
  EXPECT_EQ(GsData::Get().MyCoins, 350);
  EXPECT_EQ(StoredCredits(), 350);
  ASSERT_TRUE(Press("MyBTN_OK"));  // the dialog
  ASSERT_TRUE(Press("Fun_Btn_OK"));
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kIniAgain);
  EXPECT_EQ(GsData::Get().MyCoins, 290);
  EXPECT_EQ(StoredCredits(), 290);
}

TEST_F(Play5PKCredits, LeavingWhileBettingRefundsTheStakeAndShowsIt) {
  OpenWith(1000);
  Bet(3, {1, 2});
  // Three raises and two added hands have put 90 at stake, leaving 910; the 90 comes back as soon
  // as leaving is asked for, before the player confirms.
  ASSERT_TRUE(Press("Fun_Btn_GameExit"));
  EXPECT_EQ(GsData::Get().MyCoins, 1000);
  EXPECT_EQ(ui_->Round.TotalBet, 0);
  EXPECT_EQ(StoredCredits(), 1000);
  EXPECT_EQ(ui_->Txt_Credit->Text(), "1,000");
  EXPECT_EQ(ui_->Txt_TotalBet->Text(), "0");
  EXPECT_EQ(DialogNote(), "Back To Menu?");
  EXPECT_EQ(ui_->Cs_Tip->Go_Mode, "5PKGoLobby");
  // Staying after all: with no bet left there is nothing to deal.
  ASSERT_TRUE(Press("MyBTN_NO"));
  EXPECT_FALSE(Usable(ui_->Btn_DEAL));
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kBet);
}

TEST_F(Play5PKCredits, LeavingDuringARoundForfeitsItsStakeAndReturnsToTheLobby) {
  OpenWith(1000);
  Bet(2);
  ASSERT_NO_FATAL_FAILURE(DealAndHold());
  ASSERT_TRUE(Press("Fun_Btn_GameExit"));
  EXPECT_EQ(GsData::Get().MyCoins, 980);
  EXPECT_EQ(StoredCredits(), 980);
  EXPECT_EQ(ui_->Round.TotalBet, 20);
  ASSERT_TRUE(Press("MyBTN_GO"));
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kGoLobby);
  // The id is read while the screen still exists and the pointer is cleared, because the next
  // frame destroys the object.
  const std::uint64_t screen = ui_->Object().Id();
  ui_ = nullptr;
  Frames(1);
  EXPECT_EQ(scene_.FindById(screen), nullptr);
  EXPECT_EQ(app_.CameraState().orthographic_size, 427);
  EXPECT_EQ(app_.CameraState().position, (Vec3{240, 427, -10}));
}

TEST_F(Play5PKCredits, StartStoresTheAdvertCountAndTheCountersWhenMissing) {
  Open();
  // The fallback of -1 tells a missing key from a stored count of 2.
  EXPECT_EQ(store_.GetInt(keys::kAdsCnt, -1), 2);
  EXPECT_EQ(store_.GetString(keys::kMy5PKType), "0,0,0,0,0,0,0,0,0,0");
  // The camera's size and centre are half of the 640 x 960 asked for: half the height is 480 and
  // the centre is (320, 480).
  EXPECT_EQ(app_.CameraState().orthographic_size, 480);
  EXPECT_EQ(app_.CameraState().position, (Vec3{320, 480, -10}));
  EXPECT_EQ(app_.Asked().width, 640);
  EXPECT_EQ(app_.Asked().height, 960);
  EXPECT_TRUE(app_.Asked().full_screen);
}

TEST_F(Play5PKCredits, EachRoundEndStoresTheCountersAndTheAdvertCount) {
  // Must be stored before the screen opens, which reads the count at its start; the round then
  // takes it from 5 to 4.
  store_.SetInt(keys::kAdsCnt, 5);
  OpenWith(1000);
  EXPECT_EQ(ui_->Ads_cnt, 5);
  Bet(1);
  LosingDeck();
  ASSERT_NO_FATAL_FAILURE(FinishRound());
  EXPECT_EQ(store_.GetString(keys::kMy5PKType), "1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(store_.GetInt(keys::kAdsCnt), 4);
  EXPECT_EQ(StoredCredits(), 990);  // the deal stored the balance, the stake taken
}

TEST_F(Play5PKCredits, AStoredAdvertCountBelowOneStartsAgain) {
  // The lowest 32-bit value, written as a subtraction because 2147483648 does not fit an int;
  // counting down from it would overflow.
  store_.SetInt(keys::kAdsCnt, -2147483647 - 1);
  Open();
  EXPECT_EQ(ui_->Ads_cnt, 2);
  EXPECT_EQ(store_.GetInt(keys::kAdsCnt), 2);
}

TEST_F(Play5PKCredits, TakingAWinIsOnlyPossibleWhileItWaits) {
  OpenWith(1000);
  Bet(1);
  LosingDeck();
  ASSERT_NO_FATAL_FAILURE(FinishRound());
  ui_->Fun_Btn_SCORE();  // a press that reaches the handler anyway
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext02);
  EXPECT_EQ(ui_->Ads_cnt, 1);  // the round was counted once
}

TEST_F(Play5PKCredits, OkDoesNothingWhileTheWinIsAtStake) {
  OpenWith(1000);
  Bet(1);
  // Setting the state by hand avoids having to deal a winning hand; the 990 below shows that no
  // second stake was taken.
  Play5PK::Shared().Play_PA = Pk5Flow::kWaitShowWin;
  ui_->Fun_Btn_OK();
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitShowWin);
  EXPECT_EQ(GsData::Get().MyCoins, 990);
}

TEST_F(Play5PKCredits, SoundSwitchPausesAllAudio) {
  Open();
  ASSERT_TRUE(Press("Fun_Btn_SoundOff"));
  EXPECT_TRUE(scene_.Audio().Paused());
  EXPECT_EQ(ui_->MyBTN_SoundOff->OwnImage()->GetSprite(), ui_->Sound_Tx[1]);
  ASSERT_TRUE(Press("Fun_Btn_SoundOff"));
  EXPECT_FALSE(scene_.Audio().Paused());
  EXPECT_EQ(ui_->MyBTN_SoundOff->OwnImage()->GetSprite(), ui_->Sound_Tx[0]);
}

}  // namespace
}  // namespace pa
