// Golden run of the poker screen: many rounds from a fixed seed, played by a fixed rule,
// compared with stored totals, so any change to the odds, the steering or the mapping of
// random draws to cards shows here.
#include <gmock/gmock.h>

#include <array>
#include <map>

#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

class Play5PKGolden : public Play5PKScreen {
 protected:
  static constexpr int kRounds = 200;
  static constexpr std::int64_t kStake = 20 * 3;

  // Holds every card of hand 0 whose rank it holds more than once.
  void HoldRepeatedRanks() {
    std::map<int, int> ranks;
    for (int p = 0; p < 5; ++p) ++ranks[ui_->Round.PlayerCi[static_cast<std::size_t>(p)].Rank()];
    for (int p = 0; p < 5; ++p) {
      if (ranks[ui_->Round.PlayerCi[static_cast<std::size_t>(p)].Rank()] > 1) {
        ASSERT_TRUE(Press("Fun_Btn_Hold0" + std::to_string(p + 1)));
      }
    }
  }

  // Starts the next round, closing the free-credit notice when the stake was short.
  void NextRound() {
    ASSERT_TRUE(Press("Fun_Btn_OK"));
    if (Play5PK::Shared().Play_PA == Pk5Flow::kWaitNext02) {
      ++top_ups_;
      ASSERT_TRUE(Press("MyBTN_OK"));
      ASSERT_TRUE(Press("Fun_Btn_OK"));
    }
    ASSERT_TRUE(RunUntil(Pk5Flow::kBet));
  }

  void PlayRound() {
    ASSERT_NO_FATAL_FAILURE(DealAndHold());
    ASSERT_NO_FATAL_FAILURE(HoldRepeatedRanks());
    ASSERT_NO_FATAL_FAILURE(DrawToResult());
    for (int type : ui_->Round.WinType) {
      if (type != PK5_Data::kNotInPlay) ++type_counts_[static_cast<std::size_t>(type)];
    }
    won_ += ui_->Round.WinScore;
    if (Play5PK::Shared().Play_PA == Pk5Flow::kWaitShowWin) {
      ASSERT_TRUE(Press("Fun_Btn_SCORE"));
      ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
    }
  }

  std::array<int, 10> type_counts_{};
  std::int64_t won_ = 0;
  int top_ups_ = 0;
};

TEST_F(Play5PKGolden, TwoHundredSeededRoundsOfThreeHands) {
  GsData::Get().MyCoins = 1000;
  Open();
  Bet(2, {1, 3});
  for (int round = 0; round < kRounds; ++round) {
    if (round > 0) {
      ASSERT_NO_FATAL_FAILURE(NextRound()) << round;
    }
    ASSERT_NO_FATAL_FAILURE(PlayRound()) << round;
  }

  // Every credit is accounted for: stakes out, wins and free credits in.
  EXPECT_EQ(GsData::Get().MyCoins, 1000 - kStake * kRounds + won_ + 300 * top_ups_);
  EXPECT_EQ(StoredCredits(), GsData::Get().MyCoins);

  EXPECT_EQ(GsData::Get().MyCoins, 20);
  EXPECT_EQ(won_, 7420);
  EXPECT_EQ(top_ups_, 12);
  EXPECT_THAT(type_counts_, ::testing::ElementsAre(349, 167, 53, 27, 3, 1, 0, 0, 0, 0));
  // The flush counter stays above its threshold, so every shuffle plants a flush that
  // this player never keeps, and the straight plant never gets its turn.
  EXPECT_THAT(PK5_Data::Get().WinType_Cnt,
              ::testing::ElementsAre(0, 0, 3, 2, 109, 92, 200, 200, 200, 200));
  EXPECT_EQ(PK5_Data::Get().Next_Pa1, 5);
  EXPECT_EQ(PK5_Data::Get().Next_Pa4, 19);
  EXPECT_EQ(PK5_Data::Get().Next_Pa5, 24);
  EXPECT_EQ(ui_->Ads_cnt, 2);
}

}  // namespace
}  // namespace pa
