// The compare game marks the chosen bet from the press on, and after a right guess says what
// SCORE and CLOSE do with the level's win, until the level ends.
#include <gtest/gtest.h>

#include "platform/label.h"
#include "poker/compare_fixture.h"
#include "poker/cs_compare_marks.h"

namespace pa {
namespace {

using CompareMarks = testing::CompareGameFixture;

TEST_F(CompareMarks, TheChosenBetIsMarkedAtOnceAndFollowsTheChoiceUntilTheLevelEnds) {
  Open();
  const auto* marks = ui_->Object().GetComponentInChildren<Cs_CompareMarks>();
  ASSERT_NE(marks, nullptr);
  ASSERT_TRUE(RunUntil(CompareFlow::kSltCompare));
  EXPECT_FALSE(marks->ChoiceMark->ActiveSelf());
  for (int choice : {5, 2}) {
    Press(BetButton(choice));
    Frame();  // before the blink's first step
    EXPECT_TRUE(marks->ChoiceMark->ActiveSelf()) << choice;
    EXPECT_EQ(marks->ChoiceMark->LocalPosition().x, BetButton(choice)->Object().LocalPosition().x);
    EXPECT_EQ(marks->ChoiceMark->LocalPosition().y, BetButton(choice)->Object().LocalPosition().y);
  }
  Press(BetButton(1));
  Press(ui_->Btn_Compare);
  Frame();
  EXPECT_TRUE(marks->ChoiceMark->ActiveSelf()) << "the guess stays marked while it is judged";
  Collect();
  Frame();
  EXPECT_FALSE(marks->ChoiceMark->ActiveSelf()) << "the next level starts unchosen";
}

TEST_F(CompareMarks, ARightGuessSaysWhatScoreAndCloseDoUntilTheNextLevel) {
  for (bool english : {true, false}) {
    PK5_Data::Get().CompareScore = 100;
    Open(english);
    const auto* marks = ui_->Object().GetComponentInChildren<Cs_CompareMarks>();
    Guess(1);  // positions 0..12 are suit 1: the guess wins
    Frame();
    ASSERT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowAdd);
    EXPECT_TRUE(marks->WonLevelLine->ActiveSelf());
    EXPECT_EQ(marks->WonLevelLine->GetComponent<Label>()->Text(),
              english
                  ? "SCORE puts the win into the stake;\nthen guess on, or CLOSE to leave with it."
                  : "按「得分」：贏分加入押注；\n之後再猜下一關，或按「離開」帶走押注。");
    Press(ui_->Btn_Score);
    Frame();
    EXPECT_TRUE(marks->WonLevelLine->ActiveSelf()) << "while the win is counted";
    ASSERT_TRUE(RunUntil(CompareFlow::kIni5Card));
    Frame();
    EXPECT_FALSE(marks->WonLevelLine->ActiveSelf());
    Guess(2);  // a wrong guess says LOST instead
    Frame();
    EXPECT_FALSE(marks->WonLevelLine->ActiveSelf());
    Press(ui_->Btn_Close);
    Frame();
  }
}

}  // namespace
}  // namespace pa
