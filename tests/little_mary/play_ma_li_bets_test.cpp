/*
 * Plays the betting side of the Little Mary screen through its buttons and checks the stakes, the
 * total, the captions and the credit that result. The stakes live in the round held by MaLiData01,
 * while the total and the flow state belong to the shared screen object, so a test can set up a
 * board directly and then press a button. Stakes have to be placed before a start or auto-play
 * press has any effect, and a lamp is queued before the start so that the run stops where the test
 * needs it.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "little_mary/cs_auto_bet_fun.h"
#include "little_mary/play_ma_li_fixture.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using M = MaLiData01;
using ::testing::Each;
using ::testing::ElementsAre;

TEST_F(PlayMaLiScreen, BetButtonAddsOneUpToNinetyNineThenClears) {
  Cs_PlayMaLi_UI& ui = Open();
  Stake({{3, 98}});
  // The list at the end is compared exactly, so clips started before this point are taken out
  // first. What remains is one clip for each of the four presses, the clearing press included.
  scene_.Audio().TakeStartedClips();
  ASSERT_TRUE(Press("MyBTN_Bet_3"));
  EXPECT_EQ(MaLiData01::Get().round.MyBetCoin[3], 99);
  EXPECT_EQ(Text(ui.Txt_Bet[3]), "99");
  ASSERT_TRUE(Press("MyBTN_Bet_3"));
  EXPECT_EQ(MaLiData01::Get().round.MyBetCoin[3], 0);
  EXPECT_EQ(Text(ui.Txt_Bet[3]), "0");
  ASSERT_TRUE(Press("MyBTN_Bet_0"));
  ASSERT_TRUE(Press("MyBTN_Bet_7"));
  EXPECT_THAT(scene_.Audio().StartedClips(),
              ElementsAre("Audio/Put04", "Audio/Put04", "Audio/Put01", "Audio/Put08"));
  // Symbol 3 went from 98 to 99 and back to 0, so only the single steps on symbols 0 and 7 count.
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().TotalBet, 2);
  EXPECT_EQ(Text(ui.Txt_TotalBet), "2");
  EXPECT_EQ(MaLiData01::Get().round.MyBetCoin_Bk,
            MaLiData01::Get().round.MyBetCoin);  // the bet memory follows every change
}

TEST_F(PlayMaLiScreen, BetButtonsChangeNothingOutsideAFreeBoard) {
  Cs_PlayMaLi_UI& ui = Open();
  const struct {
    const char* what;
    MaLiFlow flow;
    std::int32_t once_more;
    bool auto_play;
  } cases[] = {
      {"during a run", MaLiFlow::kRunLight, 0, false},
      {"during the gamble", MaLiFlow::kCompare, 0, false},
      {"with a once-more pending", MaLiFlow::kPlay, 1, false},
      {"with auto-play on", MaLiFlow::kPlay, 0, true},
  };
  // Every row sets all three conditions, so nothing carries over from the row before, and exactly
  // one of them blocks the bet. The handler is called directly, which tests its own check and not
  // whether the button can be reached.
  for (const auto& c : cases) {
    Cs_PlayMaLi_UI::Shared().Play_Pa = c.flow;
    M::Get().round.R_OnceMore = c.once_more;
    ui.IsAutoPlay = c.auto_play;
    ui.MyBTN_Bet_2();
    EXPECT_EQ(MaLiData01::Get().round.MyBetCoin[2], 0) << c.what;
  }
}

TEST_F(PlayMaLiScreen, BetAllFillsEveryStakeAndClearsOnlyATotalOfNinetyNine) {
  Cs_PlayMaLi_UI& ui = Open();
  const struct {
    std::array<std::int32_t, 8> before;
    std::int32_t after;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, 99},
      {{99, 99, 99, 99, 99, 99, 99, 99}, 99},  // a full board stays full
      {{99, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{50, 49, 0, 0, 0, 0, 0, 0}, 0},
      {{50, 50, 0, 0, 0, 0, 0, 0}, 99},
  };
  for (const auto& c : cases) {
    // The board is written without the bet buttons, so the press has to judge the stakes as they
    // stand now. 50 + 49 is exactly 99 and clears, while 50 + 50 is 100 and fills all eight to 99,
    // a total of 792.
    MaLiData01::Get().round.MyBetCoin = c.before;
    ASSERT_TRUE(Press("MyBTN_BetAll"));
    EXPECT_THAT(MaLiData01::Get().round.MyBetCoin, Each(c.after));
    EXPECT_EQ(Cs_PlayMaLi_UI::Shared().TotalBet, 8 * c.after);
    EXPECT_EQ(Text(ui.Txt_Bet[5]), std::to_string(c.after));
    EXPECT_EQ(MaLiData01::Get().round.MyBetCoin_Bk, MaLiData01::Get().round.MyBetCoin);
  }
}

// BET ALL names what a press will do before it is pressed: the stake it puts on the board,
// or, on a board of exactly 99, that it clears it.
TEST_F(PlayMaLiScreen, BetAllCaptionNamesTheStakeAPressPutsOnTheBoard) {
  GsData::Get().LanguageMode = 1;
  Cs_PlayMaLi_UI& ui = Open();
  const Label& caption = *ui.MyBtn_BetAll->FirstLabel();
  EXPECT_EQ(caption.Text(), "BET ALL\n792");
  ASSERT_TRUE(Press("MyBTN_BetAll"));
  EXPECT_EQ(caption.Text(), "BET ALL\n792");  // pressed again it stays full
  // The caption is next read only after real presses. 99 of them on one symbol reach a total of 99
  // without the hundredth press that would clear that stake, and one step on another symbol makes
  // 100, which turns the caption back.
  MaLiData01::Get().round.MyBetCoin.fill(0);
  for (int press = 0; press < 99; ++press) ASSERT_TRUE(Press("MyBTN_Bet_2"));
  EXPECT_EQ(caption.Text(), "CLEAR ALL");
  ASSERT_TRUE(Press("MyBTN_Bet_3"));
  EXPECT_EQ(caption.Text(), "BET ALL\n792");
}

// Unlike the single bet buttons, BET ALL still changes the stakes while the light runs. The run
// must nevertheless reach its stop and go on to the gamble with its win.
TEST_F(PlayMaLiScreen, BetAllDuringARunLeavesTheRingToStop) {
  Open();
  Stake({{0, 1}});
  QueueLamp(1);
  ASSERT_TRUE(Press("MyBTN_Start"));
  Frames(5);
  ASSERT_TRUE(Press("MyBTN_BetAll"));
  EXPECT_THAT(MaLiData01::Get().round.MyBetCoin, Each(99));
  EXPECT_TRUE(RunUntil(MaLiFlow::kCompare));
}

TEST_F(PlayMaLiScreen, StartAndAutoPlayDoNothingWithoutStakes) {
  Cs_PlayMaLi_UI& ui = Open();
  ASSERT_TRUE(Press("MyBTN_Start"));
  ASSERT_TRUE(Press("MyBTN_AutoPlay"));
  Frames(2);
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kPlay);
  EXPECT_FALSE(ui.IsAutoPlay);
  EXPECT_EQ(M::Get().MyCoins, 1000);
}

TEST_F(PlayMaLiScreen, AutoPlayButtonsOfferTheOtherMode) {
  Cs_PlayMaLi_UI& ui = Open();
  // Auto-play refuses to start on an empty board, so one stake is needed before the toggle can be
  // seen.
  Stake({{0, 1}});
  EXPECT_TRUE(Shown(&ui.MyBtn_Auto->Object()));
  EXPECT_FALSE(Shown(&ui.MyBtn_AutoIng->Object()));
  ASSERT_TRUE(Press("MyBTN_AutoPlay"));
  EXPECT_TRUE(ui.IsAutoPlay);
  EXPECT_FALSE(Shown(&ui.MyBtn_Auto->Object()));
  EXPECT_TRUE(Shown(&ui.MyBtn_AutoIng->Object()));
  ASSERT_TRUE(Press("MyBTN_AutoPlay"));
  EXPECT_FALSE(ui.IsAutoPlay);
  EXPECT_TRUE(Shown(&ui.MyBtn_Auto->Object()));
}

// Holding a bet button repeats its step: 6 repeats 0.2 s apart, 5 at 0.1 s, then every 0.05 s,
// each on the first frame past its interval, so at most 16 in 2 s and fewer at low frame
// rates; the release over the button adds the tap's own step.
TEST_F(PlayMaLiScreen, HoldingABetButtonRepeatsFasterAndFaster) {
  // Six repeats at 0.2 s and five at 0.1 s take 1.7 s. The 0.3 s left would fit six more at 0.05 s
  // only if none came late, so at 1000 fps five fit and the count is 16. At 60 fps the longer
  // frames cost three more.
  const struct {
    int fps;
    std::size_t most;
  } cases[] = {{60, 13}, {1000, 16}};
  for (const auto& c : cases) {
    Cs_PlayMaLi_UI& ui = Open();
    Button* bet = Pressable("MyBTN_Bet_1");
    ASSERT_NE(bet, nullptr);
    const double frame = 1.0 / c.fps;
    pointer_.Down(bet->Object().WorldPosition());
    // The press time is entry 0, so the first difference is the wait before the first repeat, and
    // the number of repeats is one less than the size.
    std::vector<double> repeats{clock_.Elapsed()};  // from the moment it went down
    for (int i = 0; i < 2 * c.fps; ++i) {
      const std::int32_t before = MaLiData01::Get().round.MyBetCoin[1];
      clock_.Advance(frame);
      scene_.RunFrame();
      if (MaLiData01::Get().round.MyBetCoin[1] != before) repeats.push_back(clock_.Elapsed());
    }
    const std::size_t count = repeats.size() - 1;
    EXPECT_EQ(count, c.most) << c.fps << " fps";
    EXPECT_EQ(MaLiData01::Get().round.MyBetCoin[1], static_cast<std::int32_t>(count));
    for (std::size_t n = 1; n <= count; ++n) {
      // Repeats are counted from 1: 1 to 6 wait 0.2 s, 7 to 11 wait 0.1 s, and from 12 on 0.05 s.
      const double interval = n <= 6 ? 0.2 : n <= 11 ? 0.1 : 0.05;
      EXPECT_GT(repeats[n] - repeats[n - 1], interval - 1e-6) << "repeat " << n << " at " << c.fps;
      // A repeat may come up to one frame late, and the small margin absorbs rounding in the
      // summed clock.
      EXPECT_LT(repeats[n] - repeats[n - 1], interval + frame + 1e-6) << "repeat " << n;
    }
    pointer_.Up(bet->Object().WorldPosition());
    // These extra frames would show any repeat that went on after the release.
    Frames(30);
    EXPECT_EQ(MaLiData01::Get().round.MyBetCoin[1], static_cast<std::int32_t>(count) + 1)
        << "the tap's own step";
    scene_.Destroy(&ui.Object());
    Frames(1);
  }
}

TEST_F(PlayMaLiScreen, RoundKeepsTheStakesAndTheNextStartTakesThemAgain) {
  Cs_PlayMaLi_UI& ui = Open();
  Stake({{1, 2}, {4, 3}});
  for (int round = 1; round <= 2; ++round) {
    QueueLamp(2);  // small 1: no win on these stakes
    ASSERT_TRUE(Press("MyBTN_Start"));
    // The stake of 2 + 3 is taken at the press, before the light stops, and the stored credit
    // follows at once: 995 after the first start, 990 after the second.
    EXPECT_EQ(M::Get().MyCoins, 1000 - 5 * round);
    EXPECT_EQ(store_.GetInt(keys::kCredit), 1000 - 5 * round);
    ASSERT_TRUE(RunUntil(MaLiFlow::kPlay));
    EXPECT_THAT(MaLiData01::Get().round.MyBetCoin, ElementsAre(0, 2, 0, 0, 3, 0, 0, 0));
  }
  EXPECT_EQ(ui.G_TotalBet, 10);
}

TEST_F(PlayMaLiScreen, SoundSwitchPausesAllAudioAndTheLeftScreenLeavesItOn) {
  Cs_PlayMaLi_UI& ui = Open();
  ASSERT_TRUE(Press("MyBTN_SetSound"));
  EXPECT_TRUE(M::Get().IsSoundOff);
  EXPECT_TRUE(scene_.Audio().Paused());
  EXPECT_EQ(ui.MyBtn_SetSound->OwnImage()->GetSprite(), ui.Spt_Sound[1]);
  ASSERT_TRUE(Press("MyBTN_SetSound"));
  EXPECT_FALSE(scene_.Audio().Paused());
  EXPECT_EQ(ui.MyBtn_SetSound->OwnImage()->GetSprite(), ui.Spt_Sound[0]);
  // Sound is switched off once more so that the screen is destroyed while paused. The pause is
  // held by the scene's audio and outlasts the screen that set it.
  ASSERT_TRUE(Press("MyBTN_SetSound"));
  scene_.Destroy(&ui.Object());
  Frames(1);
  EXPECT_TRUE(scene_.Audio().Paused());
}

}  // namespace
}  // namespace pa
