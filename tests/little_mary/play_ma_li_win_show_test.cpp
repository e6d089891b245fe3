// What a Little Mary win looks like: the banner reading what the WIN box reads, the big-win
// look, the line naming the choice (and START pointing at it), and a lost gamble stated.
#include <gmock/gmock.h>

#include <vector>

#include "little_mary/cs_ma_li_win_banner.h"
#include "little_mary/cs_ma_li_win_choice.h"
#include "little_mary/play_ma_li_fixture.h"
#include "platform/game_object.h"
#include "shell/gs_data.h"

namespace pa {
namespace {

using M = MaLiData01;

class PlayMaLiWinShow : public PlayMaLiScreen {
 protected:
  Cs_PlayMaLi_UI& OpenShow() {
    GsData::Get().LanguageMode = 1;
    Cs_PlayMaLi_UI& ui = Open();
    banner_ = ui.Object().GetComponentInChildren<Cs_MaLiWinBanner>();
    choice_ = ui.Object().GetComponentInChildren<Cs_MaLiWinChoice>();
    return ui;
  }
  bool BannerShown() const { return Shown(banner_->WinBanner); }
  bool LostShown() const { return Shown(banner_->LostBanner); }
  bool ChoiceShown() const { return Shown(&choice_->Txt_WinChoice->Object()); }
  // Runs frames until the flow is in state; on every frame the banner, when shown, names
  // the figure the WIN box names. Returns the figures the banner showed, each once.
  std::vector<std::int64_t> BannerAgreesUntil(MaLiFlow state, int most_frames = 2000) {
    std::vector<std::int64_t> shown;
    for (int frame = 0; frame < most_frames && Cs_PlayMaLi_UI::Shared().Play_Pa != state; ++frame) {
      Frames(1);
      if (!BannerShown()) continue;
      EXPECT_EQ(std::to_string(banner_->ShownWin()), Text(ui_->Txt_MyWinScore))
          << StateName(Cs_PlayMaLi_UI::Shared().Play_Pa);
      if (shown.empty() || shown.back() != banner_->ShownWin())
        shown.push_back(banner_->ShownWin());
    }
    return shown;
  }

  Cs_MaLiWinBanner* banner_ = nullptr;
  Cs_MaLiWinChoice* choice_ = nullptr;
};

TEST_F(PlayMaLiWinShow, BannerReadsTheWinBoxFromTheStopToTheLastCreditCountedIn) {
  Cs_PlayMaLi_UI& ui = OpenShow();
  Stake({{3, 20}});
  QueueLamp(10, {}, 2);  // big 4 at x20: 400
  ASSERT_TRUE(Press("MyBTN_Start"));
  // The whole win from the frame the lamps stop, as the WIN box shows it: no count-up.
  EXPECT_EQ(BannerAgreesUntil(MaLiFlow::kCompare), std::vector<std::int64_t>{400});
  EXPECT_EQ(BannerAgreesUntil(MaLiFlow::kNone, 30), std::vector<std::int64_t>{400});
  EXPECT_EQ(banner_->Txt_WinBanner->Text(), "WIN 400");
  EXPECT_FALSE(banner_->IsBigWin());
  EXPECT_EQ(Text(ui.Txt_MyWinScore), "400");

  ASSERT_TRUE(Press("MyBTN_WinScore"));
  const std::vector<std::int64_t> counted = BannerAgreesUntil(MaLiFlow::kPlay);
  ASSERT_FALSE(counted.empty());
  EXPECT_TRUE(std::is_sorted(counted.rbegin(), counted.rend()));  // down as it is counted in
  Frames(1);
  EXPECT_FALSE(BannerShown());
  EXPECT_EQ(M::Get().MyCoins, 1000 - 20 + 400);
}

// Each send light adds its pay to the WIN box as it arrives; the banner goes with the box.
TEST_F(PlayMaLiWinShow, BannerGrowsWithEachSendLightAsTheWinBoxDoes) {
  OpenShow();
  Stake({{7, 10}, {0, 1}, {1, 1}});
  QueueBigBar(0);  // the bar's 5000, then send lights to lamps 2, 7, 10, 1 and 22
  ASSERT_TRUE(Press("MyBTN_Start"));
  const std::vector<std::int64_t> shown = BannerAgreesUntil(MaLiFlow::kCompare);
  EXPECT_GT(shown.size(), 1u);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(shown.back(), M::Get().round.TotalWinScore);
}

// The big bar pays 500 a credit on the bar; stakes elsewhere that no send light reaches
// only raise the total stake, putting the win at or just under fifty times it.
TEST_F(PlayMaLiWinShow, BigWinIsFiftyTimesTheStakeOrMore) {
  struct Case {
    int melon_stake;
    int star_stake;
    bool big;
  };
  for (const Case& c : {Case{90, 0, true}, Case{90, 1, false}}) {
    SCOPED_TRACE(c.star_stake);
    OpenShow();
    Stake({{7, 10}, {4, c.melon_stake}, {5, c.star_stake}});
    QueueBigBar(0);  // send lights to lamps 2, 7, 10, 1 and 22: nothing staked there
    ASSERT_TRUE(Press("MyBTN_Start"));
    ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
    Seconds(1);
    EXPECT_EQ(M::Get().round.TotalWinScore, 5000);
    EXPECT_EQ(banner_->IsBigWin(), c.big);
    EXPECT_EQ(banner_->Txt_WinBanner->Text(), c.big ? "BIG WIN! 5000" : "WIN 5000");
    EXPECT_EQ(banner_->WinBanner->Size() == banner_->BigWinSize, c.big);
    scene_.Destroy(&ui_->Object());
    Frames(1);
  }
}

TEST_F(PlayMaLiWinShow, ChoiceLineWaitsWithTheWinAndStartPointsAtIt) {
  Cs_PlayMaLi_UI& ui = OpenShow();
  EXPECT_FALSE(ChoiceShown());
  WinTen();
  ASSERT_TRUE(ChoiceShown());
  EXPECT_EQ(choice_->Txt_WinChoice->Text(), "Take the win, or gamble on BIG / SMALL");
  const int calm_font = choice_->Txt_WinChoice->FontSize();
  EXPECT_FALSE(choice_->Pointing());

  ASSERT_TRUE(Press("MyBTN_Start"));
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa,
            MaLiFlow::kCompare);  // START still starts nothing here
  EXPECT_EQ(M::Get().round.TotalWinScore, 10);
  EXPECT_EQ(M::Get().MyCoins, 998);
  EXPECT_TRUE(choice_->Pointing());
  std::vector<float> alphas;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    const float alpha = choice_->Txt_WinChoice->GetColor().a;
    if (alphas.empty() || alphas.back() != alpha) alphas.push_back(alpha);
  }
  EXPECT_GE(alphas.size(), 3u);  // it blinks
  EXPECT_GT(choice_->Txt_WinChoice->FontSize(), calm_font);
  Seconds(Cs_MaLiWinChoice::kPointSeconds);
  EXPECT_FALSE(choice_->Pointing());
  EXPECT_EQ(choice_->Txt_WinChoice->FontSize(), calm_font);

