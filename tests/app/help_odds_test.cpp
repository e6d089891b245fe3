// The odds figures on the machines' help pages: worked out from the active odds table away
// from the frame, shown once ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "little_mary/cs_play_ma_li_ui.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "poker/pay_table.h"
#include "poker/poker_paths.h"
#include "shell/cs_help_panel.h"
#include "shell/gs_data.h"
#include "shell/help_texts.h"
#include "support/label_width.h"
#include "support/screen_harness.h"

namespace pa {
namespace {

// One run of the suite: the screen to open, the odds to play with and the figures expected from
// them. The expected strings depend on the pays, so changing a table means working them out again.
struct OddsCase {
  const char* name;
  std::string_view screen;
  int language_mode;  // 0 Chinese, 1 English
  int chances_page;   // the page with the figures
  PayTable paytable;
  std::array<std::int32_t, 3> big_2_4_pays;
  std::int32_t big_bar_pay;
  const char* return_text;   // as the workbench prints it
  const char* first_chance;  // the first row's chance
  bool table_new = false;    // not yet worked out in this process: the page shows it working
};

// Starts from the defaults and replaces only the odds, so nothing else differs between the cases.
GameConfig ConfigOf(const OddsCase& c) {
  GameConfig config = DefaultGameConfig();
  config.odds.poker.paytable = c.paytable;
  config.odds.little_mary.big_2_4_pays = c.big_2_4_pays;
  config.odds.little_mary.big_bar_pay = c.big_bar_pay;
  return config;
}

class HelpOdds : public test::ScreenHarness, public ::testing::WithParamInterface<OddsCase> {
 protected:
  // The odds go in through the harness's constructor, so they are in place before any screen is
  // created.
  HelpOdds() : ScreenHarness({.config = ConfigOf(GetParam())}) {}

  Cs_HelpPanel& OpenChancesPage() {
    // Set before the screen is created, so that the screen and its help come up in the language of
    // the case.
    GsData::Get().LanguageMode = GetParam().language_mode;
    GameObject* root = scene_.Instantiate(GetParam().screen);
    Frames(2);
    Cs_HelpPanel* panel = root->GetComponentInChildren<Cs_HelpPanel>();
    EXPECT_TRUE(Press("MyBTN_Help"));
    // Help opens on page 0, so the number of presses equals the page index: two presses reach page
    // 2.
    for (int page = 0; page < GetParam().chances_page; ++page) EXPECT_TRUE(Press("MyBTN_HelpNext"));
    return *panel;
  }

  // The text of the shown cells of the panel, row by row.
  static std::vector<std::array<std::string, 3>> ShownRows(const Cs_HelpPanel& panel) {
    // A hidden cell is left as an empty string and a row without any shown cell is dropped, so the
    // first entry is the first row a player sees.
    std::vector<std::array<std::string, 3>> rows;
    for (const auto& row : panel.Txt_HelpCells) {
      std::array<std::string, 3> cells;
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (Shown(&row[c]->Object())) cells[c] = row[c]->Text();
      }
      if (cells != std::array<std::string, 3>{}) rows.push_back(cells);
    }
    return rows;
  }

  // The placeholder stands in the first cell of the first shown row. A panel with no rows counts
  // as not working, which is why the test checks for rows once the wait is over.
  bool Working(const Cs_HelpPanel& panel) {
    const auto rows = ShownRows(panel);
    return !rows.empty() && rows.front()[0] == help_text::kFiguresWorking.Get();
  }
};

TEST_P(HelpOdds, ShowsTheActiveTablesChancesAndReturnOnceWorkedOut) {
  Cs_HelpPanel& panel = OpenChancesPage();
  // The screen and its help opened without waiting for the figures.
  if (GetParam().table_new) {
    // Asked only of tables that are new to the process: the figures of a default table may already
    // be known from an earlier test and then appear at once.
    EXPECT_TRUE(Working(panel));
  }
  // The solve runs on the background thread in real time; frames go on meanwhile.
  ASSERT_TRUE(RunUntil(
      [&] {
        // Frames alone pass too quickly for the background thread; the pause gives it real time,
        // so the frame limit is not used up before the solve ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return !Working(panel);
      },
      600));
  // Read again after the wait, since the earlier rows held the placeholder.
  const auto rows = ShownRows(panel);
  ASSERT_FALSE(rows.empty());
  for (const auto& row : panel.Txt_HelpCells) {
    for (Label* cell : row) {
      if (Shown(&cell->Object())) {
        // Measured on the finished figures, whose length depends on the table and the language; a
        // wider text would run out of its cell.
        EXPECT_LE(test::LaidOutTextWidth(*cell), cell->Object().Size().x) << cell->Text();
      }
    }
  }
  EXPECT_EQ(rows.front()[2], GetParam().first_chance);
  // Searches all rows, so the return may move to another line of the page without breaking the
  // test.
  const bool has_return = std::any_of(rows.begin(), rows.end(),
                                      [](const auto& r) { return r[2] == GetParam().return_text; });
  EXPECT_TRUE(has_return) << GetParam().return_text;
}

// Each machine runs once in English with default odds and once in Chinese with tuned ones. For
// Little Mary the lower bar pay, 300 for 500, outweighs the raised 12, 16, 24: the return falls
// from 8.2089 to 6.3262 while the first chance stays at 3.7351%. For poker, raising the last pay
// from 100 to 250 lifts the return from 1.0515 to 1.0544 and the first chance from 0.0017% to
// 0.0020%. The names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(DefaultAndTuned, HelpOdds,
                         ::testing::Values(OddsCase{"little_mary_default",
                                                    Cs_PlayMaLi_UI::kTemplatePath,
                                                    1,
                                                    2,
                                                    {1, 2, 3, 4, 5, 7, 10, 20, 100},
                                                    {10, 15, 20},
                                                    500,
                                                    "8.2089",
                                                    "3.7351%"},
                                           OddsCase{"little_mary_tuned",
                                                    Cs_PlayMaLi_UI::kTemplatePath,
                                                    0,
                                                    2,
                                                    {1, 2, 3, 4, 5, 7, 10, 20, 100},
                                                    {12, 16, 24},
                                                    300,
                                                    "6.3262",
                                                    "3.7351%",
                                                    true},
                                           OddsCase{"poker_default",
                                                    poker_path::kScreenEn,
                                                    1,
                                                    1,
                                                    {1, 2, 3, 4, 5, 7, 10, 20, 100},
                                                    {10, 15, 20},
                                                    500,
                                                    "1.0515406624",
                                                    "0.0017%"},
                                           OddsCase{"poker_tuned",
                                                    poker_path::kScreenTw,
                                                    0,
                                                    1,
                                                    {1, 2, 3, 4, 5, 7, 10, 20, 250},
                                                    {10, 15, 20},
                                                    500,
                                                    "1.0543670153",
                                                    "0.0020%",
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pa
