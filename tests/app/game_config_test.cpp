/*
 * Checks how the game's JSON configuration is read: good values replace the defaults, while a bad
 * part keeps its default and is reported in a list of problems. ParseGameConfig takes the text and
 * the name to print in messages, LoadGameConfig reads a file, and LoadRunConfig also accepts no
 * file and logs the problems. Each returns a ConfigLoad whose config is complete whatever went
 * wrong. Plain tests parse strings, the ConfigFiles fixture works with real files in a temporary
 * folder, and two tests run the script command to show that a bad file does not end the run.
 */
#include "app/game_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "cli/script_command.h"
#include "platform/log.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Built from a macro that the build supplies, so the test finds the file whatever the working
// directory is.
const fs::path kShipped = fs::path(PA_SOURCE_DIR) / "config" / "pocket-arcade.json";

// Every string value is different, so two swapped fields cannot go unnoticed. The diagnostics test
// depends on two more properties: there is no "diagnostics" section, and the last character is the
// closing brace of the top-level object.
constexpr const char* kGood = R"({"secondary": {
  "game_id_android": "g-a", "game_id_ios": "g-i",
  "interstitial_android": "i-a", "interstitial_ios": "i-i",
  "rewarded_android": "r-a", "rewarded_ios": "r-i", "test_mode": true},
  "primary": {"app_id_android": "p1", "app_id_ios": "p2", "banner_android": "p3",
  "banner_ios": "p4", "interstitial_android": "p5", "interstitial_ios": "p6",
  "rewarded_android": "p7", "rewarded_ios": "p8", "rewarded_interstitial_android": "p9",
  "rewarded_interstitial_ios": "p10", "app_open_android": "p11", "app_open_ios": "p12",
  "request_keyword": "kw", "test_mode": true},
  "links": {"privacy_policy": "l1", "developer_page": "l2", "other_game": "l3"}})";

TEST(GameConfig, TheShippedFileHoldsExactlyTheBuiltInDefaults) {
  const ConfigLoad load = LoadGameConfig(kShipped);
  EXPECT_THAT(load.problems, IsEmpty());
  // Compares the whole configuration, so a default changed in the code must be changed in the
  // shipped file too, and the other way round.
  EXPECT_EQ(load.config, DefaultGameConfig());
  EXPECT_FALSE(load.config.secondary.test_mode);
  // Load and show events name a unit by its id alone; with equal ids the controller could not tell
  // an interstitial from a rewarded ad.
  EXPECT_NE(load.config.secondary.interstitial_android, load.config.secondary.rewarded_android);
}

TEST(GameConfig, AGoodFileReplacesEveryValue) {
  const ConfigLoad load = ParseGameConfig(kGood, "mine.json");
  EXPECT_THAT(load.problems, IsEmpty());
  const SecondaryAdConfig expected{"g-a", "g-i", "i-a", "i-i", "r-a", "r-i", true};
  EXPECT_EQ(load.config.secondary, expected);
  // Aggregate initialisation goes by declaration order, while the file is read by field name; p1
  // to p12 therefore also pin which name fills which member.
  const PrimaryAdConfig primary{"p1", "p2", "p3",  "p4",  "p5",  "p6", "p7",
                                "p8", "p9", "p10", "p11", "p12", "kw", true};
  EXPECT_EQ(load.config.primary, primary);
  EXPECT_EQ(load.config.links, (LinksConfig{"l1", "l2", "l3"}));
}

// Diagnostics on the screen are a developer's choice: off unless the file turns them on.
TEST(GameConfig, DiagnosticsAreOffWithoutTheSectionAndOnWhenItSaysSo) {
  // An absent diagnostics section is not a problem, unlike an absent secondary, primary or links
  // section: the test above parses the same text and expects no messages.
  EXPECT_FALSE(ParseGameConfig(kGood, "mine.json").config.diagnostics.on_screen);
  const std::string good = kGood;
  // Drops the final brace, then appends the new section together with a brace that closes the
  // object again.
  const std::string on =
      good.substr(0, good.size() - 1) + R"(, "diagnostics": {"on_screen": true}})";
  const ConfigLoad load = ParseGameConfig(on, "mine.json");
  EXPECT_THAT(load.problems, IsEmpty());
  EXPECT_TRUE(load.config.diagnostics.on_screen);
  // The number 1 is not taken for true; only a JSON boolean is accepted.
  const std::string bad = good.substr(0, good.size() - 1) + R"(, "diagnostics": {"on_screen": 1}})";
  const ConfigLoad wrong = ParseGameConfig(bad, "mine.json");
  EXPECT_THAT(wrong.problems, Contains(HasSubstr("diagnostics.on_screen must be true or false")));
  EXPECT_FALSE(wrong.config.diagnostics.on_screen);
}

