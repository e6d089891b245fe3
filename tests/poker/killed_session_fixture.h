#pragma once

// Games cut off by a kill: each session is one game on a data folder, running a script and
// then destroyed without leaving, as a kill would end it; the next session on the folder
// starts where the store left it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "headless/stop_as_leaving.h"

namespace pa::testing {

class KilledSessionFixture : public ::testing::Test {
 protected:
  using Json = nlohmann::ordered_json;

  void SetUp() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // How a session's game ends: killed, settling nothing, or leaving as a stop signal makes
  // it leave (the open machine settled and the store saved).
  enum class Ending { kKilled, kLeaving };

  // One game on the folder running the script: a dump a line.
  std::vector<Json> Session(const std::string& script, const std::filesystem::path& folder,
                            Ending ending = Ending::kKilled) {
    GameOptions options;
    options.settings_file = folder / "settings.json";
    options.seed = seed_;
    HeadlessApp app(options);
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(RunScriptLines(app, in, out, err), 0) << err.str();
    if (ending == Ending::kLeaving) StopAsLeaving(app, SIGTERM);
    std::vector<Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
  }
  std::vector<Json> Session(const std::string& script) { return Session(script, folder_); }

  // A folder beside the test's own, for an uninterrupted run.
  std::filesystem::path OtherFolder(const std::string& name) const {
    const std::filesystem::path other = folder_ / name;
    std::filesystem::create_directories(other);
    return other;
  }

  // The store as the folder's file holds it.
  static Json StoreIn(const std::filesystem::path& folder) {
    return Json::parse(std::ifstream(folder / "settings.json"));
  }

  void WriteStore(const Json& values) { std::ofstream(folder_ / "settings.json") << values.dump(); }
  int FilesKeptAside() const {
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      kept += entry.path().filename().string().starts_with("settings.json.corrupt-");
    }
    return kept;
  }

  static std::int64_t Coins(const Json& dump) { return dump["credits"]["GsData"]["MyCoins"]; }

  std::optional<std::uint64_t> seed_;  // none: the default seed
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      ("pa-killed-" + std::to_string(::getpid()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// A new game as the player reaches the poker screen: through the lobby, which reads the
// stored balance.
inline constexpr const char* kReopenPoker = R"(open Prefabs/MyGameLobby
frames 1
open 5PK/Prefabs/Play_5PK_Tw
)";

// Three hands at 20 a hand; the seeded deal holds nothing worth keeping and hand 0 draws a
// pair of 10s.
inline constexpr const char* kDealThreeHands = R"(open 5PK/Prefabs/Play_5PK_Tw
until flows.Play5PK PA_Bet 1
press Fun_Btn_BetAdd
press Fun_Btn_BetAdd
press Fun_Btn_CardAdd01
press Fun_Btn_CardAdd03
press Fun_Btn_DEAL
until flows.Play5PK PA_SltHold 2
)";

}  // namespace pa::testing
