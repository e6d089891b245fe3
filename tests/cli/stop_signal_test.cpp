// SIGTERM, SIGHUP and SIGINT end a game run as leaving would: the machine on screen settles
// what it shows as won, the settings are saved and the exit status is 128 + the signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/folder_lock.h"
#include "support/mary_win_script.h"
#include "support/process_locks.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

// Five frames into the count-up of the win on show (the round kept, with the balance it
// settles to: 1000 - 792 + 198), and the dump; the script then waits for its next line.
const std::string kMaryCountingIn =
    std::string(test::kMaryWinOnShow) + "press MyBTN_WinScore\nframes 5\ndump\n";

// The game in a child process, its standard input and output on pipes.
class GameProcess {
 public:
  GameProcess(const std::vector<std::string>& args, bool window) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      if (window) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      }
      std::vector<char*> argv{const_cast<char*>(PA_BINARY)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(PA_BINARY, argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_ = ::fdopen(in[1], "w");
    from_ = ::fdopen(out[0], "r");
  }
  ~GameProcess() {
    if (to_ != nullptr) std::fclose(to_);
    if (from_ != nullptr) std::fclose(from_);
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  pid_t Pid() const { return pid_; }
  void Write(const std::string& text) {
    std::fputs(text.c_str(), to_);
    std::fflush(to_);
  }
  std::string ReadLine() {
    std::string line;
    for (int c = std::fgetc(from_); c != EOF && c != '\n'; c = std::fgetc(from_)) line += char(c);
    return line;
  }
  // Sends the signal and waits for the process: its wait status.
  int Signal(int signal) {
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
  }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
  bool waited_ = false;
};

class StopSignal : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { fs::remove_all(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  int StoredCredits() const {
    std::ifstream in(folder_ / "settings.json");
    return nlohmann::json::parse(in, nullptr, false).value("DuVi01_Credit", -1);
  }
  // Waits until the game has started on its data folder (holds its lock, or has saved: the
  // soak takes no lock), a few seconds at most, and then a little more to be in its frames.
  void AwaitStart(const GameProcess& game) const {
    const std::string lock = (folder_ / FolderLock::kFileName).string();
    for (int tries = 0; tries < 500 && !test::HoldsFlock(game.Pid(), lock) &&
                        !fs::exists(folder_ / "settings.json");
         ++tries) {
      ::usleep(10000);
    }
    ::usleep(300000);
  }
  static int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

  const fs::path folder_ = fs::temp_directory_path() / ("pa-stop-" + std::to_string(::getpid()) +
                                                        "-" + std::to_string(GetParam()));
};

// The script waits on standard input for its next line while the win is counted in.
TEST_P(StopSignal, AScriptWaitingForALineSettlesTheCountUp) {
  GameProcess game({"script", "-", "--seed", "1", "--data-dir", folder_.string()}, false);
  game.Write(kMaryCountingIn);
  const auto dump = nlohmann::json::parse(game.ReadLine());
  ASSERT_EQ(dump["store"]["DuVi01_Credit"], 1000 - 792 + 198);
  ASSERT_TRUE(dump["store"].contains("Round_MaLi"));
  ::usleep(100000);
  EXPECT_EQ(ExitStatus(game.Signal(GetParam())), 128 + GetParam());
  EXPECT_EQ(StoredCredits(), 1000 - 792 + 198);
  std::ifstream stored(folder_ / "settings.json");
  EXPECT_FALSE(nlohmann::json::parse(stored, nullptr, false).contains("Round_MaLi"))
      << "settled, the round goes";
}

// Stopped between the frames of a long wait, of a long soak and of the window.
TEST_P(StopSignal, FrameLoopsStopBetweenFrames) {
  const std::string dir = folder_.string();
  const std::string wait = kMaryCountingIn + "wait 3600\n";
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool window;
    std::string script;
    int credits;  // stored on the way out; -1: any balance
  } cases[] = {
      {"script", {"script", "-", "--seed", "1", "--data-dir", dir}, false, wait, 406},
      {"soak", {"soak", "--frames", "1000000000", "--data-dir", dir}, false, "", -1},
      {"window", {"--data-dir", dir}, true, "", 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    GameProcess game(c.args, c.window);
    if (c.script.empty()) {
      AwaitStart(game);
    } else {
      game.Write(c.script);
      game.ReadLine();
    }
    EXPECT_EQ(ExitStatus(game.Signal(GetParam())), 128 + GetParam());
    if (c.credits >= 0) {
      EXPECT_EQ(StoredCredits(), c.credits);
    } else {
      EXPECT_GE(StoredCredits(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TermHupInt, StopSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace pa
