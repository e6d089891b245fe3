/*
 * Plays rounds on a live Little Mary screen by pressing its buttons, stepping frames and checking
 * flow state, coins, labels, lamps and store. A test opens the screen, sets stakes, queues the
 * draws of one result and then presses start; the order matters because the queue hands its front
 * value to whichever draw comes next. Coins, stakes and the drawn win are read from MaLiData01 and
 * the flow state from Cs_PlayMaLi_UI::Shared(), while the labels show what the player has been
 * told so far. The gamble tests add a fixture that starts from a win of 10 and counts lamp
 * changes.
 */
#include <gmock/gmock.h>

#include "little_mary/cs_send_light.h"
#include "little_mary/play_ma_li_fixture.h"
#include "platform/audio_source.h"
#include "platform/image.h"
#include "shell/cs_msg_tip.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using M = MaLiData01;
using ::testing::ElementsAre;

TEST_F(PlayMaLiScreen, ScreenStartsAtRestWithTheStoredCountdowns) {
  // Store and balance are filled before Open, because the screen takes them over while it starts.
  store_.SetInt(keys::kTrainLightCnt, 7);
  store_.SetInt(keys::kAdsCnt01, 11);
  GsData::Get().MyCoins = 1234;
  Cs_PlayMaLi_UI& ui = Open();
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kPlay);
  EXPECT_EQ(ui.Ads_cnt01, 11);
  EXPECT_EQ(M::Get().MyCoins, 1234);
  EXPECT_EQ(Text(ui.Txt_MyCoins), "1234");
  EXPECT_EQ(Text(ui.Txt_MyWinScore), "0");
  EXPECT_FALSE(ui.Light_Big->Enabled());
  EXPECT_FALSE(ui.Light_Small->Enabled());
  EXPECT_FALSE(Shown(&ui.BTN_BonusX2->Object()));
  EXPECT_EQ(ui.MaLiOpen->OpenFlow_PB, MaLiRingFlow::kAttract);
}

TEST_F(PlayMaLiScreen, FirstVisitStoresItsCountdowns) {
  // Queued before Open, since the draw happens while the screen starts. The result is checked in
  // the store because Open afterwards overwrites the countdown in the round data with kFarAway.
  random_.Push({6});  // the train countdown of a first visit: 2 to 9
  Cs_PlayMaLi_UI& ui = Open();
  EXPECT_EQ(store_.GetInt(keys::kTrainLightCnt), 6);
  EXPECT_EQ(store_.GetInt(keys::kAdsCnt01), ui.Ads_NeedCnt);
}

TEST_F(PlayMaLiScreen, WholeBalanceCanBeStaked) {
  Cs_PlayMaLi_UI& ui = Open();
  M::Get().MyCoins = 100;
  // The stakes add up to exactly the balance, 99 + 1 = 100, the boundary at which a start is still
  // accepted. Lamp 8 then pays the stake of 1 on the second symbol twice, so the win is 2.
  Stake({{0, 99}, {1, 1}});
  QueueLamp(8);  // small 2 pays 2
  ASSERT_TRUE(Press("MyBTN_Start"));
  EXPECT_EQ(Text(ui.Txt_MyCoins), "0");
  EXPECT_EQ(store_.GetInt(keys::kCredit), 0);
  ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
  EXPECT_EQ(ui.MaLiOpen->OpenFlow_PB, MaLiRingFlow::kRunLightOk);
  EXPECT_EQ(M::Get().round.TotalWinScore, 2);
}

TEST_F(PlayMaLiScreen, ShortBalanceShowsTheTipTakesNothingAndStopsAutoPlay) {
  Cs_PlayMaLi_UI& ui = Open();
  // One coin short of the total stake of 100. The refused start must leave the coins, the flow and
  // the bet total alone, and must also switch auto-play back off, with the buttons swapped back to
  // match.
  M::Get().MyCoins = 99;
  Stake({{0, 99}, {1, 1}});
  ASSERT_TRUE(Press("MyBTN_AutoPlay"));
  Frames(1);
  EXPECT_EQ(M::Get().MyCoins, 99);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kPlay);
  EXPECT_FALSE(ui.IsAutoPlay);
  EXPECT_TRUE(Shown(&ui.MyBtn_Auto->Object()));
  EXPECT_FALSE(Shown(&ui.MyBtn_AutoIng->Object()));
  EXPECT_TRUE(Shown(ui.MsgTip));
  EXPECT_EQ(ui.G_TotalBet, 0);
}

