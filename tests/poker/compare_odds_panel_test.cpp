// In trainer mode the double-up shows the workbench's figures for each bet; otherwise nothing.
#include "poker/compare_odds_panel.h"

#include <gmock/gmock.h>

#include "app/gamble_figures_cache.h"
#include "compare_fixture.h"
#include "odds/compare_odds.h"
#include "platform/label.h"
#include "shell/odds_figures.h"
#include "shell/player_settings.h"

namespace pa::testing {
namespace {

class CompareOddsPanelTest : public CompareGameFixture {
 protected:
  // The setting is saved before Open so that it is in the store when the double-up is built. The
  // panel has to be found in both modes: without the trainer its component still exists and only
  // its object is inactive.
  void OpenWithTrainer(bool trainer, bool english = true) {
    PlayerSettings settings;
    settings.trainer = trainer;
    settings.Save();
    Open(english);
    panel_ = ui_->Object().GetComponentInChildren<CompareOddsPanel>();
    ASSERT_NE(panel_, nullptr);
  }

  GambleFiguresCache figures_;
  CompareOddsPanel* panel_ = nullptr;
};

TEST_F(CompareOddsPanelTest, ShowsEachBetsChanceAndReturnAsTheWorkbenchWorksThemOut) {
  OpenWithTrainer(true);
  ASSERT_TRUE(panel_->Object().ActiveInHierarchy());
  const auto bets = odds::CompareOdds();
  for (std::size_t k = 0; k < bets.size(); ++k) {
    const std::string line = panel_->Txt_Bets[k]->Text();
    // Dividing by 52.0 keeps the fraction; whole-number division would turn every chance into 0.
    EXPECT_THAT(line, ::testing::HasSubstr(PercentText(bets[k].winning_cards / 52.0, 1))) << k;
    EXPECT_THAT(line, ::testing::EndsWith(DecimalText(bets[k].return_per_level, 3))) << k;
  }
  // Fixed text guards against an error shared by panel and workbench: index 4 is bet type 5, 24 /
  // 52 = 46.2%, and 3 x 24 / 52 = 1.385.
  EXPECT_THAT(panel_->Txt_Bets[4]->Text(), ::testing::StartsWith("BIG x3  46.2%  1.385"));
}

TEST_F(CompareOddsPanelTest, SpeaksChineseAndStaysHiddenWithoutTheTrainer) {
  GsData::Get().LanguageMode = 0;
  OpenWithTrainer(true, /*english=*/false);
  EXPECT_THAT(panel_->Txt_Heads[0]->Text(), ::testing::HasSubstr("猜中機率"));
  // The first double-up goes, and a frame runs, before another opens; until OpenWithTrainer sets
  // it again, panel_ must not be used.
  scene_.Destroy(&ui_->Object());
  Frame();
  OpenWithTrainer(false);
  EXPECT_FALSE(panel_->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace pa::testing
