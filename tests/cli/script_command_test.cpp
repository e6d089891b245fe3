/*
 * Runs the script command as a user would, from standard input or a script file, and checks its
 * output, messages and exit status. Most tests call it inside the test process through Run, with a
 * data folder that is cleared before and after each test. Two tests fork: one needs a second game
 * holding the folder's lock, the other needs a process without root's rights. Status 1 means that
 * the run itself failed, status 2 that the command line or script file was unusable.
 */
#include "cli/script_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/command_line.h"
#include "platform/folder_lock.h"
#include "support/process_locks.h"
#include "support/test_paths.h"

namespace pa::cli {
namespace {

namespace fs = std::filesystem;
using test::HoldsFlock;
using ::testing::HasSubstr;
using ::testing::Not;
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

  // The process id keeps test processes running at once on separate data folders, which matters
  // because a folder admits one game at a time.
  const std::string folder_ =
      (fs::temp_directory_path() / ("pa-script-cli-" + std::to_string(::getpid()))).string();
};

TEST_F(ScriptCommand, RunsAScriptFromStandardInput) {
  // A dash in place of the file name reads the script from standard input. The dump shows the
  // state after the two frames before it.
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
  // The last case needs a message of its own because a folder can be opened for reading on Linux
  // and fails only when it is read.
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
    // This prefix marks mistakes on the command line; errors in the script's lines begin with
    // "script: line" instead.
    EXPECT_THAT(outcome.err, StartsWith("pocket-arcade script: "));
    EXPECT_THAT(outcome.err, HasSubstr(message));
  }
}

// Bytes of a bad line reach the terminal escaped, never as control codes.
TEST_F(ScriptCommand, ErrorsShowControlBytesEscaped) {
  // The literal is split because a hex escape takes in as many hex digits as follow: joined up,
  // \x9b would swallow the a of "away".
  const Outcome script = Run({"-", "--data-dir", folder_},
                             "fly\x1b[2J\x07\x9b"
                             "away\n");
  EXPECT_EQ(script.err, "script: line 1: unknown command 'fly\\x1b[2J\\x07\\x9baway'\n");
  std::istringstream in;
  std::ostringstream out, err;
  // The same rule one level up: the option goes to the general command line, before any command is
  // chosen. The bytes used would set a terminal's window title.
  EXPECT_EQ(RunCommandLine({"--sp\x1b]0;x\x07", "1"}, in, out, err), 2);
  EXPECT_THAT(err.str(), HasSubstr("unknown option --sp\\x1b]0;x\\x07"));
  EXPECT_THAT(err.str(), Not(HasSubstr("\x1b")));
  std::istringstream hands("1 2 3 4 \x1b[5m\n");
  // A fresh stream, since err still holds the message of the call before.
  std::ostringstream err2;
  EXPECT_EQ(RunCommandLine({"odds", "classify"}, hands, out, err2), 1);
  EXPECT_THAT(err2.str(), HasSubstr("\\x1b[5m"));
  EXPECT_THAT(err2.str(), Not(HasSubstr("\x1b")));
}

TEST_F(ScriptCommand, SeedTakesEvery64BitValueAndNothingElse) {
  // The middle value is 2^63, one more than a signed 64-bit number can hold, and the last is 2^64
  // - 1, the largest seed.
  for (const char* good : {"0", "9223372036854775808", "18446744073709551615"}) {
    const Outcome outcome = Run({"-", "--data-dir", folder_, "--seed", good}, "frames 1\n");
    EXPECT_EQ(outcome.code, 0) << good << ": " << outcome.err;
  }
  // The first is 2^64, one too large. Signs and leading spaces are listed because the standard
  // strtoull would accept them.
  for (const char* bad : {"18446744073709551616", "-1", "+1", " 1", "1x", "0x10", ""}) {
    const Outcome outcome = Run({"-", "--data-dir", folder_, "--seed", bad}, "frames 1\n");
    EXPECT_EQ(outcome.code, 2) << bad;
    EXPECT_THAT(outcome.err,
                HasSubstr("--seed needs a whole number from 0 to 18446744073709551615"));
  }
}

