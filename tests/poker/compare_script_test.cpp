/*
 * Runs whole compare-game scripts through the command-line entry point and checks the state they
 * print. Play gives each run an empty data folder and seed 2, then turns every output line into
 * one JSON dump, so a test reads the game's progress as dumps[0], dumps[1] and so on. The tests
 * check the dump count with ASSERT before indexing, as a script that stops early yields fewer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/script_command.h"
#include "support/test_paths.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Plays the compare game's driver scripts as a player would, from a poker win (seed 2: a
// Two Pair worth 20), and reads their dumps.
class CompareScript : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<Json> Play(const std::string& name) {
    std::istringstream in;
    std::ostringstream out, err;
    const int code = cli::RunScript({test::ScriptPath(name), "--data-dir", folder_, "--seed", "2"},
                                    in, out, err);
    EXPECT_EQ(code, 0) << err.str();
    std::vector<Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
  }

  // The process id keeps test processes running at the same time out of each other's folder.
  const std::string folder_ =
      (fs::temp_directory_path() / ("pa-compare-script-" + std::to_string(::getpid()))).string();
};

TEST_F(CompareScript, FiveWonLevelsBringTheBonusHomeToThePokerCredits) {
  const auto dumps = Play("compare_five_levels.script");
  ASSERT_EQ(dumps.size(), 4u);
  EXPECT_EQ(dumps[0]["compare"], true);
  EXPECT_EQ(dumps[0]["compare_game"]["Img_Card"], Json::parse("[6, 22, 21, 31, 40]"));
  EXPECT_EQ(dumps[0]["buttons"]["BTN_DoCompare"], false);
  EXPECT_EQ(dumps[0]["buttons"]["Fun_BTN_Close"], true);
  EXPECT_EQ(dumps[1]["compare_game"]["c_type"], 5);
  EXPECT_EQ(dumps[1]["compare_game"]["Cmp_WinScore"], 60);  // 20 x 3
  EXPECT_EQ(dumps[1]["buttons"]["Fun_BTN_Close"], false);
  // 20 x 3 x 3 x 2 x 4 x 2, and the bonus.
  EXPECT_EQ(dumps[2]["poker"]["CompareScore"], 502880);
  // One above the five levels won.
  EXPECT_EQ(dumps[2]["compare_game"]["Lv"], 6);
  EXPECT_EQ(dumps[2]["compare_game"]["Img_Card"], Json::parse("[40, 10, 2, 51, 13]"));
  EXPECT_EQ(dumps[2]["dialog"]["active"], true);
  EXPECT_EQ(dumps[2]["dialog"]["mode"], "Nothing");
  EXPECT_EQ(dumps[3]["compare"], false);
  // The dumps are const, and reading a missing key of a const Json is not allowed, so absence is
  // asked with contains.
  EXPECT_FALSE(dumps[3].contains("compare_game"));
  EXPECT_FALSE(dumps[3]["flows"].contains("Cs_ComPareUI"));
  // 990 is the balance without the prize, as the lost game below shows; the win is 2880 plus a
  // bonus of 500000.
  EXPECT_EQ(dumps[3]["credits"]["GsData"]["MyCoins"], 990 + 502880);
  EXPECT_EQ(dumps[3]["store"]["DuVi01_Credit"], 990 + 502880);
}

TEST_F(CompareScript, ALostFirstGuessHandsBackNothing) {
  const auto dumps = Play("compare_lose.script");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["compare_game"]["Img_BigCard"], 10);
  EXPECT_EQ(dumps[0]["poker"]["CompareScore"], 0);
  EXPECT_EQ(dumps[0]["buttons"]["BTN_Score"], false);
  EXPECT_EQ(dumps[1]["poker"]["WinScore"], 0);
  EXPECT_EQ(dumps[1]["credits"]["GsData"]["MyCoins"], 990);
}

}  // namespace
}  // namespace pa