  ui.MyBTN_Big();
  Frames(1);
  EXPECT_FALSE(ChoiceShown());  // gone while the guess runs
}

TEST_F(PlayMaLiWinShow, LostGambleIsStatedUntilTheNextRun) {
  OpenShow();
  WinTen();
  random_.Push({99, 3});  // wrong
  ASSERT_TRUE(Press("MyBTN_Big"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
  Frames(1);
  EXPECT_TRUE(LostShown());
  EXPECT_FALSE(BannerShown());
  EXPECT_FALSE(ChoiceShown());
  QueueLamp(2);
  ASSERT_TRUE(Press("MyBTN_Start"));
  Frames(1);
  EXPECT_FALSE(LostShown());
}

TEST_F(PlayMaLiWinShow, WonGambleCountsTheBannerOnWithoutLost) {
  OpenShow();
  WinTen();
  random_.Push({0, 8});  // right
  ASSERT_TRUE(Press("MyBTN_Big"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kCompareOk1));
  Seconds(1);
  EXPECT_FALSE(LostShown());
  EXPECT_EQ(banner_->ShownWin(), 20);
}

// The guess is settled at the choice; banner and WIN box both keep the stake until the lamps
// have shown the outcome.
TEST_F(PlayMaLiWinShow, AGuessKeepsTheStakeOnBannerAndWinBoxUntilTheLampsSettle) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    OpenShow();
    Stake({{3, 20}});
    QueueLamp(10, {}, 2);  // big 4 at x20: 400
    ASSERT_TRUE(Press("MyBTN_Start"));
    ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
    Frames(1);
    random_.Push({right ? 0 : 99, right ? 8 : 3});
    ASSERT_TRUE(Press("MyBTN_Big"));
    EXPECT_EQ(BannerAgreesUntil(MaLiFlow::kCompareOk), std::vector<std::int64_t>{400});
    BannerAgreesUntil(right ? MaLiFlow::kCompare : MaLiFlow::kPlay);
    EXPECT_EQ(BannerShown(), right);
    EXPECT_EQ(LostShown(), !right);
    scene_.Destroy(&ui_->Object());
    Frames(1);
  }
}

}  // namespace
}  // namespace pa
