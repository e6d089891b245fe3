// Kills the game at random frames of seeded rounds, many times over, and checks that each
// round comes back as the uninterrupted one ends.
//
// Each machine's fixed player (kill_rounds_machines.cpp) plays a few seeded sessions without
// a kill first; what it sent, frame by frame, is the record. A kill then runs the record to a
// frame on a fresh data folder and SIGKILLs the game: exactly after that frame (the game
// prints a dump there and waits for its next line), or at a random moment of the few frames
// after it, so that some kills land in the middle of a save. The game is started again on the
// same folder, the machine opened through the lobby, and a round that comes back is played to
// its end. Checked: the stored balance at the kill is the one leaving at that frame settles
// (a game run to the same frame and stopped with SIGTERM), and the balance after the resumed
// round is the uninterrupted run's after the same round.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kill_rounds_child.h"
#include "kill_rounds_machines.h"
#include "kill_rounds_player.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace pa::kill_rounds;
using Json = nlohmann::json;

constexpr const char* kUsage =
    "usage: pa_kill_rounds [--kills N] [--machines NAME,...] [--mode exact|random|both]\n"
    "                      [--sessions N] [--rounds N] [--seed S] [--game PROGRAM] [--dir DIR]\n"
    "Kills the game N times (300) in seeded rounds of each machine named (poker, double-up,\n"
    "littlemary; all by default), restarts it on the same data folder, finishes the round and\n"
    "checks the balances against an uninterrupted run. --mode both (the default) kills half\n"
    "exactly after a chosen frame, half at a random moment of the frames after one. Each\n"
    "machine plays --sessions (3) seeded sessions of --rounds (6) rounds from --seed (1).\n"
    "--game is the program (default: pocket-arcade beside this tool's folder); --dir the\n"
    "folder to play in (default: a new folder under /tmp, removed).\n";

// A random kill lands within this many frames after a press, the frames that save what the
// press did; about as long as a save takes on a disk is added to their time.
constexpr std::int64_t kRandomKillFrames = 3;
constexpr double kSaveMicroseconds = 3000;

struct Options {
  long kills = 300;
  std::vector<std::string> machines;
  std::string mode = "both";
  int sessions = 3;
  int rounds = 6;
  std::uint64_t seed = 1;
  fs::path game;
  std::optional<fs::path> dir;
};

struct MachineTally {
  long exact_kills = 0;
  long random_kills = 0;
  long resumed = 0;
  long mid_save = 0;  // kills that left a cut-off save beside the store
  long mismatches = 0;
  long undecided = 0;  // resumed rounds whose end was not fixed at the kill
};

// One seeded session of a machine without a kill, and what leaving settles at its frames.
struct Session {
  GameLaunch launch;
  SessionRecord record;
  std::map<std::int64_t, std::int64_t> settled;  // by frame, as they are asked for
  double seconds_per_frame = 0;
};

std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream in(text);
  for (std::string name; std::getline(in, name, ',');) names.push_back(name);
  return names;
}

const MachineRow* MachineNamed(const std::string& name) {
  for (const MachineRow& row : Machines()) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

void FreshFolder(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
}

Json StoredValues(const fs::path& folder) {
  std::ifstream in(folder / "settings.json");
  return Json::parse(in, nullptr, false);
}

// Whether the round kept under `key` fixes the round's end, by the machine's own test.
bool KeptRoundEndFixed(const fs::path& folder, const MachineRow& machine) {
  if (machine.end_fixed == nullptr) return true;
  const Json store = StoredValues(folder);
  const char* key = machine.kept_round;
  if (!store.is_object() || !store.contains(key) || !store[key].is_string()) return true;
  const Json kept = Json::parse(store[key].get<std::string>(), nullptr, false);
  return kept.is_object() && machine.end_fixed(kept);
}

std::optional<std::int64_t> StoredBalance(const fs::path& folder) {
  const Json store = StoredValues(folder);
  if (!store.is_object() || !store.contains("DuVi01_Credit")) return std::nullopt;
  return store["DuVi01_Credit"].get<std::int64_t>();
}

// Files beside the store and the lock: what a save cut off by the kill left.
long CutOffSaves(const fs::path& folder) {
  long n = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    n += name != "settings.json" && name != "pocket-arcade.lock";
  }
  return n;
}

// Runs the session to the end of the frame and leaves the game waiting there; its dump.
Json RunTo(GameChild& game, const Session& session, std::int64_t frame) {
  game.Send(session.record.ScriptBetween(0, frame));
  Json dump = game.Dump();
  if (dump["frame"] != frame) throw std::runtime_error("the run did not stop at its frame");
  return dump;
}

// The balance leaving at the end of the frame settles: a game run there and stopped by
// SIGTERM, which settles the open machine as leaving does.
std::int64_t SettledAt(Session& session, std::int64_t frame, const fs::path& folder) {
  if (const auto known = session.settled.find(frame); known != session.settled.end()) {
    return known->second;
  }
  FreshFolder(folder);
  GameLaunch launch = session.launch;
  launch.folder = folder;
  GameChild game(launch);
  RunTo(game, session, frame);
  const int status = game.Stop(SIGTERM);
  const std::optional<std::int64_t> balance = StoredBalance(folder);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 128 + SIGTERM || !balance) {
    throw std::runtime_error("a game stopped by SIGTERM did not settle and save");
  }
  return session.settled[frame] = *balance;
}

