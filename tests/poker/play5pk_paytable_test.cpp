// The round end of the poker screen: each hand in play classified and paid by the
// paytable, with its badge and label, and the way on to taking the win or the next round.
#include <gmock/gmock.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "poker/play5pk_fixture.h"
#include "poker/test_cards.h"

namespace pa {
namespace {

// A card here is its rank (A 2..9 T J Q K) followed by its suit 1..4.
Card ParseCard(const std::string& text) {
  const std::string ranks = "A23456789TJQK";
  return Card(static_cast<int>(ranks.find(text[0])) + 1, text[1] - '0');
}

class Play5PKPaytable : public Play5PKScreen {
 protected:
  // Puts the hands into play (hand h of the list as hand h) with the bet per hand and
  // ends the round on them.
  void EndRoundWith(std::int32_t bet, const std::vector<std::string>& hands) {
    ASSERT_TRUE(Press("Fun_Btn_BetAdd"));  // hands can be added once there is a bet
    for (std::size_t h = 0; h < hands.size(); ++h) {
      if (h > 0) {
        ASSERT_TRUE(Press("Fun_Btn_CardAdd0" + std::to_string(h)));
      }
      std::istringstream cards(hands[h]);
      std::string card;
      for (std::size_t p = 0; cards >> card; ++p) ui_->Round.PlayerCi[5 * h + p] = ParseCard(card);
    }
    ui_->Round.TotalBet = bet;
    Play5PK::Shared().Play_PA = Pk5Flow::kCheckWin;
    Frames(1);
  }
  bool BadgeShown(int h) const {
    return Shown(&ui_->Img_WinType[static_cast<std::size_t>(h)]->Object());
  }
  std::string Result(int h) const { return ui_->Txt_WinType[static_cast<std::size_t>(h)]->Text(); }
};

struct PayCase {
  const char* hand;
  int type;
  std::int64_t win;  // at a bet of 30
};

class Play5PKPayEachType : public Play5PKPaytable, public ::testing::WithParamInterface<PayCase> {};

TEST_P(Play5PKPayEachType, PaysItsMultiplierTimesTheBet) {
  const PayCase& c = GetParam();
  Open();
  EndRoundWith(30, {c.hand});
  EXPECT_EQ(ui_->Round.WinType[0], c.type);
  EXPECT_EQ(ui_->Round.WinScore, c.win);
  if (c.win > 0) {
    EXPECT_TRUE(BadgeShown(0));
    EXPECT_EQ(Result(0), std::string(PK5_Data::WinType_E[static_cast<std::size_t>(c.type)]) + " +" +
                             std::to_string(c.win));
    EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitShowWin);
  } else {
    EXPECT_FALSE(BadgeShown(0));
    EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, Play5PKPayEachType,
    ::testing::Values(PayCase{"21 22 53 84 J1", 0, 0}, PayCase{"A1 A2 K3 94 53", 1, 30},
                      PayCase{"21 22 33 34 K1", 2, 60}, PayCase{"71 72 73 K4 21", 3, 90},
                      PayCase{"51 62 73 84 91", 4, 120}, PayCase{"21 51 81 J1 K1", 5, 150},
                      PayCase{"31 32 33 94 91", 6, 210}, PayCase{"Q1 Q2 Q3 Q4 21", 7, 300},
                      PayCase{"52 62 72 82 92", 8, 600}, PayCase{"T3 J3 Q3 K3 A3", 9, 3000}));

TEST_F(Play5PKPaytable, AFlushOfOneHandWaitsToBeTakenOrStaked) {
  Open();
  EndRoundWith(10, {"21 51 81 J1 K1"});
  EXPECT_EQ(ui_->Round.WinScore, 50);
  EXPECT_EQ(ui_->Round.NeedAddScore, 50);
  EXPECT_EQ(Result(0), "Flush +50");
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "Win 50");
  EXPECT_EQ(PK5_Data::Get().CompareScore, 50);
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitShowWin);
  EXPECT_TRUE(Usable(ui_->Btn_Compare));
  EXPECT_NE(ui_->FlyCoin, nullptr);
  const auto sounds = scene_.Audio().StartedClips();
  ASSERT_FALSE(sounds.empty());
  EXPECT_THAT(sounds.back(), ::testing::AnyOf("5PK/Sound/MUSIC06", "5PK/Sound/MUSIC07"));
}

TEST_F(Play5PKPaytable, ThreeHandsAddUpAndOnlyWinningHandsShowABadge) {
  Open();
  EndRoundWith(20, {"21 22 33 34 K1", "21 22 53 84 J1", "51 62 73 84 91"});
  EXPECT_EQ(ui_->Round.WinScore, 2 * 20 + 4 * 20);
  EXPECT_THAT(ui_->Round.WinType, ::testing::ElementsAre(2, 0, 4, 99, 99));
  EXPECT_TRUE(BadgeShown(0));
  EXPECT_FALSE(BadgeShown(1));
  EXPECT_TRUE(BadgeShown(2));
  EXPECT_EQ(Result(2), "Straight +80");
}

TEST_F(Play5PKPaytable, ALostRoundHasNoCoinsAndGoesStraightOn) {
  Open();
  Log::StartCapture();
  EndRoundWith(10, {"21 22 53 84 J1", "A1 32 53 74 92"});
  Log::StopCapture();
  EXPECT_EQ(ui_->Round.WinScore, 0);
  EXPECT_EQ(ui_->FlyCoin, nullptr);
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "");
  EXPECT_EQ(scene_.Audio().StartedClips().back(), "5PK/Sound/Lose");
  EXPECT_FALSE(Usable(ui_->Btn_SCORE));  // nothing to take
  EXPECT_THAT(Log::CapturedTexts(),
              ::testing::IsSupersetOf(
                  {"C0 WinType:0", "C1 WinType:0", "C4 WinType:99", "PA_CheckWin-->PA_WaitNext"}));
  Frames(1);
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext02);
}

TEST_F(Play5PKPaytable, ResultNamesFollowTheLanguage) {
  Open(/*english=*/false);
  EndRoundWith(10, {"21 51 81 J1 K1"});
  EXPECT_EQ(Result(0), "同 花 +50");
  EXPECT_EQ(ui_->Txt_BaseName[4]->Text(), "同 花");
}

TEST_F(Play5PKPaytable, ARoyalFlushOnABetBeyond32BitPayoutsIsPaidInFull) {
  Open();
  // Four hands holding the same Royal Flush (every place held).
  const std::string royal = "T3 J3 Q3 K3 A3";
  EndRoundWith(30'000'000, {royal, royal, royal, royal});
  EXPECT_EQ(ui_->Round.WinScore, 4 * 3'000'000'000LL);
  EXPECT_EQ(Result(0), "Royal Flush +3000000000");
  EXPECT_EQ(PK5_Data::Get().CompareScore, 12'000'000'000LL);

  // Counted in, the balance stops at the 32-bit top instead of wrapping round.
  GsData::Get().MyCoins = std::numeric_limits<std::int32_t>::max() - 5;
  ui_->Fun_Btn_SCORE();
  ui_->Round.NeedAddScore = 1'000'500;  // the tail of the count
  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext, 10000));
  EXPECT_EQ(GsData::Get().MyCoins, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(StoredCredits(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace pa
