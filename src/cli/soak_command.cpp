/*
 * Plays the app at random for a set number of frames and reports the first finding, if there is
 * one. The command line is read in two passes, the soak's own options first and the rest as game
 * options. RunSoak then drives a HeadlessApp in the given data folder or a temporary one, writing
 * its steps to a replay stream. The report, the state of the replay file and a caught stop signal
 * together decide the exit status.
 */
#include "cli/soak_command.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "cli/options.h"
#include "cli/script_command.h"
#include "headless/headless_app.h"
#include "headless/soak_session.h"
#include "headless/stop_as_leaving.h"
#include "platform/stop_signals.h"

namespace pa::cli {
namespace {

namespace fs = std::filesystem;

const char* const kSoakUsage =
    "usage: pocket-arcade soak [--frames N] [--seed S] [--replay FILE] [OPTIONS]\n"
    "Plays the whole app at random without a window, as a player and the advert networks\n"
    "would (every button a player could press, press-and-hold, advert events, the app going\n"
    "to the background and back, frames between), reproducibly for a seed, and checks every\n"
    "frame: no crash, credits never negative, no flow stuck while presses are made, and the\n"
    "balance a machine shows as it is left equals the lobby's. Stops at the first finding.\n"
    "  --frames N     frames to play (100000); at 60 fps, 216000 is an hour of play\n"
    "  --seed S       the seed of the game and of the player's choices (1)\n"
    "  --replay FILE  write what was done as a driver script; replay it on a fresh data\n"
    "                 folder with: pocket-arcade script FILE --seed S --data-dir EMPTY_FOLDER\n"
    "Without --data-dir the soak plays in a fresh temporary folder and removes it after.\n"
    "Exit status: 0 without a finding, 1 with one, 2 for a wrong command line.\n"
    "OPTIONS:\n";

// 2 to the power 40, which the error message prints as 1099511627776.
constexpr std::int64_t kMaxFrames = std::int64_t{1} << 40;

struct SoakArgs {
  std::int64_t frames = 100000;
  std::optional<fs::path> replay;
  std::vector<std::string> game_args;  // the rest, for the game options
};

// Must run before ParseGameOptions, which would refuse --frames and --replay as unknown. Other
// words keep their order in game_args, --seed and its value among them.
std::optional<std::string> TakeSoakArgs(const std::vector<std::string>& args, SoakArgs& soak) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg != "--frames" && arg != "--replay") {
      soak.game_args.push_back(arg);
      continue;
    }
    if (i + 1 >= args.size()) return arg + " needs a value";
    const std::string& value = args[++i];
    if (arg == "--replay") {
      soak.replay = value;
    } else if (!ParseWholeNumber(value, 1, kMaxFrames, soak.frames)) {
      return "--frames needs a whole number from 1 to " + std::to_string(kMaxFrames);
    }
  }
  return std::nullopt;
}

// A fresh folder of the soak's own, removed when the soak ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "pa-soak-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder, so pattern holds the
    // real name afterwards. On failure path_ stays empty, which the caller tests and the
    // destructor respects.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor.
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

void PrintReport(const SoakReport& report, double seconds, std::ostream& out) {
  out << "soak: " << report.frames << " frames, " << report.presses << " presses, " << report.holds
      << " holds, " << report.advert_events << " advert events, " << report.lobby_returns
      << " returns to the lobby, " << seconds << " s; ";
  // The run stops at its first finding, so the count of frames played also tells where it
  // happened.
  if (report.finding) {
    out << "FINDING at frame " << report.frames << ": " << *report.finding << "\n";
  } else {
    out << "no findings\n";
  }
}

}  // namespace

int RunSoakCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    out << kSoakUsage << kGameOptionsHelp;
    return 0;
  }
  SoakArgs soak;
  CommandLineOptions options;
  std::vector<std::string> positional;
  std::optional<std::string> error = TakeSoakArgs(args, soak);
  if (!error) error = ParseGameOptions(soak.game_args, options, positional);
  if (!error && !positional.empty()) error = "unexpected argument '" + positional[0] + "'";
  if (error) {
    err << "pocket-arcade soak: " << *error << "\n";
    return 2;
  }
  // Declared outside the app's block below, so the folder is removed only after the app that uses
  // it has been destroyed.
  TemporaryFolder scratch;
  if (!options.data_dir) {
    if (scratch.Path().empty()) {
      err << "pocket-arcade soak: cannot make a temporary data folder\n";
      return 2;
    }
    options.data_dir = scratch.Path();
  }
  // A fixed default keeps a plain run reproducible. It must be set before the seed is read for the
  // replay's first line and for RunSoak.
  if (!options.game.seed) options.game.seed = 1;
  std::ofstream replay_file;
  std::ostringstream no_replay;
  if (soak.replay) {
    replay_file.open(*soak.replay);
    if (!replay_file) {
      err << "pocket-arcade soak: cannot write " << soak.replay->string() << "\n";
      return 2;
    }
    replay_file << "# pocket-arcade soak --frames " << soak.frames << " --seed "
                << *options.game.seed
                << "; replay on an empty data folder with the same seed and options\n";
  }
  // RunSoak takes a stream in either case; without --replay its output lands in a string that is
  // not read. The cast gives both branches the common type std::ostream, which the conditional
  // needs.
  std::ostream& replay = soak.replay ? static_cast<std::ostream&>(replay_file) : no_replay;

  Log::SetPrintLevel(options.log_level);
  GameOptions game = ForRun(options);
  game.open_start_screen = true;  // as "pocket-arcade script" starts, so replays match
  const auto started = std::chrono::steady_clock::now();
  SoakReport report;
  int stopped = 0;  // the exit status after a stop signal
  {
    HeadlessApp app(game);
    for (const std::string& problem : app.ConfigProblems())
      err << "pocket-arcade: " << problem << "\n";
    report = RunSoak(app, {soak.frames, *options.game.seed}, replay);
    // Done inside the block because StopAsLeaving needs the app still alive. Its status is kept so
    // that the report is still printed.
    if (const int signal = CaughtStopSignal()) stopped = StopAsLeaving(app, signal);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  PrintReport(report, took.count(), report.finding ? err : out);
  // Flushed here because the stream's destructor could not report a failed write. An incomplete
  // replay gives 2, ahead of a finding or a stop signal.
  if (soak.replay && !replay_file.flush()) {
    err << "pocket-arcade soak: writing " << soak.replay->string() << " failed\n";
    return 2;
  }
  // A stop signal outranks a finding: with both, the finding is still printed on err, but the
  // status is the signal's.
  return stopped != 0 ? stopped : report.finding ? 1 : 0;
}

}  // namespace pa::cli