struct Kill {
  Session* session;
  std::int64_t first_frame;  // the game was killed at the end of a frame from here
  std::int64_t last_frame;   // to here
  const PlayedRound* round;
  std::string what;
};

void Mismatch(MachineTally& tally, const Kill& kill, const std::string& text) {
  ++tally.mismatches;
  std::printf("MISMATCH %s (seed %llu): %s\n", kill.what.c_str(),
              static_cast<unsigned long long>(kill.session->launch.seed), text.c_str());
}

// Checks the stored balance against what leaving settles at the frames the kill may have
// come at; the frame it matched, if any. A store that keeps a round is worth its balance and
// what the round still pays (a draw cut off is paid when it is taken up): its check is the
// resumed round's end.
std::optional<std::int64_t> CheckStored(MachineTally& tally, const MachineRow& machine,
                                        const Kill& kill, const fs::path& play,
                                        const fs::path& scratch) {
  const std::optional<std::int64_t> stored = StoredBalance(play);
  if (!stored) {
    Mismatch(tally, kill, "no balance is stored");
    return std::nullopt;
  }
  std::string settled_text;
  for (std::int64_t frame = kill.first_frame; frame <= kill.last_frame; ++frame) {
    const std::int64_t settled = SettledAt(*kill.session, frame, scratch);
    if (*stored == settled) return frame;
    settled_text.append(" ").append(std::to_string(settled));
  }
  if (StoredValues(play).contains(machine.kept_round)) return kill.last_frame;
  Mismatch(tally, kill, "stored " + std::to_string(*stored) + ", leaving settles" + settled_text);
  return std::nullopt;
}

// Restarts on the folder, opens the machine and finishes a round that comes back.
void CheckResumed(MachineTally& tally, const MachineRow& machine, const Kill& kill,
                  std::int64_t frame, const fs::path& play) {
  const bool kept = StoredValues(play).contains(machine.kept_round);
  const bool decided = KeptRoundEndFixed(play, machine);
  GameLaunch launch = kill.session->launch;
  launch.folder = play;
  GameChild game(launch);
  FixedPlayer player(machine, game);
  Json dump = player.OpenMachine(false);
  const bool no_round_open = DumpText(dump, machine.no_round.path) == machine.no_round.value;
  if (no_round_open && kept) {
    // A kept round whose rest is short (a win counted in) may end while the machine opens.
    ++tally.resumed;
    if (!decided) {
      ++tally.undecided;
    } else if (ShownBalance(machine, dump) != kill.round->balance) {
      Mismatch(tally, kill,
               "the round kept at the kill did not come back: the balance is " +
                   std::to_string(ShownBalance(machine, dump)) +
                   ", the uninterrupted round ends with " + std::to_string(kill.round->balance) +
                   " (the game's last line: " + game.LastError() + ")");
    }
  } else if (no_round_open) {
    const std::int64_t settled = kill.session->settled.at(frame);
    if (ShownBalance(machine, dump) != settled) {
      Mismatch(tally, kill,
               "no round came back and the balance is " +
                   std::to_string(ShownBalance(machine, dump)) + ", not " +
                   std::to_string(settled));
    }
  } else {
    ++tally.resumed;
    dump = player.FinishRound(std::move(dump), true);
    if (!decided) {
      ++tally.undecided;
    } else if (ShownBalance(machine, dump) != kill.round->balance) {
      Mismatch(tally, kill,
               "the resumed round ends with " + std::to_string(ShownBalance(machine, dump)) +
                   ", the uninterrupted one with " + std::to_string(kill.round->balance));
    }
  }
  game.Finish();
}

void RunKill(MachineTally& tally, const MachineRow& machine, const Kill& kill, bool random,
             std::mt19937_64& rng, const fs::path& folder) {
  const fs::path play = folder / "play";
  FreshFolder(play);
  {
    GameLaunch launch = kill.session->launch;
    launch.folder = play;
    GameChild game(launch);
    RunTo(game, *kill.session, kill.first_frame);
    if (random) {
      const double window_us =
          kill.session->seconds_per_frame * 1e6 * 2 * kRandomKillFrames + kSaveMicroseconds;
      std::uniform_int_distribution<long> delay_us(0, static_cast<long>(window_us));
      game.Send(kill.session->record.ScriptBetween(kill.first_frame, kill.last_frame));
      std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    }
    game.Stop(SIGKILL);
  }
  tally.mid_save += CutOffSaves(play) > 0;
  const std::optional<std::int64_t> frame =
      CheckStored(tally, machine, kill, play, folder / "scratch");
  if (frame) CheckResumed(tally, machine, kill, *frame, play);
}

template <typename T>
const T& AnyOf(const std::vector<T>& items, std::mt19937_64& rng) {
  return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)];
}

