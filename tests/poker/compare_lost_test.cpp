// The compare game states a wrong guess until it is closed, and only a wrong guess.
#include <gtest/gtest.h>

#include "platform/label.h"
#include "poker/compare_fixture.h"
#include "poker/cs_compare_lost.h"

namespace pa {
namespace {

using CompareLost = testing::CompareGameFixture;

TEST_F(CompareLost, AWrongGuessIsStatedUntilClose) {
  for (bool english : {true, false}) {
    PK5_Data::Get().CompareScore = 100;
    Open(english);
    const auto* lost = ui_->Object().GetComponentInChildren<Cs_CompareLost>();
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(lost->LostBanner->ActiveSelf());
    Guess(2);  // suit 2 on a card of suit 1
    Frame();
    ASSERT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowOver);
    EXPECT_TRUE(lost->LostBanner->ActiveSelf());
    EXPECT_EQ(lost->LostBanner->GetComponentInChildren<Label>()->Text(),
              english ? "LOST!" : "猜錯了！");
    Press(ui_->Btn_Close);
    Frame();
  }
}

TEST_F(CompareLost, RightGuessesAndTheLevelBonusAreNoLoss) {
  Open();
  const auto* lost = ui_->Object().GetComponentInChildren<Cs_CompareLost>();
  for (int level = 1; level <= 5; ++level) {
    Guess(1);
    Frame();
    EXPECT_FALSE(lost->LostBanner->ActiveSelf());
    Collect();
  }
  ASSERT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowOver);  // after the bonus
  Frame();
  EXPECT_FALSE(lost->LostBanner->ActiveSelf());
}

}  // namespace
}  // namespace pa
