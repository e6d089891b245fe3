#include <gmock/gmock.h>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "little_mary/play_ma_li_fixture.h"
#include "lobby/my_game_lobby.h"
#include "platform/log.h"
#include "shell/cs_msg_tip.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

bool OnLobby(const Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  return screen && screen->GetComponent<MyGameLobby>();
}

using M = MaLiData01;
using ::testing::ElementsAre;

class PlayMaLiAds : public PlayMaLiScreen {
 protected:
  // A round without a win: a stake of 1 on symbol 1, stopped on small 2.
  void LosingRound() {
    Stake({{0, 1}});
    QueueLamp(8);
    ASSERT_TRUE(Press("MyBTN_Start"));
    ASSERT_TRUE(RunUntilAny({MaLiFlow::kPlay, MaLiFlow::kAdsCnt02}));
  }
  // A round that ends in the bonus; the flow then waits 2 s before the advert.
  void BonusRound() {
    ui_->Ads_cnt01 = 1;
    Stake({{0, 1}});
    QueueLamp(8);
    ASSERT_TRUE(Press("MyBTN_Start"));
    ASSERT_TRUE(RunUntil(MaLiFlow::kAdsCnt02));
  }
  // A winning round that stops at the gamble: a train headed at lamp 2 pays 2 + 5 on symbol 1.
  void TrainWin() {
    Stake({{0, 1}});
    QueueTrain(1);
    ASSERT_TRUE(Press("MyBTN_Start"));
    ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
    ASSERT_EQ(M::Get().round.TotalWinScore, 7);
  }
  void Leave() {
    ASSERT_TRUE(Press("MyBTN_QuitGame"));
    ASSERT_TRUE(Press("MyBTN_GO"));
    Frames(1);
    ASSERT_TRUE(Press("Fun_Btn_Next"));
  }
  const Cs_MsgTip& Dialog() const { return *ui_->Cs_MsgTip; }
  // The caption of a dialog button, or "-" when it is hidden.
  std::string Caption(const GameObject* button, const Label* caption) const {
    return Shown(button) ? caption->Text() : "-";
  }
};

TEST_F(PlayMaLiAds, LastRoundOfTheCountPaysThreeHundredAndWaitsBeforeTheAdvert) {
  store_.SetInt(keys::kAdsCnt01, 1);
  Cs_PlayMaLi_UI& ui = Open();
  LosingRound();
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kAdsCnt02);
  EXPECT_EQ(M::Get().MyCoins, 1299);
  EXPECT_EQ(Text(ui.Txt_MyCoins), "1299");
  EXPECT_EQ(store_.GetInt(keys::kCredit), 1299);
  EXPECT_EQ(store_.GetInt(keys::kAdsCnt01), 0);
  EXPECT_TRUE(Shown(ui.WaitUI));
  EXPECT_EQ(Pressable("MyBTN_Start"), nullptr);  // the overlay takes the pointer
  Seconds(1.95);
  EXPECT_TRUE(Shown(ui.WaitUI));
  Seconds(0.1);
  EXPECT_FALSE(Shown(ui.WaitUI));
  // No advert ready: play goes on, without a message.
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kPlay);
  EXPECT_FALSE(Shown(ui.MsgTip));
  EXPECT_EQ(ui.Ads_cnt01, 25);
  EXPECT_EQ(store_.GetInt(keys::kAdsCnt01), 25);
  EXPECT_EQ(M::Get().MyCoins, 1299);
}

TEST_F(PlayMaLiAds, StoredZeroGivesTheBonusAfterTheNextRound) {
  store_.SetInt(keys::kAdsCnt01, 0);
  Open();
  LosingRound();
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kAdsCnt02);
  EXPECT_EQ(M::Get().MyCoins, 1299);
}

TEST_F(PlayMaLiAds, CountCarriesOverToTheNextVisit) {
  store_.SetInt(keys::kAdsCnt01, 3);
  Cs_PlayMaLi_UI& first = Open();
  LosingRound();
  LosingRound();
  EXPECT_EQ(store_.GetInt(keys::kAdsCnt01), 1);
  scene_.Destroy(&first.Object());
  Frames(1);
  Log::StartCapture();
  Log::ClearCaptured();
  Open();
  EXPECT_THAT(Log::CapturedTexts(), ::testing::Contains("Ads_cnt01:1"));
  Log::StopCapture();
  LosingRound();
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kAdsCnt02);
}