// In a random round of a random session: a kill at the end of a random frame of the round,
// or a random one in the frames after a press of the round.
Kill ChooseKill(std::vector<Session>& sessions, bool random, std::mt19937_64& rng) {
  Session& session =
      sessions[std::uniform_int_distribution<std::size_t>(0, sessions.size() - 1)(rng)];
  const PlayedRound& round = AnyOf(session.record.rounds, rng);
  if (random) {
    const std::vector<std::int64_t> presses =
        session.record.PressFrames(round.first_frame, round.last_frame - kRandomKillFrames);
    if (!presses.empty()) {
      const std::int64_t frame = AnyOf(presses, rng);
      return {&session, frame, frame + kRandomKillFrames, &round,
              "random kill after frame " + std::to_string(frame)};
    }
  }
  const std::int64_t frame =
      std::uniform_int_distribution<std::int64_t>(round.first_frame + 1, round.last_frame)(rng);
  return {&session, frame, frame, &round, "kill at frame " + std::to_string(frame)};
}

std::vector<Session> RecordSessions(const MachineRow& machine, const Options& options,
                                    const fs::path& folder) {
  std::vector<Session> sessions;
  for (int i = 0; i < options.sessions; ++i) {
    Session session;
    session.launch = {options.game, folder / "record",
                      options.seed + static_cast<std::uint64_t>(i)};
    FreshFolder(session.launch.folder);
    const auto start = std::chrono::steady_clock::now();
    session.record = PlaySession(machine, session.launch, options.rounds);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    session.seconds_per_frame =
        seconds / static_cast<double>(session.record.rounds.back().last_frame);
    sessions.push_back(std::move(session));
  }
  return sessions;
}

MachineTally KillMachine(const MachineRow& machine, long kills, const Options& options,
                         const fs::path& folder, std::mt19937_64& rng) {
  std::vector<Session> sessions = RecordSessions(machine, options, folder);
  MachineTally tally;
  const long random_kills = options.mode == "random"  ? kills
                            : options.mode == "exact" ? 0
                                                      : kills / 2;
  for (long i = 0; i < kills; ++i) {
    const bool random = i < random_kills;
    const Kill kill = ChooseKill(sessions, random, rng);
    (random ? tally.random_kills : tally.exact_kills) += 1;
    RunKill(tally, machine, kill, random, rng, folder);
  }
  return tally;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const std::string value = argv[i + 1];
    char* end = nullptr;
    const unsigned long long number = std::strtoull(value.c_str(), &end, 10);
    const bool numeric = !value.empty() && *end == '\0';
    if (arg == "--kills" && numeric && number > 0) {
      options.kills = static_cast<long>(number);
    } else if (arg == "--sessions" && numeric && number > 0 && number < 100) {
      options.sessions = static_cast<int>(number);
    } else if (arg == "--rounds" && numeric && number > 0 && number < 1000) {
      options.rounds = static_cast<int>(number);
    } else if (arg == "--seed" && numeric) {
      options.seed = number;
    } else if (arg == "--mode" && (value == "exact" || value == "random" || value == "both")) {
      options.mode = value;
    } else if (arg == "--machines" && !value.empty()) {
      options.machines = SplitNames(value);
    } else if (arg == "--game" && !value.empty()) {
      options.game = value;
    } else if (arg == "--dir" && !value.empty()) {
      options.dir = value;
    } else {
      std::fprintf(stderr, "bad option %s %s\n", arg.c_str(), value.c_str());
      return false;
    }
  }
  for (const std::string& name : options.machines) {
    if (MachineNamed(name) == nullptr) {
      std::fprintf(stderr, "no machine %s\n", name.c_str());
      return false;
    }
  }
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options.machines.empty()) {
    for (const MachineRow& row : Machines()) options.machines.push_back(row.name);
  }
  if (options.game.empty()) {
    options.game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "pocket-arcade";
  }
  ::signal(SIGPIPE, SIG_IGN);
  const fs::path folder = options.dir ? *options.dir : pa::NewTemporaryFolder("pa-kill-rounds");
  std::mt19937_64 rng(options.seed);
  long mismatches = 0;
  const auto start = std::chrono::steady_clock::now();
  try {
    for (std::size_t m = 0; m < options.machines.size(); ++m) {
      const long kills =
          options.kills / static_cast<long>(options.machines.size()) +
          (static_cast<long>(m) < options.kills % static_cast<long>(options.machines.size()));
      const MachineTally tally =
          KillMachine(*MachineNamed(options.machines[m]), kills, options, folder, rng);
      mismatches += tally.mismatches;
      std::printf(
          "%s: %ld kills (%ld after a chosen frame, %ld at random moments, %ld of them in a save), "
          "%ld resumed rounds (%ld of them not yet fixed at the kill, their ends not compared), "
          "%ld mismatches\n",
          options.machines[m].c_str(), tally.exact_kills + tally.random_kills, tally.exact_kills,
          tally.random_kills, tally.mid_save, tally.resumed, tally.undecided, tally.mismatches);
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pa_kill_rounds: %s\n", e.what());
    if (!options.dir) fs::remove_all(folder);
    return 1;
  }
  if (!options.dir) fs::remove_all(folder);
  std::printf("%.1f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return mismatches == 0 ? 0 : 1;
}
