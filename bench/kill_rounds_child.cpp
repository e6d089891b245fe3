/*
 * Starts a game as a child process and talks to it over two pipes: script lines go to its standard
 * input, and dumps come back on its standard output. Send and Dump work while the child runs; Stop
 * or Finish then closes the script pipe and reaps it through Wait. Failed pipe, fork or write
 * calls surface as exceptions.
 */
#include "kill_rounds_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace pa::kill_rounds {
namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + " failed");
}

// The game's standard error, beside its data folder.
std::filesystem::path ErrorsFile(const GameLaunch& launch) {
  // Data folder /x/play gives /x/play.errors: outside the folder, so the check for cut-off saves
  // does not count it.
  return launch.folder.parent_path() / (launch.folder.filename().string() + ".errors");
}

std::string LastLineOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string last;
  for (std::string line; std::getline(in, line);) last = line;
  return last;
}

[[noreturn]] void ExecGame(const GameLaunch& launch, int script_in, int dumps_out) {
  ::dup2(script_in, STDIN_FILENO);
  ::dup2(dumps_out, STDOUT_FILENO);
  const int errors = ::open(ErrorsFile(launch).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (errors >= 0) ::dup2(errors, STDERR_FILENO);
  const std::string seed = std::to_string(launch.seed);
  ::execl(launch.program.c_str(), launch.program.c_str(), "script", "-", "--seed", seed.c_str(),
          "--data-dir", launch.folder.c_str(), "--ads", "none", static_cast<char*>(nullptr));
  std::_Exit(127);
}

}  // namespace

std::string GameChild::LastError() const { return LastLineOf(errors_); }

GameChild::GameChild(const GameLaunch& launch) : errors_(ErrorsFile(launch)) {
  int script[2];
  int dumps[2];
  // Close-on-exec drops the child's spare pipe ends, while the dup2 copies stay open. If the game
  // kept a write end of its own script, it would never see the script end.
  Check(::pipe2(script, O_CLOEXEC) == 0 && ::pipe2(dumps, O_CLOEXEC) == 0, "pipe");
  pid_ = ::fork();
  Check(pid_ >= 0, "fork");
  if (pid_ == 0) ExecGame(launch, script[0], dumps[1]);
  ::close(script[0]);
  ::close(dumps[1]);
  to_game_ = script[1];
  from_game_ = ::fdopen(dumps[0], "r");
  Check(from_game_ != nullptr, "fdopen");
}

GameChild::~GameChild() {
  if (pid_ > 0) Stop(SIGKILL);
  if (to_game_ >= 0) ::close(to_game_);
  if (from_game_ != nullptr) std::fclose(from_game_);
}

void GameChild::Send(const std::string& lines) {
  for (std::size_t done = 0; done < lines.size();) {
    // A pipe may take only part of the text, so the loop goes on from what was written.
    const ssize_t n = ::write(to_game_, lines.data() + done, lines.size() - done);
    Check(n > 0, "writing to the game");
    done += static_cast<std::size_t>(n);
  }
}

nlohmann::json GameChild::Dump() {
  Send("dump\n");
  std::string line;
  for (int c; (c = std::fgetc(from_game_)) != EOF && c != '\n';)
    line.push_back(static_cast<char>(c));
  if (line.empty())
    throw std::runtime_error("the game ended before its dump: " + LastLineOf(errors_));
  return nlohmann::json::parse(line);
}

int GameChild::Stop(int signal) {
  ::kill(pid_, signal);
  // A signal that comes just before the game waits for its next line does not end that
  // wait: the end of the script does.
  ::close(to_game_);
  to_game_ = -1;
  return Wait();
}

int GameChild::Finish() {
  ::close(to_game_);
  to_game_ = -1;
  return Wait();
}

int GameChild::Wait() {
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Keeps the destructor from signalling a process id already reaped, which the system may reuse.
  pid_ = -1;
  return status;
}

}  // namespace pa::kill_rounds
