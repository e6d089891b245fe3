#include "cli/script_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/test_paths.h"

namespace pa::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class ScriptCommand : public ::testing::Test {
 protected:
  struct Outcome {
    int code;
    std::string out;
    std::string err;
  };

  void SetUp() override { fs::remove_all(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  Outcome Run(std::vector<std::string> args, const std::string& stdin_text = "") {
    std::istringstream in(stdin_text);
    std::ostringstream out, err;
    const int code = RunScript(args, in, out, err);
    return {code, out.str(), err.str()};
  }

  const std::string folder_ =
      (fs::temp_directory_path() / ("pa-script-cli-" + std::to_string(::getpid()))).string();
};

TEST_F(ScriptCommand, RunsAScriptFromStandardInput) {
  const Outcome outcome = Run({"-", "--data-dir", folder_, "--lang", "zh-TW"}, "frames 2\ndump\n");
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const auto dump = nlohmann::json::parse(outcome.out);
  EXPECT_EQ(dump["frame"], 2);
  EXPECT_EQ(dump["app"]["language"], "zh-TW");
}

TEST_F(ScriptCommand, RunsAScriptFileAtTheGivenFrameRate) {
  const Outcome outcome = Run({test::ScriptPath("start_on_loading_screen.script"), "--data-dir",
                               folder_, "--fps", "10", "--seed", "7"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const auto dump = nlohmann::json::parse(outcome.out);
  EXPECT_EQ(dump["frame"], 5);  // the clock reads 0.5 s after 5 frames at 10 a second
  EXPECT_EQ(dump["screen"], "MyLoading");
}

TEST_F(ScriptCommand, AFailingLineExitsWithOne) {
  const Outcome outcome = Run({"-", "--data-dir", folder_}, "frames 1\nfly away\n");
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.err, "script: line 2: unknown command 'fly'\n");
}

TEST_F(ScriptCommand, AWrongCommandLineOrAnUnreadableScriptExitsWithTwo) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "missing the script file"},
      {{"a.script", "b.script"}, "one script file only"},
      {{"-", "--fps", "0"}, "--fps needs a whole number from 1 to 1000"},
      {{"-", "--speed", "2"}, "unknown option --speed"},
      {{"-", "--seed"}, "--seed needs a value"},
      {{"/no/such/file.script"}, "cannot read /no/such/file.script"},
      {{"/"}, "cannot read /: it is a folder"},
  };
  for (const auto& [args, message] : cases) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.code, 2) << message;
    EXPECT_THAT(outcome.err, StartsWith("pocket-arcade script: "));
    EXPECT_THAT(outcome.err, HasSubstr(message));
  }
}

TEST_F(ScriptCommand, HelpListsTheCommandsAndOptions) {
  const Outcome outcome = Run({"--help"});
  EXPECT_EQ(outcome.code, 0);
  EXPECT_THAT(outcome.out, HasSubstr("until KEY VALUE [S]"));
  EXPECT_THAT(outcome.out, HasSubstr("--data-dir DIR"));
}

}  // namespace
}  // namespace pa::cli
