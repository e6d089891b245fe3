// The statistics page over the headless driver: seeded rounds of both machines show on it,
// the figures survive a second run on the same data folder, and Reset asks before clearing.
#include "lobby/statistics_page.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "little_mary/ma_li_data01.h"
#include "lobby/statistics_texts.h"
#include "shell/play_statistics.h"
#include "shell/settings_keys.h"
#include "support/test_paths.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

class StatisticsPageScript : public ::testing::Test {
 protected:
  StatisticsPageScript() {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~StatisticsPageScript() override { fs::remove_all(folder_); }

  // A fresh run (as a restart would be) on the test's data folder; its dumps.
  std::vector<Json> Run(const std::string& name) {
    GameOptions options;
    options.settings_file = folder_ / "settings.json";
    options.seed = 2;
    HeadlessApp app(options);
    std::ifstream script(test::ScriptPath(name));
    std::ostringstream out, err;
    EXPECT_EQ(RunScriptLines(app, script, out, err), 0) << name << ": " << err.str();
    std::vector<Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
  }

  const fs::path folder_ =
      fs::temp_directory_path() / ("pa-statistics-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// The figures a page dump shows for one machine ("MaLi" or "5PK").
struct Figures {
  std::string rounds, staked, won, return_rate, biggest_win;
  std::vector<std::string> kinds;
  static Figures Of(const Json& labels, const std::string& prefix, int kinds) {
    Figures f{labels["Txt_" + prefix + "Rounds"],     labels["Txt_" + prefix + "Staked"],
              labels["Txt_" + prefix + "Won"],        labels["Txt_" + prefix + "Return"],
              labels["Txt_" + prefix + "BiggestWin"], {}};
    for (int k = 0; k < kinds; ++k) {
      f.kinds.push_back(labels["Txt_" + prefix + "Kinds[" + std::to_string(k) + "]"]);
    }
    return f;
  }
};

TEST_F(StatisticsPageScript, ShowsSeededRoundsOfBothMachinesAndKeepsThemAcrossARestart) {
  const std::vector<Json> dumps = Run("statistics_rounds.script");
  ASSERT_EQ(dumps.size(), 3u);
  const Json& mary = dumps[0]["little_mary"];
  const Json& poker = dumps[1]["poker"];
  ASSERT_EQ(dumps[2]["screen"], "StatisticsPage");
  const Json& labels = dumps[2]["labels"];

  // Little Mary: stakes 1 + 1 + 1, a train (seed 2), paid by the rules before the gamble.
  const std::int32_t mary_win = mary["TotalWinScore"];
  ASSERT_GT(mary_win, 0);
  ASSERT_NE(mary["R_LightNum5"][4], 0);
  const Figures mali = Figures::Of(labels, "MaLi", 4);
  EXPECT_EQ(mali.rounds, "1");
  EXPECT_EQ(mali.staked, "3");
  EXPECT_EQ(mali.won, std::to_string(mary_win));
  EXPECT_EQ(mali.biggest_win, std::to_string(mary_win));
  EXPECT_EQ(mali.return_rate, StatisticsPage::ReturnText(3, mary_win));
  EXPECT_THAT(mali.kinds, ::testing::ElementsAre("0", "0", "1", "0"));

  // Poker: three hands at one bet each; each hand's type counted once.
  const std::int32_t stake = poker["TotalBet"].get<std::int32_t>() * 3;
  const std::int32_t poker_win = poker["WinScore"];
  const Figures pk = Figures::Of(labels, "5PK", 10);
  EXPECT_EQ(pk.rounds, "1");
  EXPECT_EQ(pk.staked, std::to_string(stake));
  EXPECT_EQ(pk.won, std::to_string(poker_win));
  std::vector<std::string> types(10, "0");
  std::vector<int> counts(10, 0);
  for (int h : {0, 1, 3}) ++counts[poker["WinType"][h].get<std::size_t>()];
  for (int t = 0; t < 10; ++t) types[static_cast<std::size_t>(t)] = std::to_string(counts[t]);
  EXPECT_EQ(pk.kinds, types);
  EXPECT_EQ(dumps[2]["credits"]["GsData"], dumps[1]["credits"]["GsData"]);  // never credits
  // The coach counted the one DRAW, in the visit and overall, for its three hands.
  EXPECT_EQ(labels["Txt_CoachDecisions"], "1 / 1");
  EXPECT_EQ(dumps[2]["store"][keys::kStatsCoachHands], 3);

  // A second run on the same folder shows the same figures.
  const std::vector<Json> again = Run("statistics_reset.script");
  ASSERT_FALSE(again.empty());
  for (const char* prefix : {"MaLi", "5PK"}) {
    for (const char* figure : {"Rounds", "Staked", "Won", "Return", "BiggestWin"}) {
      const std::string key = std::string("Txt_") + prefix + figure;
      EXPECT_EQ(again[0]["labels"][key], labels[key]) << key;
    }
  }
  for (const char* key : {"Txt_CoachDecisions", "Txt_CoachNotBest", "Txt_CoachGivenUp"}) {
    EXPECT_EQ(again[0]["labels"][key], labels[key]) << key;
  }
}

TEST_F(StatisticsPageScript, ResetAsksFirstAndClearsOnlyOnYes) {
  Run("statistics_rounds.script");
  const std::vector<Json> dumps = Run("statistics_reset.script");
  ASSERT_EQ(dumps.size(), 4u);
  EXPECT_EQ(dumps[0]["labels"]["Txt_MaLiRounds"], "1");
  EXPECT_EQ(dumps[1]["dialog"]["active"], false);  // NO keeps them
  EXPECT_EQ(dumps[1]["labels"]["Txt_MaLiRounds"], "1");
  EXPECT_EQ(dumps[2]["dialog"]["active"], true);
  // A page opened straight away, not through the loading screen, speaks Chinese.
  EXPECT_EQ(dumps[2]["dialog"]["note"], statistics_text::kResetQuestion.zh);
  for (const char* figure : {"Txt_MaLiRounds", "Txt_MaLiStaked", "Txt_5PKWon", "Txt_5PKKinds[0]",
                             "Txt_MaLiKinds[2]", "Txt_5PKBiggestWin"}) {
    EXPECT_EQ(dumps[3]["labels"][figure], "0") << figure;
  }
  EXPECT_EQ(dumps[3]["labels"]["Txt_5PKReturn"], "-");
  EXPECT_EQ(dumps[3]["labels"]["Txt_CoachDecisions"], "0 / 0");
  EXPECT_EQ(dumps[3]["labels"]["Txt_CoachGivenUp"], "- / -");
  EXPECT_EQ(dumps[3]["store"][keys::kCredit], dumps[0]["store"][keys::kCredit]);
}

TEST(PlayStatistics, BadStoredFiguresReadAsZeroAndTotalsStopAtTheTop) {
  SettingsStore store;
  ScopedServices services({nullptr, nullptr, &store, nullptr});
  store.SetInt(keys::kStatsMaLiRounds, -5);
  store.SetInt(keys::kStatsMaLiStaked, 2147483000);
  store.SetString(keys::kStatsMaLiKinds, "3,x,,7,9");
  MachineStatistics figures = LoadStatistics(kLittleMaryStatistics);
  EXPECT_EQ(figures.rounds, 0);
  EXPECT_THAT(figures.kinds, ::testing::ElementsAre(3, 0, 0, 7));
  RecordStake(kLittleMaryStatistics, 1000);
  RecordWin(kLittleMaryStatistics, 50);
  RecordWin(kLittleMaryStatistics, 20);
  RecordKind(kLittleMaryStatistics, 1);
  RecordKind(kLittleMaryStatistics, 99);  // no such kind: ignored
  figures = LoadStatistics(kLittleMaryStatistics);
  EXPECT_EQ(figures.rounds, 1);
  EXPECT_EQ(figures.staked, 2147483647);
  EXPECT_EQ(figures.won, 70);
  EXPECT_EQ(figures.biggest_win, 50);
  EXPECT_THAT(figures.kinds, ::testing::ElementsAre(3, 1, 0, 7));
  EXPECT_EQ(StatisticsPage::ReturnText(0, 0), "-");
  EXPECT_EQ(StatisticsPage::ReturnText(200, 193), "96.5 %");
}

}  // namespace
}  // namespace pa
