/*
 * Runs whole Little Mary visits from script files on the headless app and checks the JSON dumps
 * they print. RunScriptFile feeds a script to the app and collects one dump per output line, and
 * the tests compare the dumps in script order. WinByTheRules recomputes a win from a dump alone,
 * so the amount the screen paid is checked against the round rules. Every test keeps its settings
 * file in a folder of its own.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"
#include "support/test_paths.h"

namespace pa {
namespace {

using Json = nlohmann::ordered_json;

// The outcome of one script: the runner's return code, where 0 is success, the parsed dumps in the
// order they were printed, and the error text shown when a run fails.
struct ScriptRun {
  int code;
  std::vector<Json> dumps;
  std::string err;
};

// Each test's settings file, so the dump shows what was stored.
class LittleMaryScript : public ::testing::Test {
 protected:
  LittleMaryScript() {
    // Clears what an earlier run may have left under the same name, since stored coins or
    // countdowns would change the starting point.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~LittleMaryScript() override { std::filesystem::remove_all(folder_); }

  GameOptions Options(std::uint64_t seed = GameOptions::kDefaultSeed) const {
    GameOptions options;
    options.settings_file = folder_ / "settings.json";
    options.seed = seed;
    return options;
  }

  // The process id and the test name together keep tests that run at the same time from sharing a
  // store.
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      ("pa-little-mary-" + std::to_string(::getpid()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

ScriptRun RunScriptFile(HeadlessApp& app, const std::string& name) {
  std::ifstream in(test::ScriptPath(name));
  std::ostringstream out, err;
  const int code = RunScriptLines(app, in, out, err);
  ScriptRun run{code, {}, err.str()};
  std::istringstream lines(out.str());
  // Each dump has to fill exactly one line; a line that is not JSON makes parse throw and fails
  // the test.
  for (std::string line; std::getline(lines, line);) run.dumps.push_back(Json::parse(line));
  return run;
}

// The win of a result as the rules pay it, from what the dump shows: the stopped lamp or the
// five train lamps, then each send light's lamp.
std::int32_t WinByTheRules(Json& mary) {
  const auto bets = mary["MyBetCoin"].get<std::array<std::int32_t, 8>>();
  // LampPayout reads the multipliers from the round data, so the dumped ones are written back
  // there first. This changes the live round state, so call it only after the script has run.
  MaLiData01::Get().round.R_Rate_a = mary["R_Rate_a"];
  MaLiData01::Get().round.R_Rate_b = mary["R_Rate_b"];
  const auto train = mary["R_LightNum5"].get<std::vector<std::int32_t>>();
  const std::int32_t head = mary["R_LightNum"];
  std::int32_t win = 0;
  // A last entry other than 0 marks a train, and then all five lamps pay. Otherwise only the
  // stopped lamp does. Send lights are added in both cases, at lamps reached from the head by
  // their offsets.
  if (train[4] != 0) {
    for (std::int32_t lamp : train) win += LampPayout(MaLiData01::Get().round, bets, lamp);
  } else {
    win += LampPayout(MaLiData01::Get().round, bets, head);
  }
  for (std::int32_t offset : mary["SendLight_N"]) {
    win += LampPayout(MaLiData01::Get().round, bets, MaLiData01::SendLightTarget(head, offset));
  }
  return win;
}

TEST_F(LittleMaryScript, SeededRoundTakesTheStakeAndPaysTheWinByTheRules) {
  HeadlessApp app(Options(2));  // seed 2: a winning train
  ScriptRun run = RunScriptFile(app, "little_mary_round.script");
  ASSERT_EQ(run.code, 0) << run.err;
  // The dumps follow the round: stakes set, run started, win waiting for its choice, win taken.
  // The stakes 2 + 1 + 1 cost 4, so the balance goes from start to start - 4 and ends at start - 4
  // + win.
  ASSERT_EQ(run.dumps.size(), 4u);
  Json& staked = run.dumps[0];
  Json& started = run.dumps[1];
  Json& gamble = run.dumps[2];
  Json& done = run.dumps[3];

  const std::int32_t start = staked["credits"]["MaLiData01"]["MyCoins"];
  EXPECT_EQ(staked["little_mary"]["MyBetCoin"], Json({2, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(staked["labels"]["Txt_TotalBet"], "4");
  EXPECT_EQ(started["credits"]["MaLiData01"]["MyCoins"], start - 4);
  EXPECT_EQ(started["store"]["DuVi01_Credit"], start - 4);

  const std::int32_t win = gamble["little_mary"]["TotalWinScore"];
  EXPECT_EQ(gamble["little_mary"]["R_LightNum5"], Json({20, 19, 18, 17, 16}));
  EXPECT_EQ(gamble["little_mary"]["lit_lamps"].size(), 5u);
  EXPECT_GT(win, 0);
  EXPECT_EQ(win, WinByTheRules(gamble["little_mary"]));
  EXPECT_EQ(gamble["labels"]["Txt_MyWinScore"], std::to_string(win));

  EXPECT_EQ(done["credits"]["MaLiData01"]["MyCoins"], start - 4 + win);
  EXPECT_EQ(done["store"]["DuVi01_Credit"], start - 4 + win);
  EXPECT_EQ(done["labels"]["Txt_MyCoins"], std::to_string(start - 4 + win));
  EXPECT_EQ(done["little_mary"]["G_TotalBet"], 4);
  EXPECT_EQ(done["little_mary"]["G_TotalWin"], win);
  EXPECT_EQ(done["little_mary"]["Ads_cnt01"], 24);
  EXPECT_EQ(done["store"]["Ads_cnt01"], 24);

  // Recalled once over: the stakes, the train's five lamps with what they paid, the win taken.
  EXPECT_EQ(gamble["history"]["rounds"]["LittleMary"], Json::array()) << "not over yet";
  const Json& recalled = done["history"]["rounds"]["LittleMary"];
  ASSERT_EQ(recalled.size(), 1u);
  const Json& round = recalled[0]["detail"];
  EXPECT_EQ(round["stakes"], Json({2, 0, 0, 1, 0, 0, 0, 1}));
  ASSERT_EQ(round["runs"].size(), 1u);
  std::int32_t paid = 0;
  std::vector<std::int32_t> lamps;
  for (const Json& lit : round["runs"][0]["lit"]) {
    lamps.push_back(lit["lamp"]);
    paid += lit["pay"].get<std::int32_t>();
  }
  EXPECT_EQ(lamps, (std::vector<std::int32_t>{20, 19, 18, 17, 16}));
  // The recalled lamps must account for the whole win, which ties the history to the amount the
  // rules gave above.
  EXPECT_EQ(paid, win);
  EXPECT_EQ(round["gamble"], Json::array());
  EXPECT_EQ(round["taken"], win);
}

TEST_F(LittleMaryScript, KeysPlayTheRoundTheirButtonsPlay) {
  std::vector<Json> runs[2];
  const char* scripts[2] = {"little_mary_round.script", "little_mary_keys.script"};
  for (int k = 0; k < 2; ++k) {
    // Both scripts must begin from an empty store and the same seed, so the file is removed before
    // the app is built. Otherwise the second run would start with the first one's coins and
    // countdowns, and the dumps could not match.
    std::filesystem::remove_all(folder_ / "settings.json");
    HeadlessApp app(Options(2));
    ScriptRun run = RunScriptFile(app, scripts[k]);
    ASSERT_EQ(run.code, 0) << scripts[k] << ": " << run.err;
    runs[k] = std::move(run.dumps);
  }
  ASSERT_EQ(runs[1].size(), runs[0].size());
  for (std::size_t d = 0; d < runs[0].size(); ++d) {
    for (const char* section : {"little_mary", "credits", "store", "labels"}) {
      EXPECT_EQ(runs[1][d][section], runs[0][d][section]) << "dump " << d << " " << section;
    }
  }
}

TEST_F(LittleMaryScript, LeavingTwiceReturnsToTheLobbyWithAnAdvertOnlyTheFirstTime) {
  HeadlessApp app(Options());
  ScriptRun run = RunScriptFile(app, "little_mary_leave.script");
  ASSERT_EQ(run.code, 0) << run.err;
  // The first two dumps show the leave dialog and the round-over panel, and the other two the
  // lobby after the first and the second exit.
  ASSERT_EQ(run.dumps.size(), 4u);
  EXPECT_EQ(run.dumps[0]["dialog"]["mode"], "GoLobby");
  EXPECT_EQ(run.dumps[0]["dialog"]["active"], true);
  // The round-over panel of a visit that staked nothing says so in one line.
  EXPECT_EQ(run.dumps[1]["labels"]["Txt_NothingStaked"], "本次沒有押分。");
  EXPECT_FALSE(run.dumps[1]["labels"].contains("Txt_Bet"));
  EXPECT_EQ(run.dumps[2]["screen"], "MyGameLobby");
  EXPECT_EQ(run.dumps[2]["mailboxes"]["IsNeedOutShowAD"], false);
  // Once the lobby is the current screen, the dump must carry neither the game's section nor its
  // flow state.
  EXPECT_FALSE(run.dumps[2].contains("little_mary"));
  EXPECT_FALSE(run.dumps[2]["flows"].contains("Cs_PlayMaLi_UI"));
  // The second exit goes in the frame after Next, with no advert overlay.
  EXPECT_EQ(run.dumps[3]["screen"], "MyGameLobby");
  EXPECT_EQ(run.dumps[3]["mailboxes"]["IsNeedOutShowAD"], true);
}

}  // namespace
}  // namespace pa
