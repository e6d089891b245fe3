// The help panel of each machine, in both languages, as a player meets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_help.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/record_set.h"
#include "poker/pk5_help.h"
#include "poker/play_5pk.h"
#include "poker/poker_paths.h"
#include "shell/cs_help_panel.h"
#include "shell/gs_data.h"
#include "shell/odds_config.h"
#include "support/label_width.h"
#include "support/screen_harness.h"

namespace pa {
namespace {

// One machine in one language. The first_page text includes the page total, so adding or removing
// a help page means changing it here.
struct HelpCase {
  std::string_view screen;
  int language_mode;    // 0 Chinese, 1 English
  const char* covered;  // a button of the screen that the open panel must cover
  const char* first_page;
};

class HelpPanels : public test::ScreenHarness, public ::testing::WithParamInterface<HelpCase> {
 protected:
  HelpPanels() : ScreenHarness({}) {}

  Cs_HelpPanel& OpenScreen() {
    // The language is chosen before the screen is created, so that its texts are built in it.
    GsData::Get().LanguageMode = GetParam().language_mode;
    root_ = scene_.Instantiate(GetParam().screen);
    Frames(2);
    Cs_HelpPanel* panel = root_->GetComponentInChildren<Cs_HelpPanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }

  GameObject* root_ = nullptr;
};

TEST_P(HelpPanels, OpensModalTurnsItsPagesAndCloses) {
  Cs_HelpPanel& panel = OpenScreen();
  EXPECT_FALSE(Shown(&panel.Object()));
  ASSERT_TRUE(Press("MyBTN_Help"));
  ASSERT_TRUE(Shown(&panel.Object()));
  // Press reports false when the button cannot be reached. The open panel has to block the
  // machine's own buttons, and the Help button too, so a player cannot bet or reopen it from
  // underneath.
  EXPECT_FALSE(Press(GetParam().covered));
  EXPECT_FALSE(Press("MyBTN_Help"));
  EXPECT_EQ(panel.PageIndex(), 0);
  EXPECT_EQ(panel.Txt_HelpPage->Text(), GetParam().first_page);
  EXPECT_FALSE(Press("MyBTN_HelpPrev"));  // shown dim on the first page

  for (int page = 0; page < panel.PageCount(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_FALSE(panel.Txt_HelpTitle->Text().empty());
    for (const auto& row : panel.Txt_HelpCells) {
      for (Label* cell : row) {
        // Cells that a page does not use are hidden, and their text does not matter.
        if (!Shown(&cell->Object())) continue;
        EXPECT_LE(test::LaidOutTextWidth(*cell), cell->Object().Size().x) << cell->Text();
      }
    }
    // Next is pressed on every page but the last, so the loop ends on the last page: with four
    // pages, three presses lead to index 3.
    if (page + 1 < panel.PageCount()) {
      ASSERT_TRUE(Press("MyBTN_HelpNext"));
    }
  }
  EXPECT_FALSE(Press("MyBTN_HelpNext"));  // dim on the last page
  ASSERT_TRUE(Press("MyBTN_HelpPrev"));
  EXPECT_EQ(panel.PageIndex(), panel.PageCount() - 2);

  ASSERT_TRUE(Press("MyBTN_HelpClose"));
  EXPECT_FALSE(Shown(&panel.Object()));
  // Only asks whether the button can be pressed again; pressing it would change the bet.
  EXPECT_TRUE(Pressable(GetParam().covered) != nullptr);
  // Opened again, it starts on its first page.
  ASSERT_TRUE(Press("MyBTN_Help"));
  // The panel was closed on its last page but one, index 2 of four pages, so 0 proves that opening
  // resets it.
  EXPECT_EQ(panel.PageIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothMachinesBothLanguages, HelpPanels,
    ::testing::Values(HelpCase{Cs_PlayMaLi_UI::kTemplatePath, 0, "MyBTN_BetAll", "1 / 4"},
                      HelpCase{Cs_PlayMaLi_UI::kTemplatePath, 1, "MyBTN_BetAll", "1 / 4"},
                      HelpCase{poker_path::kScreenTw, 0, "Fun_Btn_BetAdd", "1 / 5"},
                      HelpCase{poker_path::kScreenEn, 1, "Fun_Btn_BetAdd", "1 / 5"}));

// Pages hold no more lines than the panel shows.
TEST(HelpPages, EveryPageFitsThePanel) {
  const ScopedRecords game;
  for (int mode : {0, 1}) {
    GsData::Get().LanguageMode = mode;
    // The pages are built anew inside the loop because their texts depend on the language set just
    // before.
    for (const HelpPages& pages : {MaLiHelpPages(), Pk5HelpPages(ActiveOdds().poker.paytable)}) {
      for (const HelpPage& page : pages) {
        // The panel has a fixed number of rows, so a longer page would lose its last lines.
        EXPECT_LE(page.rows.size(), static_cast<std::size_t>(Cs_HelpPanel::kRows)) << page.title;
      }
    }
  }
}

// The pays come from the machines' tables.
TEST(HelpPages, PaysAreReadFromTheMachinesTables) {
  const ScopedRecords game;
  GsData::Get().LanguageMode = 1;
  const HelpPage mali = MaLiHelpPages().front();
  // A missing name yields three empty strings, so the comparison fails with a readable message
  // instead of reading past the end.
  const auto row_of = [&](const std::string& name) {
    const auto it = std::find_if(mali.rows.begin(), mali.rows.end(),
                                 [&](const HelpRow& r) { return r.cells[0] == name; });
    return it != mali.rows.end() ? it->cells : std::array<std::string, 3>{};
  };
  EXPECT_EQ(row_of("Apple"), (std::array<std::string, 3>{"Apple", "×5 (4)", "×2 (1)"}));
  EXPECT_EQ(row_of("Orange"), (std::array<std::string, 3>{"Orange", "×10–20 (2)", "×2 (1)"}));
  EXPECT_EQ(row_of("77"), (std::array<std::string, 3>{"77", "×20–40 (1)", "×2 (1)"}));
  EXPECT_EQ(row_of("BAR"), (std::array<std::string, 3>{"BAR", "×500 (1)", "×100 (1)"}));
  const auto has_line = [&](const std::string& line) {
    return std::any_of(mali.rows.begin(), mali.rows.end(),
                       [&](const HelpRow& r) { return r.cells[0] == line; });
  };
  EXPECT_TRUE(has_line("×10 ×15 ×20 → big Orange, Mango, Bell"));
  // With default pays of 10, 15 and 20 this line expects twice each value: 20, 30 and 40.
  EXPECT_TRUE(has_line("×20 ×30 ×40 → big Melon, Star, 77"));

  // A tuned table shows its own pays.
  OddsConfig tuned;
  tuned.little_mary.big_2_4_pays = {12, 16, 24};
  tuned.little_mary.big_bar_pay = 300;
  SetActiveOdds(tuned);
  // The page must be built while the tuned odds are active. It keeps its finished texts, so the
  // defaults can be restored before the checks.
  const HelpPage tuned_mali = MaLiHelpPages().front();
  SetActiveOdds(OddsConfig{});
  EXPECT_TRUE(std::any_of(tuned_mali.rows.begin(), tuned_mali.rows.end(), [](const HelpRow& r) {
    return r.cells[0] == "×12 ×16 ×24 → big Orange, Mango, Bell";
  }));
  EXPECT_TRUE(std::any_of(tuned_mali.rows.begin(), tuned_mali.rows.end(), [](const HelpRow& r) {
    return r.cells == std::array<std::string, 3>{"BAR", "×300 (1)", "×100 (1)"};
  }));

  // The poker page takes its table as an argument, so the active odds play no part. The table runs
  // from the lowest hand to the highest and the page the other way: the last entry, 250, appears
  // in row 0 and the first, 1, in row 8.
  const HelpPage poker = Pk5HelpPages({1, 2, 3, 4, 5, 7, 10, 20, 250}).front();
  EXPECT_EQ(poker.rows.front().cells[0], "Royal Flush");
  EXPECT_EQ(poker.rows.front().cells[1], "×250");
  EXPECT_EQ(poker.rows[8].cells[0], "7Pair or Better");
  EXPECT_EQ(poker.rows[8].cells[1], "×1");
}

}  // namespace
}  // namespace pa