// Every bad form names the file and what is wrong, and the defaults stand in for it.
TEST(GameConfig, BadFilesNameTheFileAndTheFieldAndFallBackToTheDefaults) {
  // Empty text counts as invalid JSON, whereas "{}" is valid and merely lacks its sections. The
  // last two cases report the other missing sections as well, hence Contains below instead of an
  // exact list.
  const std::pair<const char*, const char*> cases[] = {
      {"", "c.json: not valid JSON ("},
      {R"({"secondary": {)", "c.json: not valid JSON ("},
      {"[1, 2]", "c.json: the top level must be a JSON object; the built-in defaults are used"},
      {"{}", R"(c.json: the section "secondary" is missing; its built-in defaults are used)"},
      {R"({"secondary": "ids"})",
       R"(c.json: the section "secondary" must be an object; its built-in defaults are used)"},
  };
  for (const auto& [text, problem] : cases) {
    const ConfigLoad load = ParseGameConfig(text, "c.json");
    EXPECT_THAT(load.problems, Contains(HasSubstr(problem))) << text;
    EXPECT_EQ(load.config, DefaultGameConfig()) << text;
  }
}

TEST(GameConfig, EachBadFieldKeepsItsDefaultWhileTheGoodOnesAreRead) {
  // Holds one fault of each kind: an absent field, a number for a string, an empty string, a
  // string for a boolean, a misspelt field and a misspelt section. The expected list also fixes
  // the order of the messages: known fields, unknown fields, missing sections, unknown sections.
  const ConfigLoad load = ParseGameConfig(R"({"secondary": {
      "game_id_android": "g-a", "interstitial_android": 7, "interstitial_ios": "i-i",
      "rewarded_android": "", "rewarded_ios": "r-i", "test_mode": "yes", "tset_mode": true},
      "primery": {}})",
                                          "c.json");
  EXPECT_THAT(
      load.problems,
      ElementsAre("c.json: secondary.game_id_ios is missing; the built-in default is used",
                  "c.json: secondary.interstitial_android must be a non-empty string, not "
                  "7; the built-in default is used",
                  "c.json: secondary.rewarded_android must be a non-empty string, not \"\"; "
                  "the built-in default is used",
                  "c.json: secondary.test_mode must be true or false, not \"yes\"; the "
                  "built-in default is used",
                  "c.json: secondary.tset_mode is not a known field and is ignored",
                  "c.json: the section \"primary\" is missing; its built-in defaults "
                  "are used",
                  "c.json: the section \"links\" is missing; its built-in defaults are "
                  "used",
                  "c.json: the section \"primery\" is not known and is ignored"));
  const SecondaryAdConfig defaults = DefaultGameConfig().secondary;
  const SecondaryAdConfig& read = load.config.secondary;
  EXPECT_EQ(read.game_id_android, "g-a");
  EXPECT_EQ(read.game_id_ios, defaults.game_id_ios);
  EXPECT_EQ(read.interstitial_android, defaults.interstitial_android);
  EXPECT_EQ(read.interstitial_ios, "i-i");
  EXPECT_EQ(read.rewarded_android, defaults.rewarded_android);
  // The default is false, so true here would mean that "yes" had been converted or the misspelt
  // "tset_mode" accepted.
  EXPECT_EQ(read.test_mode, defaults.test_mode);
}

class ConfigFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an interrupted earlier run with the same process id may have left behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The process id keeps test programs that run at the same time out of each other's folder.
  fs::path folder_ = fs::temp_directory_path() / ("pa-config-" + std::to_string(::getpid()));
};

TEST_F(ConfigFiles, AMissingOrUnreadableFileIsNamedAndTheDefaultsAreUsed) {
  const fs::path missing = folder_ / "missing.json";
  const ConfigLoad gone = LoadGameConfig(missing);
  EXPECT_THAT(gone.problems,
              ElementsAre(missing.string() +
                          ": cannot read the file (No such file or directory); the built-in "
                          "defaults are used"));
  EXPECT_EQ(gone.config, DefaultGameConfig());
  // The path exists but is no file, so it gets a reason of its own instead of the system's error
  // text.
  EXPECT_THAT(LoadGameConfig(folder_).problems, ElementsAre(HasSubstr("(it is a folder)")));
}

