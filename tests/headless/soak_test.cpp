// The soak: a long seeded random session keeps the ledger (the balance a machine shows as it
// is left is the lobby's, every time), its replay script reproduces the session exactly, and
// its checks catch a balance changed on the way out and a flow that stands still.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "cli/soak_command.h"
#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "headless/soak_checks.h"
#include "headless/soak_session.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

class Soak : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder_); }

  // As "pocket-arcade soak" and "pocket-arcade script" both start: on the loading screen.
  GameOptions Options(const std::string& run) {
    fs::remove_all(folder_ / run);
    fs::create_directories(folder_ / run);
    GameOptions options;
    options.settings_file = folder_ / run / "settings.json";
    options.seed = 11;
    options.open_start_screen = true;
    return options;
  }

  // Runs script lines until one fails; the failure, or nothing.
  static CommandResult Lines(HeadlessApp& app, std::initializer_list<const char*> lines) {
    std::ostringstream out;
    ScriptContext context{app, out};
    for (const char* line : lines) {
      if (auto error = RunScriptLine(context, line)) return std::string(line) + ": " + *error;
    }
    return std::nullopt;
  }

  // Frames with the checks after each; the first finding, or nothing.
  static std::optional<std::string> CheckedFrames(HeadlessApp& app, SoakChecks& checks,
                                                  int frames) {
    for (int i = 0; i < frames; ++i) {
      app.StepFrame();
      if (auto fault = checks.AfterFrame(app)) return fault;
    }
    return std::nullopt;
  }

  const fs::path folder_ =
      fs::temp_directory_path() / ("pa-soak-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(Soak, LongSessionKeepsTheLedgerAndItsReplayReproducesIt) {
  std::ostringstream replay;
  nlohmann::ordered_json end_of_soak;
  {
    HeadlessApp app(Options("soak"));
    const SoakReport report = RunSoak(app, {200000, 5}, replay);
    EXPECT_FALSE(report.finding) << *report.finding;
    EXPECT_EQ(report.frames, 200000);
    // The ledger was checked on many ways out, not on a session stuck in one screen.
    EXPECT_GT(report.lobby_returns, 20);
    EXPECT_GT(report.holds, 0);
    EXPECT_GT(report.advert_events, 0);
    end_of_soak = app.Dump();
  }
  HeadlessApp again(Options("replay"));
  std::istringstream script(replay.str());
  std::ostringstream out, err;
  ASSERT_EQ(RunScriptLines(again, script, out, err), 0) << err.str();
  EXPECT_EQ(nlohmann::ordered_json::parse(out.str()), end_of_soak);
}

TEST_F(Soak, ChecksCatchABalanceChangedOnTheWayToTheLobby) {
  HeadlessApp app(Options("ledger"));
  SoakChecks checks;
  ASSERT_FALSE(Lines(app, {"until screen MyGameLobby 40", "press BTN_PlayDuVi01",
                           "until flows.Cs_PlayMaLi_UI PA_Play 2"}));
  ASSERT_FALSE(CheckedFrames(app, checks, 2));
  ASSERT_FALSE(Lines(app, {"press MyBTN_QuitGame", "press MyBTN_GO",
                           "until flows.Cs_PlayMaLi_UI PA_WaitShowAds 1", "press Fun_Btn_Next"}));
  GameStore().SetInt("DuVi01_Credit", 777);  // what the lobby will read is not what was shown
  const auto fault = CheckedFrames(app, checks, 300);
  ASSERT_TRUE(fault);
  EXPECT_EQ(*fault,
            "Cs_PlayMaLi_UI was left showing 1000 but MyGameLobby shows 777 (1000 expected)");
}

TEST_F(Soak, ChecksCatchAFlowStandingStillWhilePressesAreMade) {
  HeadlessApp app(Options("stuck"));
  SoakChecks checks;
  ASSERT_FALSE(Lines(app, {"open 5PK/Prefabs/Play_5PK_En", "until flows.Play5PK PA_Bet 1"}));
  ASSERT_FALSE(CheckedFrames(app, checks, 1));
  for (int i = 0; i < SoakChecks::kStuckPresses; ++i) checks.Pressed();
  const auto fault =
      CheckedFrames(app, checks, 60 * (static_cast<int>(SoakChecks::kStuckSeconds) + 2));
  ASSERT_TRUE(fault);
  EXPECT_NE(fault->find("stuck"), std::string::npos) << *fault;
  EXPECT_NE(fault->find("PA_Bet"), std::string::npos) << *fault;
}

TEST(SoakCommand, ExplainsItselfAndRefusesWrongArguments) {
  std::ostringstream out, err;
  EXPECT_EQ(cli::RunSoakCommand({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("--replay FILE"), std::string::npos);
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--frames", "0"},
        {"--frames"},
        {"--frames", "x"},
        {"stray"},
        {"--replay", "/nonexistent-folder/replay.script"}}) {
    std::ostringstream o, e;
    EXPECT_EQ(cli::RunSoakCommand(wrong, o, e), 2) << wrong[0];
    EXPECT_NE(e.str().find("pocket-arcade soak: "), std::string::npos) << e.str();
  }
}

}  // namespace
}  // namespace pa