// A credit stored as the wrong type is not silently replaced: the file as found is kept.
TEST_F(ScriptCommand, ACreditOfTheWrongTypeKeepsTheFileAsFound) {
  fs::create_directories(folder_);
  // The credit is a string here where a number is expected.
  const std::string text = R"({"DuVi01_Credit": "5000"})";
  std::ofstream(folder_ + "/settings.json") << text;
  const Outcome outcome = Run({"-", "--data-dir", folder_}, "until screen MyGameLobby 40\ndump\n");
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  // The game starts with its default of 1000 coins, not with the 5000 in the string.
  EXPECT_EQ(nlohmann::json::parse(outcome.out)["credits"]["GsData"]["MyCoins"], 1000);
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    // rfind with position 0 looks only at the start of the name, so this tests for a prefix; what
    // follows it may vary.
    if (entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) {
      kept.push_back(entry.path());
    }
  }
  // Exactly one copy, and the check must stop the test here because kept[0] is read next.
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream in(kept[0]);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

// One game holds a data folder: a second copy on it stops at once and writes nothing.
TEST_F(ScriptCommand, ASecondCopyOnTheSameDataFolderExitsWithOne) {
  fs::create_directories(folder_);
  std::ofstream(folder_ + "/settings.json") << R"({"DuVi01_Credit": 17058})";
  // Beside the data folder, not in it, so TearDown does not remove it and the test has to.
  const std::string script = folder_ + "-slow.pa";
  // Keeps the first copy alive, and its lock held, until it is killed below.
  std::ofstream(script) << "wait 3600\n";
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  // The child becomes the real game. If exec fails it leaves through _exit, or it would run on as
  // a second copy of this test.
  if (first == 0) {
    ::execl(PA_BINARY, PA_BINARY, "script", script.c_str(), "--data-dir", folder_.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Only once the first copy holds the lock may the second try: trying earlier would take
  // the lock first and turn the first copy away instead.
  for (int tries = 0; tries < 500 && !HoldsFlock(first, folder_ + "/" + FolderLock::kFileName);
       ++tries) {
    ::usleep(10000);
  }
  // Reached once the lock is seen, or after 500 waits of 10 ms, about 5 s. The first copy is still
  // running at this point.
  const Outcome second = Run({"-", "--data-dir", folder_}, "frames 1\n");
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  // The first copy has been killed and waited for, so nothing uses the script any more.
  fs::remove(script);
  EXPECT_EQ(second.code, 1);
  EXPECT_THAT(second.err, HasSubstr("already running with the data folder " + folder_));
  std::ifstream in(folder_ + "/settings.json");
  // The default of 0 makes a lost credit fail the check as well as a changed one.
  EXPECT_EQ(nlohmann::json::parse(in).value("DuVi01_Credit", 0), 17058);
}

TEST_F(ScriptCommand, ASettingsFileThatCannotBeReadIsSaidAndLeftAlone) {
  // The folder is opened to everyone so that the child can still work in it under another user;
  // only the settings file is closed, once its text is written.
  fs::create_directories(folder_);
  ::chmod(folder_.c_str(), 0777);
  const std::string file = folder_ + "/settings.json";
  std::ofstream(file) << R"({"DuVi01_Credit": 17058})";
  ::chmod(file.c_str(), 0);
  // Giving up root cannot be undone, so it happens in a child, and the parent keeps the rights it
  // needs to clean up.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The group changes first, because after setuid the process may no longer change it. A failed
  // check inside the child would not reach the parent's test result, so the exit status carries
  // it: 0 for success, 3 for a wrong outcome, 9 when the user could not be changed.
  if (child == 0) {
    // Root reads every file: become nobody, to whom the file is closed.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(9);
    const Outcome outcome = Run({"-", "--data-dir", folder_}, "until screen MyGameLobby 40\n");
    const bool said = outcome.err.find("cannot be read") != std::string::npos &&
                      outcome.err.find("nothing is saved over it") != std::string::npos;
    ::_exit(outcome.code == 0 && said ? 0 : 3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // WIFEXITED comes first: the exit status has a meaning only if the child was not ended by a
  // signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::chmod(file.c_str(), 0600);
  // Readable again by now, so the stored credit can be compared with what was written.
  std::ifstream in(file);
  EXPECT_EQ(nlohmann::json::parse(in).value("DuVi01_Credit", 0), 17058);
}

TEST_F(ScriptCommand, HelpListsTheCommandsAndOptions) {
  // Help needs no script file, while a call with no arguments at all ends with status 2.
  const Outcome outcome = Run({"--help"});
  EXPECT_EQ(outcome.code, 0);
  EXPECT_THAT(outcome.out, HasSubstr("until KEY VALUE [S]"));
  EXPECT_THAT(outcome.out, HasSubstr("--data-dir DIR"));
}

}  // namespace
}  // namespace pa::cli
