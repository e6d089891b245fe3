// The paytable row of the hand the deal made is lit while holds are chosen; the rows of the
// hand types that won stay lit until the next round.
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
  const int flush = 4;  // row i is hand type i + 1
  Frames(1);
  EXPECT_EQ(LitRows(), (std::vector<int>{flush})) << "the dealt flush is named before the draw";
  ASSERT_NO_FATAL_FAILURE(DrawToResult());
  ASSERT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitShowWin);
  Frames(1);
  EXPECT_EQ(LitRows(), (std::vector<int>{flush}));
  ASSERT_TRUE(Press("Fun_Btn_SCORE"));
  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
  Frames(1);
  EXPECT_EQ(LitRows(), (std::vector<int>{flush}));
  ASSERT_TRUE(Press("Fun_Btn_OK"));
  ASSERT_TRUE(RunUntil(Pk5Flow::kBet));
  Frames(1);
  EXPECT_TRUE(LitRows().empty());
}

TEST_F(Play5PKPaytableLights, TheDealtPairIsLitUntilTheDrawTurnsItsCardsDown) {
  Open();
  Bet(1);
  // K K 3 5 7: a pair of Kings, the lowest paying hand.
  ArrangeDeck({{0, 13}, {1, 26}, {2, 3}, {3, 18}, {4, 33}});
  ASSERT_TRUE(Press("Fun_Btn_DEAL"));
  ASSERT_TRUE(RunUntil(Pk5Flow::kSendCard));
  Frames(1);
  EXPECT_TRUE(LitRows().empty()) << "nothing is named while the cards are being dealt";
  ASSERT_TRUE(RunUntil(Pk5Flow::kSltHold));
  Frames(1);
  EXPECT_EQ(LitRows(), (std::vector<int>{0}));
  EXPECT_TRUE(ui_->BesideGame().rows[9].lit) << "beside the game too (the head, then types 9..1)";
  ASSERT_TRUE(Press("Fun_Btn_CHANGE_DEAL"));
  Frames(1);
  EXPECT_TRUE(LitRows().empty());
}

TEST_F(Play5PKPaytableLights, ALostRoundLightsNothing) {
  Open();
  Bet(1);
  LosingDeck();
  ASSERT_NO_FATAL_FAILURE(DealAndHold());
  ASSERT_NO_FATAL_FAILURE(DrawToResult());
  ASSERT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kWaitNext02);
  Frames(1);
  EXPECT_TRUE(LitRows().empty());
}

}  // namespace
}  // namespace pa