// With both networks ready the bonus adverts alternate, the primary first; the dialog's OK
// returns to play.
TEST_F(PlayMaLiAds, BonusAdvertsAlternateBetweenTheNetworks) {
  Cs_PlayMaLi_UI& ui = Open();
  LoadSecondary(true, true);
  AdNetInfo::Get().IsAdInterstitial = "Yes";
  GsData::Get().LanguageMode = 1;
  BonusRound();
  ASSERT_TRUE(RunUntil(MaLiFlow::kWaitAD));
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Show");
  EXPECT_TRUE(SecondaryShows().empty());
  Seconds(1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kWaitAD);
  AdNetInfo::Get().IsAdInterstitial =
      "Yes";  // what the primary controller does: taken, shown, closed
  AdNetInfo::Get().IsAdInterstitial_Close = "Closed";
  Frames(1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kAdsCnt);
  EXPECT_EQ(Dialog().Tx_Note->Text(), "Spin25 Complete!\n\n+ 300 ");
  EXPECT_EQ(Caption(Dialog().Btn_OK, Dialog().Tx_OK), "GO");
  EXPECT_EQ(Caption(Dialog().Btn_GO, Dialog().Tx_GO), "-");
  EXPECT_EQ(Caption(Dialog().Btn_NO, Dialog().Tx_NO), "-");
  EXPECT_EQ(Dialog().Go_Mode, "ShowAD");
  ASSERT_TRUE(Press("MyBTN_OK"));
  Frames(2);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kPlay);

  AdNetInfo::Get().IsAdInterstitial_Close =
      "";  // the primary controller clears it when it takes a show
  BonusRound();
  ASSERT_TRUE(RunUntil(MaLiFlow::kWaitAD));
  EXPECT_THAT(SecondaryShows(), ElementsAre(config_.secondary.interstitial_android));
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Yes");
  EXPECT_EQ(ui.Ads_mode, 0);
  networks_.secondary.EndShow(SecondaryShowCompletion::Completed);
  Frames(1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kAdsCnt);
}

TEST_F(PlayMaLiAds, ExitAdvertComesFromTheSecondaryNetworkUnlessABonusAdvertCameFirst) {
  const struct {
    std::int32_t ads_mode;  // 1 after one bonus advert
    bool secondary;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& c : cases) {
    Cs_PlayMaLi_UI& ui = Open();
    LoadSecondary(true, true);
    AdNetInfo::Get().IsAdInterstitial = "Yes";
    GsData::Get().IsNeedOutShowAD = true;
    ui.Ads_mode = c.ads_mode;
    const std::size_t shows = SecondaryShows().size();
    EXPECT_TRUE(ui.ShowAds());
    EXPECT_EQ(SecondaryShows().size() > shows, c.secondary);
    EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial == "Show", !c.secondary);
    scene_.Destroy(&ui.Object());
    Frames(1);
  }
}

TEST_F(PlayMaLiAds, EveryOtherExitShowsAnAdvertAfterTheWaitOverlay) {
  Log::StartCapture();
  Cs_PlayMaLi_UI& ui = Open();
  LoadSecondary(true, true);
  Leave();
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kGoLobby01);
  Frames(1);
  EXPECT_TRUE(Shown(ui.LoadWaitUI));
  EXPECT_FALSE(GsData::Get().IsNeedOutShowAD);
  ASSERT_TRUE(RunUntil(MaLiFlow::kExitGame, 2.1));
  EXPECT_FALSE(Shown(ui.LoadWaitUI));
  EXPECT_THAT(SecondaryShows(), ElementsAre(config_.secondary.interstitial_android));
  networks_.secondary.EndShow(SecondaryShowCompletion::Skipped);
  Frames(1);
  EXPECT_TRUE(OnLobby(scene_));  // left for a fresh lobby
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "");
  Log::StopCapture();

  Open();
  Leave();
  Frames(1);
  EXPECT_TRUE(OnLobby(scene_));  // the second exit goes at once
  EXPECT_TRUE(GsData::Get().IsNeedOutShowAD);
  EXPECT_EQ(SecondaryShows().size(), 1u);
}

