// The app run as "pocket-arcade script" runs it, from a fresh data folder: start-up, the
// lobby, free credits from both networks, both machines and back, with the balance checked
// where it must have been stored.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/script_command.h"
#include "support/dump_fields.h"
#include "support/test_paths.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class WholeSession : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs the script (a file under tests/scripts/, or "-" with text) in a fresh data folder.
  std::vector<Json> Run(const std::string& file, const std::string& language,
                        const std::string& text = "") {
    fs::remove_all(folder_);
    std::istringstream in(text);
    std::ostringstream out, err;
    const std::string path = file == "-" ? file : test::ScriptPath(file);
    const int code = cli::RunScript(
        {path, "--data-dir", folder_.string(), "--seed", "2", "--lang", language}, in, out, err);
    EXPECT_EQ(code, 0) << err.str();
    std::vector<Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
  }

  const fs::path folder_ =
      fs::temp_directory_path() / ("pa-whole-session-" + std::to_string(::getpid()));
};

int Coins(const Json& dump) { return dump["credits"]["GsData"]["MyCoins"]; }
int MaryCoins(const Json& dump) { return dump["credits"]["MaLiData01"]["MyCoins"]; }
void CheckSession(const std::vector<Json>& d) {
  ASSERT_EQ(d.size(), 12u);
  // Start-up: the first run stores the start balance; the screen mode is set.
  EXPECT_EQ(d[0]["screen"], "MyLoading");
  EXPECT_EQ(d[0]["store"], Json::parse(R"({"DuVi01_Credit": 1000})"));
  EXPECT_EQ(d[0]["loading"], Json::parse(R"({"Pa": "ad_01", "T_cnt": 0, "Isshow": false})"));
  EXPECT_EQ(d[0]["app"]["resolution"], Json::parse("[480, 854]"));
  EXPECT_EQ(d[0]["app"]["never_sleep"], true);
  // The interstitial goes on at the 16th blink; its outcome is consumed on the way out.
  EXPECT_EQ(d[1]["loading"]["T_cnt"], 16);
  EXPECT_EQ(d[1]["flows"]["MyLoading"], "ad_03");
  EXPECT_EQ(d[1]["mailboxes"]["Ads_Flow"], "Video_ShowAds");
  EXPECT_EQ(d[2]["screen"], "MyGameLobby");
  EXPECT_FALSE(d[2].contains("loading"));
  EXPECT_EQ(d[2]["mailboxes"]["BannerCmd"], "Load");
  EXPECT_EQ(d[2]["mailboxes"]["Ads_Flow"], "");
  EXPECT_EQ(d[2]["labels"]["Txt_MyCoin"], "1000");
  // Free credits: the secondary first, then the primary; each reward is stored at once.
  EXPECT_EQ(d[3]["lobby"]["Ads_Showmode"], 1);
  EXPECT_EQ(Coins(d[3]), 1300);
  EXPECT_EQ(test::StoredCredits(d[3]), 1300);
  EXPECT_EQ(d[3]["dialog"]["note"], "+ 300 \n\n$：1300");
  EXPECT_EQ(d[3]["labels"]["Txt_MyCoin"], "1300");
  EXPECT_EQ(d[4]["lobby"]["Ads_Showmode"], 0);
  EXPECT_EQ(Coins(d[4]), 1600);
  EXPECT_EQ(test::StoredCredits(d[4]), 1600);
  EXPECT_EQ(d[4]["mailboxes"]["Ads_mode"], "Coins");
  // Little Mary works on its own copy and stores it after the stake and after the win.
  EXPECT_EQ(d[5]["screen"], "Cs_PlayMaLi_UI");
  EXPECT_EQ(MaryCoins(d[5]), 1600 - 4);
  EXPECT_EQ(test::StoredCredits(d[5]), 1600 - 4);
  const int won = d[6]["little_mary"]["G_TotalWin"];
  EXPECT_GT(won, 0);
  EXPECT_EQ(MaryCoins(d[6]), 1600 - 4 + won);
  EXPECT_EQ(test::StoredCredits(d[6]), MaryCoins(d[6]));
  // A fresh lobby reloads the stored balance.
  EXPECT_EQ(d[7]["screen"], "MyGameLobby");
  EXPECT_EQ(Coins(d[7]), test::StoredCredits(d[6]));
  EXPECT_EQ(d[7]["lobby"]["Ads_Showmode"], 0);
  EXPECT_EQ(d[7]["mailboxes"]["IsNeedOutShowAD"], false);
  // Poker: the raise is taken at once but stored only with the scored win.
  EXPECT_EQ(d[8]["screen"], "Play5PK");
  EXPECT_EQ(Coins(d[8]), Coins(d[7]) - 10);
  EXPECT_EQ(test::StoredCredits(d[8]), Coins(d[7]));
  const int scored = d[8]["poker"]["WinScore"];
  EXPECT_GT(scored, 0);
  EXPECT_EQ(Coins(d[9]), Coins(d[8]) + scored);
  EXPECT_EQ(test::StoredCredits(d[9]), Coins(d[9]));
  EXPECT_EQ(d[10]["screen"], "MyGameLobby");
  EXPECT_EQ(Coins(d[10]), test::StoredCredits(d[9]));
  EXPECT_EQ(d[10]["app"]["camera"]["size"], 427.0);
  // The second exit from Little Mary goes straight back, with the balance untouched.
  EXPECT_EQ(d[11]["screen"], "MyGameLobby");
  EXPECT_EQ(d[11]["mailboxes"]["IsNeedOutShowAD"], true);
  EXPECT_EQ(Coins(d[11]), Coins(d[10]));
  EXPECT_EQ(test::StoredCredits(d[11]), Coins(d[10]));
}

// The session plays the same in both languages; only the texts differ.
TEST_F(WholeSession, FromStartThroughBothMachinesAndBackStoresTheBalanceAtEachStep) {
  const std::vector<Json> english = Run("whole_session.script", "en");
  CheckSession(english);
  const std::vector<Json> chinese = Run("whole_session.script", "zh-TW");
  CheckSession(chinese);
  ASSERT_EQ(english.size(), chinese.size());
  for (std::size_t i = 0; i < english.size(); ++i) {
    EXPECT_EQ(english[i]["credits"], chinese[i]["credits"]) << i;
    EXPECT_EQ(english[i]["store"], chinese[i]["store"]) << i;
  }
}

// An app-open advert shown at start and never dismissed: the lobby opens at the 101st blink,
// after at least 30.3 s, and the banner is asked for.
TEST_F(WholeSession, AnAppOpenAdvertThatIsNeverDismissedIsLeftAtTheHundredAndFirstBlink) {
  const std::vector<Json> d = Run("-", "en", R"(frames 1
ad primary init
frames 2
ad primary loaded app_open
frames 1
ad primary opened app_open
until loading.T_cnt 100 40
dump
until screen MyGameLobby 1
dump
)");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["loading"]["Pa"], "ad_02");
  EXPECT_EQ(d[0]["mailboxes"]["NowShowStep"], 2);
  EXPECT_EQ(d[0]["mailboxes"]["BannerCmd"], "");
  EXPECT_EQ(d[1]["mailboxes"]["BannerCmd"], "Load");
  EXPECT_GT(d[1]["time"].get<double>(), 101 * 0.3);
  EXPECT_EQ(d[1]["mailboxes"]["NowShowStep"], 2);
}

}  // namespace
}  // namespace pa
