// Counting a poker win into the credits: the chunks moved per frame, the pause before the
// count, and what is stored and shown when it ends.
#include <gmock/gmock.h>

#include "platform/audio_source.h"
#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

class Play5PKCountUp : public Play5PKScreen {
 protected:
  // A win waiting to be taken, as the round end leaves it.
  void WinWaiting(std::int64_t win) {
    ui_->Round.WinScore = win;
    ui_->Round.NeedAddScore = win;
    Play5PK::Shared().Play_PA = Pk5Flow::kWaitShowWin;
    ui_->Now_Timer.Restart();
    ui_->Btn_SCORE->Object().SetActive(true);
    ui_->Btn_SCORE->SetUsable(true);
  }
};

TEST_F(Play5PKCountUp, EachFrameMovesEveryChunkWhoseThresholdWhatIsLeftExceeds) {
  Open();
  struct Case {
    std::int64_t win;
    std::int64_t first_frame;
    int frames;
  };
  const Case cases[] = {
      {11, 11, 1},
      {5, 1, 5},
      {10, 1, 10},
      {100, 10 + 1, 10},  // 100 is not above 100: 10 + 1 per frame, then 1s
      {1'234'567, 122'231, 0},
      {2'000'000, 122'231, 0},
  };
  for (const Case& c : cases) {
    GsData::Get().MyCoins = 0;
    ui_->Round.WinScore = c.win;
    ui_->Round.NeedAddScore = c.win;
    int frames = 1;
    bool done = ui_->AddScore();
    EXPECT_EQ(GsData::Get().MyCoins, c.first_frame) << c.win;
    while (!done && frames < 100000) {
      done = ui_->AddScore();
      ++frames;
    }
    EXPECT_EQ(GsData::Get().MyCoins, c.win) << c.win;
    EXPECT_EQ(ui_->Round.NeedAddScore, 0) << c.win;
    if (c.frames > 0) {
      EXPECT_EQ(frames, c.frames) << c.win;
    }
  }
}

TEST_F(Play5PKCountUp, CountingStartsAfterAPauseAndStoresTheCreditsAtTheEnd) {
  GsData::Get().MyCoins = 500;
  Open();
  WinWaiting(45);
  ui_->FlyCoin = scene_.Instantiate(poker_path::kCoinFly, &ui_->Object());
  const std::uint64_t coins = ui_->FlyCoin->Id();
  scene_.Audio().TakeStartedClips();
  ASSERT_TRUE(Press("Fun_Btn_SCORE"));
  EXPECT_FALSE(Usable(ui_->Btn_SCORE));
  EXPECT_FALSE(Usable(ui_->Btn_Compare));
  const double pressed = clock_.Elapsed();
  while (GsData::Get().MyCoins == 500 && clock_.Elapsed() < pressed + 2) Frames(1);
  EXPECT_GT(clock_.Elapsed() - pressed, 1.2);  // the pause runs from the round end
  EXPECT_LE(clock_.Elapsed() - pressed, 1.2 + kFrame + 1e-6);
  EXPECT_EQ(GsData::Get().MyCoins, 500 + 10 + 1);
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "Win 34");
  EXPECT_EQ(ui_->Txt_Credit->Text(), "511");
  EXPECT_EQ(StoredCredits(), -1);  // stored only when the count ends
  EXPECT_THAT(scene_.Audio().TakeStartedClips(), ::testing::ElementsAre("5PK/Sound/AddCoin"));

  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext));
  EXPECT_EQ(GsData::Get().MyCoins, 545);
  EXPECT_EQ(StoredCredits(), 545);
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "");
  EXPECT_EQ(ui_->FlyCoin, nullptr);
  EXPECT_EQ(scene_.FindById(coins), nullptr);
  EXPECT_FALSE(ui_->Sound_Audio1->IsPlaying());
  EXPECT_TRUE(scene_.Audio().TakeStartedClips().empty());  // the count sound started once
  Frames(1);
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext02);
  EXPECT_TRUE(Usable(ui_->Btn_OK));
}

TEST_F(Play5PKCountUp, ThousandsAreShownInGroupsOfThree) {
  GsData::Get().MyCoins = 1'234'567;
  Open();
  EXPECT_EQ(ui_->Txt_Credit->Text(), "1,234,567");
  GsData::Get().MyCoins = 999;
  ui_->ReShow_MyCredit();
  EXPECT_EQ(ui_->Txt_Credit->Text(), "999");
  GsData::Get().MyCoins = 1000;
  ui_->ReShow_MyCredit();
  EXPECT_EQ(ui_->Txt_Credit->Text(), "1,000");
  EXPECT_EQ(ui_->Txt_BaseRate[8]->Text(), "x100");
  EXPECT_EQ(ui_->Txt_BaseBet->Text(), "10");
}

}  // namespace
}  // namespace pa