// A show that fails reports no end; neither wait holds the player for ever.
TEST_F(PlayMaLiAds, AdvertWaitsEndAfterTheirLimitWhenNoEndIsReported) {
  Log::StartCapture();
  Open();
  LoadSecondary(false, true);
  BonusRound();
  ASSERT_TRUE(RunUntil(MaLiFlow::kWaitAD));
  Seconds(Cs_PlayMaLi_UI::kAdvertWaitLimit - 1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kWaitAD);
  Seconds(1.1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kAdsCnt);
  EXPECT_EQ(Dialog().Go_Mode, "ShowAD");
  ASSERT_TRUE(Press("MyBTN_OK"));
  Frames(2);
  Leave();
  ASSERT_TRUE(RunUntil(MaLiFlow::kExitGame, 3));
  Seconds(Cs_PlayMaLi_UI::kAdvertWaitLimit - 1);
  EXPECT_FALSE(OnLobby(scene_));
  Seconds(1.1);
  EXPECT_TRUE(OnLobby(scene_));
  EXPECT_THAT(Log::CapturedTexts(), ::testing::Contains(::testing::HasSubstr("no end reported")));
  Log::StopCapture();
}

TEST_F(PlayMaLiAds, LowCreditTipOffersAVideoOnlyWhenOneIsReady) {
  const struct {
    bool ready;
    int language;
    const char* note;
    const char* no;
    const char* go;
    const char* ok;
    const char* mode;
  } cases[] = {
      // Not ready first: a loaded unit stays ready.
      {false, 0, "分數不足！\n\n目前無廣告影片，請稍後再試。", "-", "-", "確認", "Nothing"},
      {false, 1, "Not enough credits!\n\nNo video is available now.\n\nPlease try again later.",
       "-", "-", "OK", "Nothing"},
      {true, 0, "分數不足！\n\n立即觀看影片+300", "No", "Yes", "-", "AdsPoint"},
      {true, 1, "Tips！Watch Ad\n\nGet Free Chips？", "No", "Yes", "-", "AdsPoint"},
  };
  for (const auto& c : cases) {
    Cs_PlayMaLi_UI& ui = Open();
    if (c.ready) LoadSecondary(true, false);
    GsData::Get().LanguageMode = c.language;
    M::Get().MyCoins = 5;
    Stake({{0, 10}});
    ASSERT_TRUE(Press("MyBTN_Start"));
    EXPECT_TRUE(Shown(ui.MsgTip));
    EXPECT_EQ(Dialog().Tx_Note->Text(), c.note);
    EXPECT_EQ(Caption(Dialog().Btn_NO, Dialog().Tx_NO), c.no);
    EXPECT_EQ(Caption(Dialog().Btn_GO, Dialog().Tx_GO), c.go);
    EXPECT_EQ(Caption(Dialog().Btn_OK, Dialog().Tx_OK), c.ok);
    EXPECT_EQ(Dialog().Go_Mode, c.mode);
    EXPECT_EQ(M::Get().MyCoins, 5);
    ASSERT_TRUE(Press(c.ready ? "MyBTN_GO" : "MyBTN_OK"));  // only closes
    EXPECT_FALSE(Shown(ui.MsgTip));
    EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kPlay);
    scene_.Destroy(&ui.Object());
    Frames(1);
  }
}

