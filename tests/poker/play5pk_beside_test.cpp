// Beside the game, a landscape window shows the paytable: what each hand type pays per unit
// and at the bet per hand, the hand types that won the round on show lit, in the language
// of the moment.
#include <gtest/gtest.h>

#include <vector>

#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

class Play5PKBeside : public Play5PKScreen {
 protected:
  std::vector<std::size_t> LitRows() const {
    const SideContent side = ui_->BesideGame();
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < side.rows.size(); ++row) {
      if (side.rows[row].lit) rows.push_back(row);
    }
    return rows;
  }
  using Cells = std::array<std::string, 3>;
  Cells Row(std::size_t row) const { return ui_->BesideGame().rows.at(row).cells; }
};

// Row 0 heads the column of pays at the bet; rows 1..9 are hand types 9 down to 1.
TEST_F(Play5PKBeside, PaysFollowTheBetAndTheDealtAndWinningTypesAreLitUntilTheNextDeal) {
  Open();
  EXPECT_EQ(ui_->BesideGame().title, "PAYTABLE (× the bet per hand)");
  EXPECT_EQ(Row(0), (Cells{"", "", "BET 0"}));
  EXPECT_EQ(Row(1), (Cells{"Royal Flush", "×100", ""})) << "no bet yet: no pays";
  const std::size_t rows = ui_->BesideGame().rows.size();
  Bet(2, {1});  // 20 a hand on two hands
  EXPECT_EQ(ui_->BesideGame().rows.size(), rows) << "the lines stay where they are";
  EXPECT_EQ(Row(0), (Cells{"", "", "BET 20"}));
  EXPECT_EQ(Row(1), (Cells{"Royal Flush", "×100", "2,000"}));
  EXPECT_EQ(Row(9), (Cells{"7Pair or Better", "×1", "20"}));
  EXPECT_TRUE(LitRows().empty());

  // Hand 0 holds a dealt flush of suit 1 (2 5 8 J K), and the holds make hand 1 the same.
  ArrangeDeck({{0, 2}, {1, 5}, {2, 8}, {3, 11}, {4, 13}});
  ASSERT_NO_FATAL_FAILURE(DealAndHold({0, 1, 2, 3, 4}));
  const std::size_t flush = 1 + 9 - 5;
  EXPECT_EQ(LitRows(), (std::vector<std::size_t>{flush})) << "the dealt hand, before the draw";
  ASSERT_NO_FATAL_FAILURE(DrawToResult());
  EXPECT_EQ(LitRows(), (std::vector<std::size_t>{flush}));
  ASSERT_TRUE(Press("Fun_Btn_SCORE"));
  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
  EXPECT_EQ(LitRows(), (std::vector<std::size_t>{flush}));
  ASSERT_TRUE(Press("Fun_Btn_OK"));
  ASSERT_TRUE(RunUntil(Pk5Flow::kBet));
  EXPECT_TRUE(LitRows().empty());
}

TEST_F(Play5PKBeside, FollowsTheLanguage) {
  Open(/*english=*/false);
  Bet(1);
  EXPECT_EQ(ui_->BesideGame().title, "賠率表（每手押注的倍數）");
  EXPECT_EQ(Row(0), (Cells{"", "", "押注 10"}));
  EXPECT_EQ(Row(1), (Cells{std::string(PK5_Data::WinType_C[9]), "×100", "1,000"}));
  GsData::Get().LanguageMode = 1;
  EXPECT_EQ(Row(1), (Cells{"Royal Flush", "×100", "1,000"}));
}

}  // namespace
}  // namespace pa
