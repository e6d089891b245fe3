// "Take" in the compare game leaves with the stake: asked while a won level's win is still
// counted (CLOSE locked), it is kept and CLOSE is pressed in the frame the level ends.
#include <gtest/gtest.h>

#include "poker/compare_fixture.h"
#include "poker/cs_compare_marks.h"
#include "poker/cs_compare_take.h"

namespace pa {
namespace {

using CompareTakeAndLeave = testing::CompareGameFixture;

TEST_F(CompareTakeAndLeave, ATakeAskedWhileTheWinCountsLeavesAsSoonAsCloseUnlocks) {
  Open();
  Guess(1);  // positions 0..12 are suit 1: 100 becomes 400
  Frame();
  Press(ui_->Btn_Score);
  Frame();
  ASSERT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kDoAdd);
  EXPECT_FALSE(ui_->Btn_Close->Interactable());
  // The line that says what SCORE and CLOSE do takes a press as the take.
  const auto* marks = ui_->Object().GetComponentInChildren<Cs_CompareMarks>();
  Press(marks->WonLevelLine->GetComponent<Button>());
  EXPECT_TRUE(ui_->Object().GetComponentInChildren<Cs_CompareTake>()->Asked());
  for (int i = 0; i < kFrameLimit && Play5PK::Shared().Play_PA != Pk5Flow::kCompareOk; ++i) Frame();
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kCompareOk);
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kIni5Card) << "closed as the level ended";
  EXPECT_EQ(PK5_Data::Get().CompareScore, 400);
}

TEST_F(CompareTakeAndLeave, ATakeOnAWaitingWinCollectsItFirst) {
  Open();
  Guess(1);
  Frame();
  ASSERT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowAdd);
  auto* take = ui_->Object().GetComponentInChildren<Cs_CompareTake>();
  take->BTN_TakeStake();
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kDoAdd);
  for (int i = 0; i < kFrameLimit && Play5PK::Shared().Play_PA != Pk5Flow::kCompareOk; ++i) Frame();
  EXPECT_EQ(PK5_Data::Get().CompareScore, 400);
}

}  // namespace
}  // namespace pa
