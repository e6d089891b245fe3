#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace pa::kill_rounds {

// How a game is started: the program, the data folder it plays on and its seed.
struct GameLaunch {
  std::filesystem::path program;
  std::filesystem::path folder;
  std::uint64_t seed = 1;
};

// The game running a headless script read line by line from a pipe: lines go in as they are
// written, a dump comes back as one line, and between lines the game waits for the next one,
// so a kill after a dump lands exactly after the frame the dump showed.
class GameChild {
 public:
  explicit GameChild(const GameLaunch& launch);
  ~GameChild();
  GameChild(const GameChild&) = delete;
  GameChild& operator=(const GameChild&) = delete;

  void Send(const std::string& lines);
  // Asks for a dump and reads it; a game that ended instead (a failing line) is an error.
  nlohmann::json Dump();
  // Sends the signal and waits for the game to end; the exit status as waitpid gives it.
  int Stop(int signal);
  // Ends the script (no more lines) and waits; the exit status.
  int Finish();
  // The last line the game wrote to its standard error so far.
  std::string LastError() const;

 private:
  int Wait();

  std::filesystem::path errors_;
  pid_t pid_ = -1;
  int to_game_ = -1;
  std::FILE* from_game_ = nullptr;
};

}  // namespace pa::kill_rounds