// Hostile files give a message naming the file, the field where one is at fault, and the
// defaults; they never stop the game or hold it up.
TEST_F(ConfigFiles, HostileFilesAreNamedAndTheDefaultsAreUsed) {
  const fs::path file = folder_ / "c.json";
  // Nested 100000 deep, which could exhaust the stack of a recursive reader; the expected message
  // shows that reading is refused beyond 32 levels.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Pairs a function that creates the file with the fragments its single message must contain.
  // 1e400 is beyond the range of a double, about 1.8e308, and 2 << 20 gives 2097152 characters,
  // twice the limit of 1048576 bytes.
  const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases = {
      {[&] { std::ofstream(file) << R"({"primary": {"test_mode": 1e400}})"; },
       {"at primary.test_mode: ", "number overflow", "the built-in defaults are used"}},
      {[&] { std::ofstream(file) << R"({"links": {"privacy_policy": )" + deep + "}}"; },
       {"at links.privacy_policy[0][0][0][0]...: nested deeper than 32 levels",
        "the built-in defaults are used"}},
      {[&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       {"cannot read the file (it is not a regular file); the built-in defaults are used"}},
      {[&] { std::ofstream(file) << "{\"links\": \"" << std::string(2 << 20, 'x') << "\"}"; },
       {"cannot read the file (it is larger than 1048576 bytes)"}},
  };
  for (const auto& [make, parts] : cases) {
    // All cases share one path. Without the removal mkfifo would fail because the file exists, and
    // the next case would block while opening the pipe for writing with no reader.
    fs::remove(file);
    make();
    const ConfigLoad load = LoadGameConfig(file);
    // Fatal, because the checks below index the first problem.
    ASSERT_EQ(load.problems.size(), 1u) << parts[0];
    for (const std::string& part : parts) EXPECT_THAT(load.problems[0], HasSubstr(part));
    EXPECT_EQ(load.config, DefaultGameConfig());
  }
}

TEST(GameConfig, ALongBadValueIsQuotedShort) {
  // The value is an array, so it is the wrong type as well as long. The message must stay under
  // 200 characters although the value has more than 5000.
  const std::string text =
      R"({"links": {"privacy_policy": [")" + std::string(5000, 'x') + R"("]}})";
  const ConfigLoad load = ParseGameConfig(text, "c.json");
  EXPECT_THAT(load.problems,
              Contains(AllOf(HasSubstr("links.privacy_policy must be"), HasSubstr("xxx..."),
                             ::testing::SizeIs(::testing::Lt(200u)))));
}

TEST_F(ConfigFiles, TheScriptCommandRunsOnWithANumberOutOfRange) {
  std::ofstream(folder_ / "big.json") << R"({"secondary": {"test_mode": 1e400}})";
  std::istringstream script("frames 1\n");
  std::ostringstream out, err;
  // The data directory lies inside the fixture's folder, so TearDown removes whatever the run
  // writes.
  const int code = cli::RunScript(
      {"-", "--config", (folder_ / "big.json").string(), "--data-dir", (folder_ / "data").string()},
      script, out, err);
  EXPECT_EQ(code, 0);
  EXPECT_THAT(err.str(), HasSubstr("at secondary.test_mode: "));
}

TEST_F(ConfigFiles, ARunWithoutAFileUsesTheDefaultsAndARunWithABadOneLogsEachProblem) {
  // Naming no file is a normal run without problems, unlike naming one that does not exist.
  EXPECT_EQ(LoadRunConfig(std::nullopt).config, DefaultGameConfig());
  EXPECT_THAT(LoadRunConfig(std::nullopt).problems, IsEmpty());
  std::ofstream(folder_ / "bad.json") << R"({"secondary": {"test_mode": 1}})";
  Log::StartCapture();
  const ConfigLoad load = LoadRunConfig(folder_ / "bad.json");
  const auto logged = Log::Captured();
  Log::StopCapture();
  // One log entry for each problem; this file causes several, since its other fields and sections
  // are missing too.
  EXPECT_EQ(logged.size(), load.problems.size());
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.front().level, LogLevel::Error);
  EXPECT_EQ(logged.front().text, load.problems.front());
}

TEST_F(ConfigFiles, TheScriptCommandPrintsTheProblemsAndRunsOn) {
  const fs::path missing = folder_ / "nope.json";
  std::istringstream script("frames 1\n");
  std::ostringstream out, err;
  const int code =
      cli::RunScript({"-", "--config", missing.string(), "--data-dir", (folder_ / "data").string()},
                     script, out, err);
  // A configuration problem is reported on the error stream but does not change the exit code.
  EXPECT_EQ(code, 0);
  EXPECT_THAT(err.str(),
              HasSubstr("pocket-arcade: " + missing.string() + ": cannot read the file"));
}

}  // namespace
}  // namespace pa
