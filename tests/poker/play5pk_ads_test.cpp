// The poker screen's adverts: a break every Ads_NeedCnt-th round, alternating between the
// networks, and 300 free credits for every rewarded video either network reports.
#include <gmock/gmock.h>

#include "ads/ad_net_info.h"
#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

using ::testing::ElementsAre;

// Plays lost rounds through their advert step and reads back what each network was asked to show.
// LosingRound followed by NextRound makes one cycle from bet to bet; a test bets once and its
// later rounds run on that bet. The networks are watched in different ways: the primary through
// words that the screen rewrites in AdNetInfo, the secondary through the list of units it has
// shown. Rewards come in as words too and are paid on a later frame.
class Play5PKAds : public Play5PKScreen {
 protected:
  // Opens the screen and lets the advert objects start, so the network can report loads.
  void OpenWithAdverts(bool english = true) {
    Open(english);
    Frames(2);
  }
  // Plays a lost round from "PA_Bet" to the end of its advert step.
  void LosingRound() {
    // The deck has to be arranged again for each round, after the screen is back at the bet,
    // because the way there shuffles it.
    LosingDeck();
    ASSERT_NO_FATAL_FAILURE(DealAndHold());
    ASSERT_TRUE(Press("Fun_Btn_CHANGE_DEAL"));
    ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext));
    // The advert step is taken on the frame after kWaitNext: the screen is then in kWaitNext02 if
    // no break is due, or in kWaitNext01 if one is.
    Frames(1);
  }
  void NextRound() {
    // After a break OK stays hidden until the wait is over, so it can't be pressed before this
    // state.
    ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
    ASSERT_TRUE(Press("Fun_Btn_OK"));
    ASSERT_TRUE(RunUntil(Pk5Flow::kBet));
  }
  std::string Rewarded() const { return config_.secondary.rewarded_android; }
  std::string Interstitial() const { return config_.secondary.interstitial_android; }
};

TEST_F(Play5PKAds, EverySecondRoundWaitsAndThenTriesTheSecondaryNetworkFirst) {
  // With 2 stored, the first lost round leaves 1 and shows nothing; the second uses the count up,
  // starts a break and stores 2 again.
  store_.SetInt(keys::kAdsCnt, 2);
  OpenWithAdverts();
  LoadSecondary(/*interstitial=*/false, /*rewarded=*/true);
  Bet(1);
  ASSERT_NO_FATAL_FAILURE(LosingRound());
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext02);
  EXPECT_EQ(store_.GetInt(keys::kAdsCnt), 1);
  EXPECT_TRUE(Usable(ui_->Btn_OK));
  ASSERT_NO_FATAL_FAILURE(NextRound());

  ASSERT_NO_FATAL_FAILURE(LosingRound());
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext01);
  EXPECT_TRUE(Shown(ui_->WaitUI));
  EXPECT_FALSE(Shown(ui_->Btn_OK));
  EXPECT_EQ(store_.GetInt(keys::kAdsCnt), 2);
  EXPECT_FALSE(Press("Fun_Btn_SoundOff"));  // the wait takes every press
  // This and the next limit bracket the length of the wait: still covered after 1.45 seconds, over
  // within about 0.2 more.
  Seconds(1.45);
  EXPECT_TRUE(Shown(ui_->WaitUI));
  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02, 0.2));
  EXPECT_FALSE(Shown(ui_->WaitUI));
  // The rewarded unit's readiness opens the gate of the interstitial.
  EXPECT_THAT(SecondaryShows(), ElementsAre(Interstitial()));
  EXPECT_EQ(ui_->Ads_mode, 1);
  EXPECT_TRUE(Usable(ui_->Btn_OK));

  // The next break is the primary network's.
  AdNetInfo::Get().IsAdInterstitial = "Yes";
  ASSERT_NO_FATAL_FAILURE(NextRound());
  ASSERT_NO_FATAL_FAILURE(LosingRound());
  // The count went back to 2 at the last break, so the round just lost only brings it to 1 and a
  // second one is needed.
  ASSERT_NO_FATAL_FAILURE(NextRound());
  ASSERT_NO_FATAL_FAILURE(LosingRound());
  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Show");
  EXPECT_EQ(ui_->Ads_mode, 0);
  // The one entry is the show from the first break, so the secondary network was not asked again.
  EXPECT_EQ(SecondaryShows().size(), 1u);
}

TEST_F(Play5PKAds, ABreakWithTheSecondaryNetworkNotReadyShowsNothing) {
  // A count of 1 makes the very first round end in a break.
  store_.SetInt(keys::kAdsCnt, 1);
  OpenWithAdverts();
  AdNetInfo::Get().IsAdInterstitial = "Yes";
  Bet(1);
  ASSERT_NO_FATAL_FAILURE(LosingRound());
  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
  // The primary network does not step in: its interstitial is ready but keeps the word "Yes", and
  // Ads_mode is not the 1 that a secondary show leaves.
  EXPECT_EQ(ui_->Ads_mode, 0);
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Yes");
  EXPECT_TRUE(SecondaryShows().empty());
}

