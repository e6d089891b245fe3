// Every poker round ends with a word where the win is shown: "No win" for a round that wins
// nothing, and the stake OK takes for the next round as "Bet N" until the deal.
#include <gtest/gtest.h>

#include "platform/label.h"
#include "poker/pk5_round_word.h"
#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

class Play5PKRoundWord : public Play5PKScreen {
 protected:
  // The word on the screen, "" while it is hidden.
  std::string Word() const {
    const auto* word = ui_->Object().GetComponentInChildren<Pk5RoundWord>();
    const Label* label = word != nullptr ? word->Txt_RoundWord : nullptr;
    return label != nullptr && Shown(&label->Object()) ? label->Text() : "";
  }
};

TEST_F(Play5PKRoundWord, ALostRoundSaysSoAndTheNextRoundShowsTheStakeItTook) {
  struct Case {
    bool english;
    const char* no_win;
    const char* bet_40;
  };
  for (const Case& c : {Case{true, "No win", "Bet 40"}, Case{false, "沒有中獎", "押注 40"}}) {
    Open(c.english);
    Bet(2, {1});  // 20 a hand on two hands
    Frames(1);
    EXPECT_EQ(Word(), c.bet_40) << "the stake taken by the raises";
    LosingDeck();
    ASSERT_NO_FATAL_FAILURE(DealAndHold());
    Frames(1);
    EXPECT_EQ(Word(), "") << "nothing while the cards are out";
    ASSERT_NO_FATAL_FAILURE(DrawToResult());
    ASSERT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext02);
    Frames(1);
    EXPECT_EQ(ui_->Txt_WinScore->Text(), "") << "the win's own label stays empty";
    EXPECT_EQ(Word(), c.no_win);
    const std::int32_t credits = GsData::Get().MyCoins;
    ASSERT_TRUE(Press("Fun_Btn_OK"));
    ASSERT_TRUE(RunUntil(Pk5Flow::kBet));
    Frames(1);
    EXPECT_EQ(GsData::Get().MyCoins, credits - 40);
    EXPECT_EQ(Word(), c.bet_40) << "the same bet, taken by OK";
    ASSERT_TRUE(Press("Fun_Btn_ReBet"));
    Frames(1);
    EXPECT_EQ(Word(), "") << "no stake, no word";
    scene_.Destroy(&ui_->Object());
    Frames(1);
  }
}

TEST_F(Play5PKRoundWord, AWonRoundIsNamedByItsWinNotByTheWord) {
  Open();
  Bet(1);
  // A dealt flush of suit 1 (2 5 8 J K), all held.
  ArrangeDeck({{0, 2}, {1, 5}, {2, 8}, {3, 11}, {4, 13}});
  ASSERT_NO_FATAL_FAILURE(DealAndHold({0, 1, 2, 3, 4}));
  ASSERT_NO_FATAL_FAILURE(DrawToResult());
  Frames(1);
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "Win 50");
  EXPECT_EQ(Word(), "");
  ASSERT_TRUE(Press("Fun_Btn_SCORE"));
  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
  Frames(1);
  EXPECT_EQ(Word(), "") << "the hand's label names the won round";
}

}  // namespace
}  // namespace pa
