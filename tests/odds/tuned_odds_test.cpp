// One odds table for the game and the tools: its defaults are the rules as written, and a
// tuned configuration file changes a seeded round of the game and the tools' figures alike.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/odds_compare_command.h"
#include "cli/odds_little_mary_command.h"
#include "cli/odds_poker_command.h"
#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "little_mary/ma_li_data01.h"
#include "odds/little_mary_exact.h"
#include "platform/record_set.h"
#include "poker/compare_rules.h"
#include "poker/pay_table.h"
#include "shell/odds_config.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

TEST(TunedOdds, TheDefaultsAreTheRulesAsWritten) {
  const OddsConfig defaults;
  EXPECT_EQ(defaults.poker.paytable, (PayTable{1, 2, 3, 4, 5, 7, 10, 20, 100}));
  const LittleMaryOdds& lm = defaults.little_mary;
  EXPECT_EQ(lm.big_2_4_pays, MaLiData01::Rate1);
  EXPECT_EQ(lm.big_5_7_pays, MaLiData01::Rate2);
  EXPECT_EQ(lm.big_bar_countdown, (OddsRange{kBar500Reload.lo, kBar500Reload.hi}));
  EXPECT_EQ(lm.small_bar_countdown, (OddsRange{kBar100Reload.lo, kBar100Reload.hi}));
  EXPECT_EQ(lm.train_countdown, (OddsRange{kTrainLightReload.lo, kTrainLightReload.hi}));
  EXPECT_EQ(defaults.double_up.level_bonus, kCompareLevelBonus);
}

// A shipped configuration with the odds table tuned: every result a big bar paying 1000,
// a richer royal flush and a bigger double-up bonus.
class TunedFile : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game: the tools read its odds
  TunedFile() {
    fs::create_directories(folder_);
    std::ifstream in(fs::path(PA_SOURCE_DIR) / "config" / "pocket-arcade.json");
    nlohmann::json config = nlohmann::json::parse(in);
    auto& odds = config["odds"];
    odds["little_mary"]["result_chances"] = {
        {"big_bar", 1}, {"small_bar", 0}, {"train", 0}, {"ordinary", 0}, {"out_of", 1}};
    odds["little_mary"]["pays"]["big_bar"] = 1000;
    odds["poker"]["paytable"][8] = 800;
    odds["double_up"]["level_bonus"] = 900000;
    std::ofstream(file_) << config.dump(2);
  }
  ~TunedFile() override { fs::remove_all(folder_); }

  // The process id and test name keep tests running side by side out of each other's folder. This
  // member must stay ahead of file_, which is built from it.
  const fs::path folder_ =
      fs::temp_directory_path() / ("pa-tuned-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const fs::path file_ = folder_ / "tuned.json";
};

TEST_F(TunedFile, ChangesASeededRoundOfTheGame) {
  GameOptions options;
  options.settings_file = folder_ / "settings.json";
  options.seed = 2;  // with the rules as written: a train headed at lamp 20
  options.config_file = file_;
  HeadlessApp app(options);
  std::ifstream script(fs::path(PA_SOURCE_DIR) / "tests/scripts/little_mary_round.script");
  std::ostringstream out, err;
  ASSERT_EQ(RunScriptLines(app, script, out, err), 0) << err.str();
  std::istringstream lines(out.str());
  std::vector<nlohmann::json> dumps;
  for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(dumps.size(), 4u);
  const auto& mary = dumps[2]["little_mary"];
  EXPECT_EQ(mary["R_LightNum"], 0);  // the big bar
  EXPECT_EQ(mary["R_LightNum5"], nlohmann::json({0, 0, 0, 0, 0}));
  EXPECT_GE(mary["TotalWinScore"].get<int>(), 1000);  // one credit on the bar, at 1000
}

TEST_F(TunedFile, ChangesTheToolsFigures) {
  // Runs one command, expects exit code 0 and parses what it printed as JSON. The command is a
  // generic parameter, so the same helper serves the different tools.
  const auto run = [](auto command, std::vector<std::string> args) {
    std::ostringstream out, err;
    EXPECT_EQ(command(args, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
  };
  const std::string tuned = file_.string();
  const auto poker = run(cli::RunOddsPoker, {"--json"});
  const auto tuned_poker = run(cli::RunOddsPoker, {"--config", tuned, "--json"});
  EXPECT_EQ(tuned_poker["paytable"][8], 800);
  // Raising one pay can only raise the return under best play, so the comparison needs no exact
  // figure.
  EXPECT_GT(tuned_poker["return_value"].get<double>(), poker["return_value"].get<double>());
  EXPECT_EQ(run(cli::RunOddsCompare, {"--config", tuned, "--json"})["level_bonus"], 900000);
  // The command puts the table back when it ends.
  EXPECT_EQ(ActiveOdds(), OddsConfig{});

  // ReadLittleMaryDraw takes no argument, so the tuned table has to be made active before it is
  // called.
  SetActiveOdds(LoadGameConfig(file_).config.odds);
  const odds::LittleMaryDrawOrError draw = odds::ReadLittleMaryDraw();
  ASSERT_FALSE(draw.error) << *draw.error;
  const odds::LittleMaryChain chain(draw.draw);
  // One credit on the last of eight bets and nothing elsewhere. A certain big bar at 1000 returns
  // 1000 per credit; the bound of 999.999 leaves room for rounding in the solve.
  const odds::LittleMaryReturn bar_only = chain.Evaluate({0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_NEAR(bar_only.kind_share[odds::kBigBar], 1.0, 1e-9);
  EXPECT_GT(bar_only.return_per_credit, 999.999);
}

// Starts from the tuned file and widens only the countdowns. The new file lies in the same folder,
// so the fixture removes it as well.
TEST_F(TunedFile, CountdownsTooLongForTheExactSolveAreRefusedPlainly) {
  std::ifstream in(file_);
  nlohmann::json config = nlohmann::json::parse(in);
  for (const char* countdown : {"big_bar", "small_bar", "train"}) {
    // All three countdowns are set to 900 to 1000, which puts the number of states over the
    // solver's limit. The command must then return 1 and explain itself on the error stream.
    config["odds"]["little_mary"]["countdowns"][countdown] = {900, 1000};
  }
  const fs::path wide = folder_ / "wide.json";
  std::ofstream(wide) << config.dump();
  std::ostringstream out, err;
  EXPECT_EQ(cli::RunOddsLittleMary({"--exact", "--config", wide.string()}, out, err), 1);
  EXPECT_NE(err.str().find("states; the exact solve takes at most"), std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace pa