TEST_F(Play5PKAds, ARewardFromEitherNetworkPays300WhateverTheRoundIsDoing) {
  GsData::Get().MyCoins = 1000;
  OpenWithAdverts();
  Bet(1);
  ASSERT_NO_FATAL_FAILURE(DealAndHold());
  // Both words are set before the same frame, so the two rewards must add up: 1000 less the bet of
  // 10 is 990, plus twice 300 is 1590. Clearing the words is what keeps the next frame from paying
  // again.
  AdNetInfo::Get().IsVideoShowed = "Show_Ok";
  VideoAdsInfo::Get().Ads_Flow = "ShowAds_OK";
  Frames(1);
  EXPECT_EQ(GsData::Get().MyCoins, 990 + 600);
  EXPECT_EQ(StoredCredits(), 1590);
  EXPECT_EQ(ui_->Txt_Credit->Text(), "1590");
  EXPECT_EQ(AdNetInfo::Get().IsVideoShowed.Get(), "");
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "");
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(DialogNote(), "Get Free Chips !\n\n+ 300 Points");
  // A notice carries "Nothing" here, where an offer of a video carries "AdsPoint".
  EXPECT_EQ(ui_->Cs_Tip->Go_Mode, "Nothing");
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kSltHold);
  Frames(1);
  EXPECT_EQ(GsData::Get().MyCoins, 1590);  // each word pays once
}

TEST_F(Play5PKAds, TheFreeCreditButtonOffersAVideoAndYesStartsIt) {
  OpenWithAdverts(/*english=*/false);
  // Both units are ready, so the single show checked below proves that a yes picks the rewarded
  // one.
  LoadSecondary(/*interstitial=*/true, /*rewarded=*/true);
  ASSERT_TRUE(Press("Get_FreeChip_TipEx"));
  EXPECT_EQ(DialogNote(), "小提示！\n\n是否接受影片任務得金幣？");
  EXPECT_EQ(ui_->Cs_Tip->Go_Mode, "AdsPoint");
  EXPECT_EQ(ui_->Cs_Tip->Tx_GO->Text(), "是");
  EXPECT_EQ(ui_->Cs_Tip->Tx_NO->Text(), "否");
  ASSERT_TRUE(Press("MyBTN_GO"));
  EXPECT_FALSE(DialogShown());
  // Watched to the end, the rewarded video pays through the mailbox.
  EXPECT_THAT(SecondaryShows(), ElementsAre(Rewarded()));
  // Read after the video has started, so the 300 can only come from its completion.
  const std::int32_t before = GsData::Get().MyCoins;
  networks_.secondary.RaiseShowComplete(Rewarded(), SecondaryShowCompletion::Completed);
  Frames(1);
  EXPECT_EQ(GsData::Get().MyCoins, before + 300);
  EXPECT_EQ(DialogNote(), "+ 300 點");
}

TEST_F(Play5PKAds, YesToAnOfferUsesThePrimaryVideoWhenOnlyItIsReady) {
  OpenWithAdverts();
  AdNetInfo::Get().IsVideoLoaded = "Yes";
  ASSERT_TRUE(Press("Get_FreeChip_TipEx"));
  ASSERT_TRUE(Press("MyBTN_GO"));
  EXPECT_EQ(AdNetInfo::Get().IsVideoLoaded.Get(), "Show");
  EXPECT_TRUE(SecondaryShows().empty());
}

TEST_F(Play5PKAds, TheFreeCreditButtonWithNoAdvertSaysSoAndGivesNothing) {
  GsData::Get().MyCoins = 1000;
  OpenWithAdverts();
  ASSERT_TRUE(Press("Get_FreeChip_TipEx"));
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(DialogNote(), "No Ad Video now.\n\nPlease try again later!");
  EXPECT_FALSE(Shown(ui_->Cs_Tip->Btn_GO));
  EXPECT_EQ(GsData::Get().MyCoins, 1000);
  // StoredCredits gives -1 while no balance has been stored, so the press wrote none.
  EXPECT_EQ(StoredCredits(), -1);
}

TEST_F(Play5PKAds, ShortOfCreditsWithAVideoReadyTheOfferGivesNothingAtOnce) {
  GsData::Get().MyCoins = 25;
  OpenWithAdverts();
  LoadSecondary(/*interstitial=*/true, /*rewarded=*/false);
  // 20 on the first hand leaves 5 of the 25 credits, too few for the 20 that a second hand costs;
  // adding it brings up the offer instead.
  Bet(2);
  ASSERT_TRUE(Press("Fun_Btn_CardAdd01"));
  EXPECT_EQ(GsData::Get().MyCoins, 5);
  EXPECT_EQ(DialogNote(), "Tips！Look Ad Video. \n\nGet Free Chips？");
  EXPECT_EQ(ui_->Cs_Tip->Go_Mode, "AdsPoint");
  ASSERT_TRUE(Press("MyBTN_NO"));  // declined: nothing is shown
  EXPECT_TRUE(SecondaryShows().empty());
  EXPECT_EQ(GsData::Get().MyCoins, 5);
}

}  // namespace
}  // namespace pa