TEST_F(PlayMaLiAds, DoubleWinIsOfferedAfterATrainWhenAVideoIsReady) {
  Cs_PlayMaLi_UI& ui = Open();
  TrainWin();
  EXPECT_FALSE(Shown(&ui.BTN_BonusX2->Object()));  // nothing ready
  ASSERT_TRUE(Press("MyBTN_WinScore"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
  AdNetInfo::Get().IsVideoLoaded = "Yes";
  TrainWin();
  EXPECT_TRUE(Shown(&ui.BTN_BonusX2->Object()));
  ASSERT_TRUE(Press("MyBTN_WinScore"));
  EXPECT_FALSE(Shown(&ui.BTN_BonusX2->Object()));  // taking the win hides it
  ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
  // A plain win (no train, no send lights) never offers it.
  QueueLamp(1);
  ASSERT_TRUE(Press("MyBTN_Start"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
  EXPECT_FALSE(Shown(&ui.BTN_BonusX2->Object()));
}

// The offer ends with its win: a lost guess takes it away, and no run shows it.
TEST_F(PlayMaLiAds, DoubleWinOfferEndsWithALostGuessAndNeverShowsWhileTheLightRuns) {
  Cs_PlayMaLi_UI& ui = Open();
  AdNetInfo::Get().IsVideoLoaded = "Yes";
  TrainWin();
  ASSERT_TRUE(Shown(&ui.BTN_BonusX2->Object()));
  random_.Push({99, 3});  // a wrong big guess
  ASSERT_TRUE(Press("MyBTN_Big"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
  EXPECT_FALSE(Shown(&ui.BTN_BonusX2->Object()));

  // The next run: nothing on offer while its light runs.
  Stake({{0, 1}});
  QueueTrain(1);
  ASSERT_TRUE(Press("MyBTN_Start"));
  while (Cs_PlayMaLi_UI::Shared().Play_Pa == MaLiFlow::kRunLight) {
    ASSERT_FALSE(Shown(&ui.BTN_BonusX2->Object()));
    Frames(1);
  }
  ASSERT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kCompare);
  EXPECT_TRUE(Shown(&ui.BTN_BonusX2->Object()));  // offered again with the new train's win
}

TEST_F(PlayMaLiAds, WatchedVideoDoublesTheWinThatIsBeingPlayed) {
  Cs_PlayMaLi_UI& ui = Open();
  LoadSecondary(true, false);
  AdNetInfo::Get().IsVideoLoaded = "Yes";
  TrainWin();
  ASSERT_TRUE(Press("Fun_BTN_BonusX2"));  // Bonus_Mode 1: the primary network first
  EXPECT_FALSE(Shown(&ui.BTN_BonusX2->Object()));
  EXPECT_EQ(AdNetInfo::Get().IsVideoLoaded.Get(), "Show");
  EXPECT_EQ(Ads::Shared().Ads_mode.Get(), "Coins");
  EXPECT_EQ(ui.Bonus_Mode, 0);
  Frames(3);
  EXPECT_EQ(M::Get().round.TotalWinScore, 7);  // waiting for the reward
  AdNetInfo::Get().IsVideoShowed = "Show_Ok";
  Frames(1);
  EXPECT_EQ(M::Get().round.TotalWinScore, 14);
  EXPECT_EQ(Text(ui.Txt_MyWinScore), "14");
  EXPECT_EQ(AdNetInfo::Get().IsVideoShowed.Get(), "");
  EXPECT_EQ(Ads::Shared().Ads_mode.Get(), "");

  // The next offer goes to the secondary network; its reward arrives while the gamble blinks
  // and doubles the amount the gamble has just settled.
  AdNetInfo::Get().IsVideoLoaded = "Yes";
  ui.Ck_ShowBonusX2();
  ASSERT_TRUE(Press("Fun_BTN_BonusX2"));
  EXPECT_THAT(SecondaryShows(), ElementsAre(config_.secondary.rewarded_android));
  EXPECT_EQ(ui.Bonus_Mode, 1);
  random_.Push({0, 9});  // a right big guess: 28
  ASSERT_TRUE(Press("MyBTN_Big"));
  networks_.secondary.EndShow(SecondaryShowCompletion::Completed);
  Frames(1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kCompare1);
  EXPECT_EQ(M::Get().round.TotalWinScore, 56);
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "");
  ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
  ASSERT_TRUE(Press("MyBTN_WinScore"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
  EXPECT_EQ(M::Get().MyCoins, 1000 - 1 + 56);
}

TEST_F(PlayMaLiAds, RewardAfterTheWinWasTakenDoesNotReachTheBalance) {
  Cs_PlayMaLi_UI& ui = Open();
  AdNetInfo::Get().IsVideoLoaded = "Yes";
  TrainWin();
  ASSERT_TRUE(Press("Fun_BTN_BonusX2"));
  ASSERT_TRUE(Press("MyBTN_WinScore"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
  AdNetInfo::Get().IsVideoShowed = "Show_Ok";
  Frames(1);
  EXPECT_EQ(M::Get().round.TotalWinScore, 14);
  EXPECT_EQ(M::Get().MyCoins, 1000 - 1 + 7);
  EXPECT_EQ(ui.G_TotalWin, 7);
}

TEST_F(PlayMaLiAds, DoubleWinPressedAfterReadinessWentOnlyHidesTheButton) {
  Cs_PlayMaLi_UI& ui = Open();
  AdNetInfo::Get().IsVideoLoaded = "Yes";
  TrainWin();
  AdNetInfo::Get().IsVideoLoaded = "";
  ASSERT_TRUE(Press("Fun_BTN_BonusX2"));
  EXPECT_FALSE(Shown(&ui.BTN_BonusX2->Object()));
  EXPECT_EQ(Ads::Shared().Ads_mode.Get(), "");
  EXPECT_EQ(ui.Bonus_Mode, 1);
}

}  // namespace
}  // namespace pa
