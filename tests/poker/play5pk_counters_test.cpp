// The hand-type counters as the poker screen keeps them across rounds: updated and stored
// at every round end, reloaded by the next screen, and steering the next round's shuffle.
#include <gmock/gmock.h>

#include <set>

#include "platform/log.h"
#include "platform/record_set.h"
#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Stores a list of ten counters, plays rounds to their end and reads the list back from PK5_Data
// and the store. A lost round raises all ten; a winning one zeroes the entries of the types that
// came up, and entry 0 with them. Entries that have grown far enough steer the next shuffle, which
// the tests see in the captured log and in the order of the deck. PlayToEnd needs a bet already
// placed.
class Play5PKCounters : public Play5PKScreen {
 protected:
  void PlayToEnd() {
    ASSERT_NO_FATAL_FAILURE(DealAndHold());
    ASSERT_NO_FATAL_FAILURE(DrawToResult());
    if (Play5PK::Shared().Play_PA == Pk5Flow::kWaitShowWin) {
      ASSERT_TRUE(Press("Fun_Btn_SCORE"));
      ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
    }
  }
};

TEST_F(Play5PKCounters, ARoundWithATwoPairAndAFlushResetsTheirCounters) {
  // Stored before Open, which loads it. Starting from 3 tells a reset entry (0) from a raised one
  // (4) and from an untouched one (3).
  store_.SetString(keys::kMy5PKType, "3,3,3,3,3,3,3,3,3,3");
  Open();
  EXPECT_THAT(PK5_Data::Get().WinType_Cnt, ElementsAre(3, 3, 3, 3, 3, 3, 3, 3, 3, 3));
  Bet(1, {1});
  // Nothing held: hand 0 draws positions 5, 7, 9, 11, 13 (2 2 5 5 9, two pair) and hand 1
  // draws 6, 8, 10, 12, 14 (hearts of suit 1: 3 7 10 J K, a flush).
  ArrangeDeck({{0, 2},
               {1, 16},
               {2, 31},
               {3, 47},
               {4, 24},
               {5, 15},
               {6, 3},
               {7, 28},
               {8, 7},
               {9, 18},
               {10, 10},
               {11, 44},
               {12, 11},
               {13, 35},
               {14, 13}});
  ASSERT_NO_FATAL_FAILURE(PlayToEnd());
  // Hand 0 has type 2 and hand 1 type 5; 99 marks the three hands without a bet.
  EXPECT_THAT(ui_->Round.WinType, ElementsAre(2, 5, 99, 99, 99));
  EXPECT_THAT(PK5_Data::Get().WinType_Cnt, ElementsAre(0, 4, 0, 4, 4, 0, 4, 4, 4, 4));
  EXPECT_EQ(store_.GetString(keys::kMy5PKType), "0,4,0,4,4,0,4,4,4,4");
}

TEST_F(Play5PKCounters, ThePairPlantWaitsForTheThresholdThenSteersTheNextShuffle) {
  // Entry 0 starts at 4 so that opening the screen plants nothing yet; the lost round then lifts
  // it to 5.
  store_.SetString(keys::kMy5PKType, "4,0,0,0,0,0,0,0,0,0");
  Open();
  Bet(1);
  LosingDeck();
  ASSERT_NO_FATAL_FAILURE(PlayToEnd());
  EXPECT_EQ(PK5_Data::Get().WinType_Cnt[0], 5);

  // Capture covers only the way from OK to the next bet, so the line found must come from that
  // shuffle and not from the opening one.
  Log::StartCapture();
  ASSERT_TRUE(Press("Fun_Btn_OK"));
  ASSERT_TRUE(RunUntil(Pk5Flow::kBet));
  Log::StopCapture();
  bool planted = false;
  // rfind with position 0 tests for a prefix, since the rest of the line is not fixed.
  for (const std::string& line : Log::CapturedTexts()) planted |= line.rfind("AI Pa1:", 0) == 0;
  EXPECT_TRUE(planted);
  EXPECT_THAT(PK5_Data::Get().Next_Pa1, ::testing::AnyOf(4, 5));
}

TEST_F(Play5PKCounters, TheFlushPlantComesFirstWhenSeveralThresholdsAreReached) {
  // Entries 0, 4 and 5 are all high enough for a plant, yet only the one for the flush may be
  // logged.
  store_.SetString(keys::kMy5PKType, "5,0,0,0,10,20,0,0,0,0");
  // The first shuffle happens while the screen opens, so capture has to start before it.
  Log::StartCapture();
  Open();
  Log::StopCapture();
  EXPECT_THAT(Log::CapturedTexts(), Contains("AI Pa5 !!"));
  EXPECT_THAT(Log::CapturedTexts(), ::testing::Not(Contains("AI Pa4 !!")));
  std::set<int> top_suits, next_suits;
  for (int p = 1; p < 5; ++p)
    top_suits.insert(ui_->Round.AllPa[static_cast<std::size_t>(p)].Suit());
  EXPECT_EQ(top_suits.size(), 1u);  // positions 1..4 lie in both possible runs
  EXPECT_GE(PK5_Data::Get().Next_Pa5, 20);
  EXPECT_LT(PK5_Data::Get().Next_Pa5, 30);
}

TEST_F(Play5PKCounters, ANewScreenReloadsTheStoredCounters) {
  Open();
  Bet(1);
  LosingDeck();
  ASSERT_NO_FATAL_FAILURE(PlayToEnd());
  scene_.Destroy(&ui_->Object());
  Frames(1);
  // Gives the next screen fresh records while store_ stays, so the ones below can only have been
  // read from the store.
  const ScopedRecords new_run;
  Open();
  EXPECT_THAT(PK5_Data::Get().WinType_Cnt, ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
}

}  // namespace
}  // namespace pa
