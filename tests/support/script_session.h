#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "shell/language_rule.h"

namespace pa::test {

// Driver scripts run as fresh runs (as restarts would be) on one data folder of the test's
// own; the last run stays open for a look at its screen until the next one.
class ScriptSession : public ::testing::Test {
 protected:
  ScriptSession() {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~ScriptSession() override {
    app_.reset();
    std::filesystem::remove_all(folder_);
  }

  // Replaces the settings file with that text.
  void Store(const std::string& json) { std::ofstream(folder_ / "settings.json") << json; }

  // The run's dumps; options name the device and the seed (its settings file is the test's).
  std::vector<nlohmann::ordered_json> Run(const std::string& script, GameOptions options = {}) {
    app_.reset();
    options.settings_file = folder_ / "settings.json";
    app_ = std::make_unique<HeadlessApp>(options);
    ApplyTextLanguage();  // as the loading screen would, for scripts that open a screen
    std::istringstream lines_in(script);
    std::ostringstream out, err;
    EXPECT_EQ(RunScriptLines(*app_, lines_in, out, err), 0) << script << ": " << err.str();
    std::vector<nlohmann::ordered_json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
      dumps.push_back(nlohmann::ordered_json::parse(line));
    }
    return dumps;
  }

  // The copies of the settings file the store has set aside (a value its reader found wrong).
  int FilesSetAside() const {
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      kept += entry.path().filename().string().starts_with("settings.json.corrupt-");
    }
    return kept;
  }

  // The text of the first active label named name on the screen.
  std::string TextOf(const std::string& name) const {
    GameObject* object = app_->GetScene().Find(name);
    Label* label = object != nullptr ? object->GetComponent<Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no " + name + ">";
  }

  std::unique_ptr<HeadlessApp> app_;
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      ("pa-session-" + std::to_string(::getpid()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

}  // namespace pa::test
