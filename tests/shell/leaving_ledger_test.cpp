// Leaving a machine never loses what it shows as won: whatever the machine is doing when the
// player confirms the exit, the balance it shows as it goes is the balance stored and the
// one the lobby opens with; going to the background stores that balance without stopping
// the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/script_command.h"
#include "support/dump_fields.h"
#include "support/mary_win_script.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using test::kMaryWinOnShow;
constexpr const char* kMaryQuit = R"(press MyBTN_QuitGame
press MyBTN_GO
dump
until flows.Cs_PlayMaLi_UI PA_WaitShowAds 1
press Fun_Btn_Next
until screen MyGameLobby 5
dump
)";

// Seed 3: hands 0, 1 and 3 at 20 a hand from 1000; the draw wins 20.
constexpr const char* kPokerBet = R"(open 5PK/Prefabs/Play_5PK_Tw
until flows.Play5PK PA_Bet 1
press Fun_Btn_BetAdd
press Fun_Btn_BetAdd
press Fun_Btn_CardAdd01
press Fun_Btn_CardAdd03
)";
constexpr const char* kPokerWinOnShow = R"(press Fun_Btn_DEAL
until flows.Play5PK PA_SltHold 2
press Fun_Btn_CHANGE_DEAL
until flows.Play5PK PA_WaitShowWin 5
)";
constexpr const char* kPokerQuit = R"(press Fun_Btn_GameExit
press MyBTN_GO
dump
until screen MyGameLobby 3
dump
)";

class LeavingLedger : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<Json> Run(const std::string& script, int seed) {
    fs::remove_all(folder_);
    std::istringstream in(script);
    std::ostringstream out, err;
    const int code = cli::RunScript(
        {"-", "--data-dir", folder_.string(), "--seed", std::to_string(seed)}, in, out, err);
    EXPECT_EQ(code, 0) << err.str();
    std::vector<Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
  }

  // One folder per test; a parameterised test's name ("Case/3") must not make it a subfolder
  // that TearDown would remove without its parent.
  static fs::path TestFolder() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return fs::temp_directory_path() / ("pa-leaving-" + std::to_string(::getpid()) + "-" + name);
  }
  const fs::path folder_ = TestFolder();
};

// The balance label of whichever screen the dump shows, as a number ("1,000" reads 1000).
int ShownBalance(const Json& dump) {
  const Json& labels = dump["labels"];
  for (const char* key : {"Txt_MyCoins", "Txt_Credit", "Txt_MyCoin"}) {
    if (!labels.contains(key)) continue;
    std::string digits = labels[key];
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return std::stoi(digits);
  }
  ADD_FAILURE() << "no balance label in " << labels.dump();
  return -1;
}

struct LeaveCase {
  const char* name;
  int seed;
  std::string script;  // ends with the machine's dump as it goes and the lobby's
  int balance;         // shown as the machine goes, stored, and shown by the lobby
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingAnyState : public LeavingLedger, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingAnyState, KeepsEveryWinOnShow) {
  const LeaveCase& c = GetParam();
  const std::vector<Json> d = Run(c.script, c.seed);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_NE(d[0]["screen"], "MyGameLobby");
  EXPECT_EQ(ShownBalance(d[0]), c.balance);
  EXPECT_EQ(test::StoredCredits(d[0]), c.balance);
  EXPECT_EQ(d[1]["screen"], "MyGameLobby");
  EXPECT_EQ(ShownBalance(d[1]), c.balance);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, LeavingAnyState,
    ::testing::Values(
        // 1000 - 792 + 198: a win waiting to be taken or gambled is taken.
        LeaveCase{"MaryWinWaiting", 1, std::string(kMaryWinOnShow) + kMaryQuit, 406},
        // Quitting five frames into the count-up used to keep only the five credits counted.
        LeaveCase{"MaryCountUp", 1,
                  std::string(kMaryWinOnShow) + "press MyBTN_WinScore\nframes 5\n" + kMaryQuit,
                  406},
        // The guess is drawn at the choice (won: 396) and settles while the lamps still blink.
        LeaveCase{"MaryGambleBlinking", 1,
                  std::string(kMaryWinOnShow) + "press MyBTN_Big\nframes 3\n" + kMaryQuit, 604},
        // 1000 - 60 + 20, with the exit confirmed before the count-up's pause is over.
        LeaveCase{"PokerCountUp", 3,
                  std::string(kPokerBet) + kPokerWinOnShow + "press Fun_Btn_SCORE\n" + kPokerQuit,
                  960},
        LeaveCase{"PokerWinWaiting", 3, std::string(kPokerBet) + kPokerWinOnShow + kPokerQuit, 960},
        // Leaving before the deal gives the bet back; a raise after the confirmed exit, in the
        // frame before the screen goes, moves no credits.
        LeaveCase{"PokerBetThenRaise", 3,
                  std::string(kPokerBet) +
                      "press Fun_Btn_GameExit\npress MyBTN_GO\npress Fun_Btn_BetAdd\ndump\n"
                      "until screen MyGameLobby 3\ndump\n",
                  1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeavingLedger, BackgroundStoresTheCountUpAndTheScreenGoesOn) {
  const std::vector<Json> d = Run(std::string(kMaryWinOnShow) +
                                      "press MyBTN_WinScore\nframes 5\nad app background\ndump\n"
                                      "until flows.Cs_PlayMaLi_UI PA_Play 5\ndump\n",
                                  1);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["flows"]["Cs_PlayMaLi_UI"], "Add_WinScore");
  EXPECT_EQ(ShownBalance(d[0]), 208 + 5);
  EXPECT_EQ(test::StoredCredits(d[0]), 406);
  EXPECT_EQ(ShownBalance(d[1]), 406);
  EXPECT_EQ(test::StoredCredits(d[1]), 406);
}

// The exit button is out of reach under the compare game, but the app can still go to the
// background with a card revealed and not yet judged: a bet on big that wins three times the 20
// staked.
TEST_F(LeavingLedger, BackgroundStoresACompareCardAlreadyRevealed) {
  const std::vector<Json> d =
      Run(std::string(kPokerBet) + kPokerWinOnShow +
              "press Fun_Btn_Compare\nuntil flows.Cs_ComPareUI PA_SltCompare 3\n"
              "press BTN_Cmpare05\npress BTN_DoCompare\nad app background\ndump\n",
          3);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["flows"]["Cs_ComPareUI"], "PA_CkCompare");
  EXPECT_EQ(ShownBalance(d[0]), 940);
  EXPECT_EQ(test::StoredCredits(d[0]), 940 + 3 * 20);
}

}  // namespace
}  // namespace pa
