/*
 * Fills the round-over panel with a visit's bet and win totals and presses its Next button to see
 * where the Little Mary flow goes. Set_Show writes the totals, picks between the total rows and a
 * single line for a visit without a stake, and stores the mode that a later press of Next acts on.
 * The flow is shared state, so the fixture starts it at kGoLobby, from which a change to
 * kGoLobby01 can be told. Texts depend on the language set before the panel is built.
 */
#include "shell/cs_over_show.h"

#include <gtest/gtest.h>

#include "app/game_content.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/record_set.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/gs_data.h"
#include "shell/message_dialog_template.h"
#include "shell/round_over_panel_template.h"

namespace pa {
namespace {

class RoundOverPanel : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game
  void SetUp() override {
    Cs_PlayMaLi_UI::Shared().Play_Pa = MaLiFlow::kGoLobby;
    RegisterGameResources(scene_.GetResources());  // the machines' panel modes
    GameObject* screen = MakeObject(scene_, nullptr, "Screen", {{240, 427}, kPortraitDesign});
    panel_ = BuildRoundOverPanel(scene_, screen, kPortraitDesign);
    // Takes the first Button found below the panel; the Next test checks its handler name before
    // relying on it.
    next_ = panel_->Object().GetComponentInChildren<Button>();
  }

  Scene scene_;
  Cs_OverShow* panel_ = nullptr;
  Button* next_ = nullptr;
};

TEST_F(RoundOverPanel, ShowsBothTotalsAsPlainDecimal64BitNumbers) {
  EXPECT_FALSE(panel_->Object().ActiveSelf());
  EXPECT_TRUE(panel_->Object().IsModal());
  // 5,000,000,000 is beyond the signed 32-bit limit of 2,147,483,647, so a narrowing anywhere on
  // the way to the label would change the figure.
  panel_->Set_Show(5'000'000'000, 0, "GoLobby_DuVi01");
  EXPECT_EQ(panel_->Txt_Bet->Text(), "5000000000");
  EXPECT_EQ(panel_->Txt_win->Text(), "0");
  EXPECT_EQ(panel_->Txt_Bet->Field(), "Txt_Bet");
  EXPECT_EQ(panel_->Txt_win->Field(), "Txt_win");
}

// A visit without a stake shows one line; the totals keep their plain figures all the same.
TEST_F(RoundOverPanel, AVisitThatStakedNothingIsSummedUpInOneLine) {
  const struct {
    std::int64_t bet, win;
    bool totals_shown;
  } cases[] = {{0, 0, false}, {10, 0, true}, {792, 1500, true}, {0, 0, false}};
  // One panel serves all rows, so the closing 0/0 case shows that totals made visible by 792/1500
  // are hidden again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bet);
    panel_->Set_Show(c.bet, c.win, "GoLobby_DuVi01");
    EXPECT_EQ(panel_->Txt_Bet->Text(), std::to_string(c.bet));
    EXPECT_EQ(panel_->Txt_Bet->Object().ActiveSelf(), c.totals_shown);
    EXPECT_EQ(panel_->Txt_win->Object().ActiveSelf(), c.totals_shown);
    for (GameObject* row : panel_->TotalRows) EXPECT_EQ(row->ActiveSelf(), c.totals_shown);
    EXPECT_EQ(panel_->Txt_NothingStaked->Object().ActiveSelf(), !c.totals_shown);
  }
}

TEST_F(RoundOverPanel, NextGoesOnToTheLobbyOnlyInItsModeAndLeavesThePanelShown) {
  ASSERT_EQ(next_->Handler(), "Fun_Btn_Next");
  panel_->Object().SetActive(true);
  // Click goes straight to the handler without a pointer.
  next_->Click();  // the initial mode "" does nothing
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kGoLobby);
  // "GoLobby" is a mode of the message dialog, not of this panel, so Next must leave the flow
  // alone.
  panel_->Set_Show(10, 20, "GoLobby");
  next_->Click();
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kGoLobby);
  panel_->Set_Show(10, 20, "GoLobby_DuVi01");
  next_->Click();
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kGoLobby01);
  // Unlike the message dialog, the panel does not hide itself on a press.
  EXPECT_TRUE(panel_->Object().ActiveSelf());
}

TEST(RoundOverPanelTexts, TitlesAndTheNextCaptionFollowTheLanguage) {
  for (const int language : {0, 1}) {
    const ScopedRecords game;
    // Has to come before the build, which picks the caption; nothing afterwards refreshes it.
    GsData::Get().LanguageMode = language;
    Scene scene;
    Cs_OverShow* panel = BuildRoundOverPanel(scene, nullptr, kPortraitDesign);
    EXPECT_EQ(panel->Object().GetComponentInChildren<Button>()->FirstLabel()->Text(),
              language == 0 ? "繼續" : "Next");
  }
}

}  // namespace
}  // namespace pa