// Lamp 0 with stakes of 1 on every symbol: 500, then five send lights from entry 0 of the
// offset table reach lamps 2, 7, 10, 1 and 22 (2 + 5 + 10 + 5 + 10 at the lowest multipliers).
TEST_F(PlayMaLiScreen, BigBarSendsFiveLightsThatPayOneAfterAnother) {
  Cs_PlayMaLi_UI& ui = Open();
  Stake({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
  QueueBigBar(0);
  ASSERT_TRUE(Press("MyBTN_Start"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kSendMode));
  EXPECT_THAT(scene_.Audio().StartedClips(), ::testing::Contains("Audio/BAR_Win01"));
  // The list starts with the 500 already on the label, so arrivals holds only the five later
  // changes and each gap compared below lies between two send lights. The clock limit ends the
  // loop if the flow never reaches kCompare.
  std::vector<std::string> shown_wins{Text(ui.Txt_MyWinScore)};
  std::vector<double> arrivals;
  while (Cs_PlayMaLi_UI::Shared().Play_Pa != MaLiFlow::kCompare && clock_.Elapsed() < 60) {
    Frames(1);
    if (Text(ui.Txt_MyWinScore) != shown_wins.back()) {
      shown_wins.push_back(Text(ui.Txt_MyWinScore));
      arrivals.push_back(clock_.Elapsed());
    }
  }
  EXPECT_THAT(shown_wins, ElementsAre("500", "502", "507", "517", "522", "532"));
  for (std::size_t i = 1; i < arrivals.size(); ++i) {
    EXPECT_GT(arrivals[i] - arrivals[i - 1], 1.0) << "a second between send lights, plus the run";
  }
  ASSERT_EQ(ui.Go_Light.size(), 5u);
  for (GameObject* light : ui.Go_Light) {
    EXPECT_EQ(light->GetComponent<Cs_SendLight>()->Run_Pa,
              MaLiSendLightFlow::kArrived);  // still blinking
  }
  ASSERT_TRUE(Press("MyBTN_WinScore"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
  EXPECT_EQ(scene_.FindById(ui.Go_Light[0]->Id()), ui.Go_Light[0]);  // kept until the next start
  // The id is copied before the next start, because that start clears Go_Light and destroys the
  // light. Looking up the id afterwards shows it is gone without following a dead pointer.
  const std::uint64_t first = ui.Go_Light[0]->Id();
  QueueLamp(2);
  ASSERT_TRUE(Press("MyBTN_Start"));
  Frames(1);
  EXPECT_TRUE(ui.Go_Light.empty());
  EXPECT_EQ(scene_.FindById(first), nullptr);
}

// Lamp 18 keeps the stakes on symbols 5 to 8 for a free run.
TEST_F(PlayMaLiScreen, OnceMoreClearsHalfTheStakesForAFreeRunAndTheNextStartRestoresThem) {
  Cs_PlayMaLi_UI& ui = Open();
  // The stakes total 7, which takes the balance from 1000 to 993. Lamp 18 clears the 3 at index 1,
  // outside the kept half, and leaves the 4 at index 5.
  Stake({{1, 3}, {5, 4}});
  QueueLamp(18);
  ASSERT_TRUE(Press("MyBTN_Start"));
  EXPECT_EQ(M::Get().MyCoins, 993);
  ASSERT_TRUE(RunUntil(MaLiFlow::kGoOnceMore));
  EXPECT_EQ(M::Get().round.R_OnceMore, 1);
  EXPECT_EQ(Text(ui.Txt_Bet[1]), "");
  EXPECT_EQ(Text(ui.Txt_Bet[5]), "4");
  EXPECT_THAT(MaLiData01::Get().round.MyBetCoin, ElementsAre(0, 0, 0, 0, 0, 4, 0, 0));
  const double cleared_at = clock_.Elapsed();
  // Queued during the pause before the free run and not together with the first result, so that no
  // draw made in between can use up these values.
  QueueLamp(17);  // small 6 pays 2 x 4
  ASSERT_TRUE(RunUntil(MaLiFlow::kRunLight));
  EXPECT_NEAR(clock_.Elapsed() - cleared_at, 1.0, 0.05);
  EXPECT_EQ(ui.MaLiOpen->Light_mode, 1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().TotalBet, 4);
  EXPECT_EQ(M::Get().round.R_OnceMore, 0);
  ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
  EXPECT_EQ(M::Get().MyCoins, 993);  // the free run took nothing
  EXPECT_EQ(M::Get().round.TotalWinScore, 8);
  ASSERT_TRUE(Press("MyBTN_WinScore"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
  EXPECT_EQ(M::Get().MyCoins, 1001);
  QueueLamp(2);
  ASSERT_TRUE(Press("MyBTN_Start"));
  // The cleared 3 is back before the stake is taken, so this start costs the full 7 again: 1001 -
  // 7 = 994.
  EXPECT_THAT(MaLiData01::Get().round.MyBetCoin, ElementsAre(0, 3, 0, 0, 0, 4, 0, 0));
  EXPECT_EQ(M::Get().MyCoins, 994);
}

TEST_F(PlayMaLiScreen, OnceMoreWithoutStakesOnTheKeptHalfEndsTheRound) {
  Cs_PlayMaLi_UI& ui = Open();
  // A known advert countdown makes it visible that this round is counted even though it ends
  // without a win or a free run.
  ui.Ads_cnt01 = 10;
  Stake({{6, 2}});
  QueueLamp(6);  // keeps 1 to 4, which hold nothing
  ASSERT_TRUE(Press("MyBTN_Start"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
  EXPECT_EQ(M::Get().round.R_OnceMore, 0);
  EXPECT_EQ(ui.Ads_cnt01, 9);  // the round counted
  EXPECT_THAT(MaLiData01::Get().round.MyBetCoin, ElementsAre(0, 0, 0, 0, 0, 0, 2, 0));
}

// A win counts in at 1 a frame for 50 frames, then 101, then 1101 while more than 1000 is left.
TEST_F(PlayMaLiScreen, WinCountsInAtItsPaceAndIsStored) {
  // For 5000, 50 frames of 1 and 49 of 101 bring 4999, and frame 100 adds the last coin. For
  // 20000, the first 100 frames bring 5100, thirteen of 1101 leave 587, five of 101 leave 82, and
  // 82 single steps end at frame 200.
  const struct {
    std::int32_t win;
    int frames;
    // Zero marks a win that is finished by frame 100; per_frame then has no entry at index 100 to
    // look at.
    std::int32_t moved_at_frame_101;
  } cases[] = {{5000, 100, 0}, {20000, 200, 1101}};
  for (const auto& c : cases) {
    Cs_PlayMaLi_UI& ui = Open();
    // Read anew for each case, because the balance the screen opens with need not be the same in
    // the second case.
    const std::int32_t start = M::Get().MyCoins;
    // Puts the flow straight at the choice with a win of the wanted size, so no stake, draw or
    // ring run affects the count-in.
    Cs_PlayMaLi_UI::Shared().Play_Pa = MaLiFlow::kCompare;
    M::Get().round.TotalWinScore = c.win;
    ASSERT_TRUE(Press("MyBTN_WinScore"));
    EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kAddWinScore);
    std::vector<std::int32_t> per_frame;
    std::int32_t before = M::Get().MyCoins;
    int frames = 0;
    while (Cs_PlayMaLi_UI::Shared().Play_Pa == MaLiFlow::kAddWinScore && frames < 1000) {
      Frames(1);
      ++frames;
      per_frame.push_back(M::Get().MyCoins - before);
      before = M::Get().MyCoins;
    }
    EXPECT_EQ(frames, c.frames) << c.win;
    EXPECT_EQ(per_frame[0], 1);
    EXPECT_EQ(per_frame[49], 1);
    EXPECT_EQ(per_frame[50], 101);
    if (c.moved_at_frame_101 != 0) {
      EXPECT_EQ(per_frame[100], c.moved_at_frame_101);
    }
    EXPECT_EQ(M::Get().MyCoins, start + c.win);
    EXPECT_EQ(store_.GetInt(keys::kCredit), start + c.win);
    EXPECT_EQ(ui.G_TotalWin, c.win);
    EXPECT_EQ(Text(ui.Txt_MyWinScore), "0");
    // The next case opens its own screen, whose G_TotalWin must hold that case's win alone.
    scene_.Destroy(&ui.Object());
    Frames(1);
  }
}

TEST_F(PlayMaLiScreen, AutoPlayTakesTheWinAndPausesBetweenRounds) {
  Cs_PlayMaLi_UI& ui = Open();
  Stake({{0, 1}});
  QueueLamp(2);  // small 1 pays 2
  ASSERT_TRUE(Press("MyBTN_AutoPlay"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
  const double compare_at = clock_.Elapsed();
  ASSERT_TRUE(RunUntil(MaLiFlow::kAddWinScore));
  EXPECT_NEAR(clock_.Elapsed() - compare_at, 1.5, 0.05);
  ASSERT_TRUE(RunUntil(MaLiFlow::kAutoPlayDelay));
  const double paused_at = clock_.Elapsed();
  // The second result is queued during the pause, before the next automatic start draws it. Both
  // rounds cost 1 and only the first win has been taken at the check below, so the balance is back
  // at 1000.
  QueueLamp(2);
  ASSERT_TRUE(RunUntil(MaLiFlow::kRunLight));
  EXPECT_NEAR(clock_.Elapsed() - paused_at, 1.0, 0.05);
  EXPECT_EQ(M::Get().MyCoins, 1000 - 1 + 2 - 1);
  EXPECT_EQ(ui.G_TotalBet, 2);
}

// The gamble: press big at a steered outcome and watch the lamps.
class PlayMaLiCompare : public PlayMaLiScreen {
 protected:
  // Counts the lamp toggles until the outcome is shown.
  int BlinkUntilShown() {
    // Samples the lamp flag once a frame and counts each change from the frame before. An odd
    // total means the lamp lit at the end is not the one lit at the choice.
    int toggles = 0;
    bool big = M::Get().round.Light_Compare_sw;
    while (Cs_PlayMaLi_UI::Shared().Play_Pa != MaLiFlow::kCompareOk && toggles < 100) {
      Frames(1);
      if (M::Get().round.Light_Compare_sw != big) {
        ++toggles;
        big = M::Get().round.Light_Compare_sw;
      }
    }
    return toggles;
  }

  // Hides the fixture's WinTen. This one stops on the frame that reaches kCompare, without a
  // further frame, and checks the amount that the gamble tests go on to double or lose.
  void WinTen() {
    Stake({{0, 2}});
    QueueLamp(1);  // big 1 pays 2 x 5
    ASSERT_TRUE(Press("MyBTN_Start"));
    ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
    ASSERT_EQ(M::Get().round.TotalWinScore, 10);
  }
};

TEST_F(PlayMaLiCompare, RightGuessDoublesAfterTheBlinksAndOffersTheNextGuess) {
  Cs_PlayMaLi_UI& ui = Open();
  WinTen();
  random_.Push({0, 8});  // right, number 8
  ASSERT_TRUE(Press("MyBTN_Big"));
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kCompare1);
  EXPECT_FALSE(ui.MaLiOpen->Sound_Music->IsPlaying());
  // Calls the handler directly instead of through Press, so the handler itself has to turn the
  // guess down in kCompare1. The win is already doubled to 20 here, while its label follows only
  // at kCompareOk1; a second guess that counted would change the 20.
  ui.MyBTN_Big();  // a second press while it blinks changes nothing
  EXPECT_EQ(M::Get().round.TotalWinScore, 20);
  EXPECT_EQ(BlinkUntilShown(), 12 + 5);  // small lamp lit at the choice, big number
  EXPECT_TRUE(ui.Light_Big->Enabled());
  EXPECT_FALSE(ui.Light_Small->Enabled());
  EXPECT_EQ(Text(ui.Text_BigSmall), "8");
  Frames(1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kCompareOk1);
  EXPECT_EQ(Text(ui.Txt_MyWinScore), "20");
  EXPECT_EQ(M::Get().round.Compare_Lv, 1);
  EXPECT_THAT(scene_.Audio().StartedClips(), ::testing::Contains("Audio/HaveWin1"));
  const double won_at = clock_.Elapsed();
  ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
  EXPECT_NEAR(clock_.Elapsed() - won_at, 1.5, 0.05);
}

TEST_F(PlayMaLiCompare, LostGuessEndsTheRoundAndLeavesTheLosingLampLit) {
  Cs_PlayMaLi_UI& ui = Open();
  ui.Ads_cnt01 = 10;
  WinTen();
  // The flicker decides which lamp is lit when the player presses, so the test fixes it. Starting
  // from big, the 17 changes end on small, which matches the drawn number 3.
  M::Get().round.Light_Compare_sw = true;  // big lit at the choice
  random_.Push({99, 3});                   // wrong, number 3
  ASSERT_TRUE(Press("MyBTN_Big"));
  EXPECT_EQ(BlinkUntilShown(), 12 + 5);
  EXPECT_FALSE(ui.Light_Big->Enabled());
  EXPECT_TRUE(ui.Light_Small->Enabled());
  Frames(1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kPlay);
  EXPECT_EQ(M::Get().round.TotalWinScore, 0);
  EXPECT_EQ(Text(ui.Txt_MyWinScore), "0");
  EXPECT_EQ(ui.Ads_cnt01, 9);
  EXPECT_EQ(M::Get().MyCoins, 998);
  EXPECT_THAT(scene_.Audio().StartedClips(), ::testing::Contains("Audio/Lose1"));
  // The lamp stays lit into the next round; a new result starts the streak again.
  QueueLamp(2);
  ASSERT_TRUE(Press("MyBTN_Start"));
  EXPECT_TRUE(ui.Light_Small->Enabled());
  EXPECT_EQ(M::Get().round.Compare_Lv, 0);
}

TEST_F(PlayMaLiCompare, StreakStopsAtTheLastLevel) {
  Cs_PlayMaLi_UI& ui = Open();
  WinTen();
  // Sets the streak to its top level directly instead of winning ten guesses. A further right
  // guess still doubles 10 to 20, but the level stays at 10.
  M::Get().round.Compare_Lv = 10;
  random_.Push({0, 0});
  ASSERT_TRUE(Press("MyBTN_Small"));
  ASSERT_TRUE(RunUntil(MaLiFlow::kCompareOk1));
  EXPECT_EQ(M::Get().round.Compare_Lv, 10);
  EXPECT_EQ(Text(ui.Txt_MyWinScore), "20");
}

// Taking the win is the only way on from the gamble; the quit button works in any state.
TEST_F(PlayMaLiScreen, QuitAsksFirstAndConfirmingAbandonsTheRound) {
  Cs_PlayMaLi_UI& ui = Open();
  GsData::Get().LanguageMode = 1;
  Stake({{0, 5}});
  QueueLamp(1);
  ASSERT_TRUE(Press("MyBTN_Start"));
  // Lets the ring run a little, so that quitting happens in the middle of a round. Answering no
  // must leave that run going, while confirming ends it without returning the stake of 5.
  Frames(10);
  ASSERT_TRUE(Press("MyBTN_QuitGame"));
  EXPECT_EQ(ui.Cs_MsgTip->Tx_Note->Text(), "Back To Menu?");
  EXPECT_EQ(ui.Cs_MsgTip->Go_Mode, "GoLobby");
  EXPECT_EQ(Pressable("MyBTN_Start"), nullptr);  // the dialog covers the screen
  ASSERT_TRUE(Press("MyBTN_NO"));
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kRunLight);
  ASSERT_TRUE(Press("MyBTN_QuitGame"));
  ASSERT_TRUE(Press("MyBTN_GO"));
  Frames(1);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kWaitShowAds);
  EXPECT_TRUE(Shown(ui.GameOverUI));
  EXPECT_EQ(store_.GetInt(keys::kCredit), 995);  // the abandoned stake is gone
}

}  // namespace
}  // namespace pa
