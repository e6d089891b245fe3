// The paytable rows of the hand types that won stay lit until the next round.
#include <gtest/gtest.h>

#include "poker/pk5_paytable_lights.h"
#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

class Play5PKPaytableLights : public Play5PKScreen {
 protected:
  std::vector<int> LitRows() const {
    const auto* lights = ui_->Object().GetComponentInChildren<Pk5PaytableLights>();
    std::vector<int> rows;
    for (int row = 0; row < 9; ++row) {
      if (lights->RowLit(row)) rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(Play5PKPaytableLights, WinningTypesAreLitUntilTheNextDeal) {
  Open();
  Bet(1, {1});
  // Hand 0 holds a dealt flush of suit 1 (2 5 8 J K), and the holds make hand 1 the same.
  ArrangeDeck({{0, 2}, {1, 5}, {2, 8}, {3, 11}, {4, 13}});
  ASSERT_NO_FATAL_FAILURE(DealAndHold({0, 1, 2, 3, 4}));
  EXPECT_TRUE(LitRows().empty());
  ASSERT_NO_FATAL_FAILURE(DrawToResult());
  ASSERT_EQ(Play5PK::Play_PA, "PA_WaitShowWin");
  const int flush = 4;  // row i is hand type i + 1
  Frames(1);
  EXPECT_EQ(LitRows(), (std::vector<int>{flush}));
  ASSERT_TRUE(Press("Fun_Btn_SCORE"));
  ASSERT_TRUE(RunUntil("PA_WaitNext02"));
  Frames(1);
  EXPECT_EQ(LitRows(), (std::vector<int>{flush}));
  ASSERT_TRUE(Press("Fun_Btn_OK"));
  ASSERT_TRUE(RunUntil("PA_Bet"));
  Frames(1);
  EXPECT_TRUE(LitRows().empty());
}

TEST_F(Play5PKPaytableLights, ALostRoundLightsNothing) {
  Open();
  Bet(1);
  LosingDeck();
  ASSERT_NO_FATAL_FAILURE(DealAndHold());
  ASSERT_NO_FATAL_FAILURE(DrawToResult());
  ASSERT_EQ(Play5PK::Play_PA, "PA_WaitNext02");
  Frames(1);
  EXPECT_TRUE(LitRows().empty());
}

}  // namespace
}  // namespace pa
