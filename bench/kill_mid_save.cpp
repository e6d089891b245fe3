// Kills a process in the middle of saving the settings file, many times over, and checks
// after each kill that the file holds exactly the content of one whole save.
//
// Two kinds of kill: at a random moment while a child saves over and over, and at a chosen
// system call of a chosen save (strace injects SIGKILL on entry to it), so that each step
// of a save (before the temporary file is written, after it is written, after it is
// flushed, after the rename) is hit exactly and the content expected is known.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using pa::Log;
using pa::SettingsStore;

constexpr const char* kUsage =
    "usage: pa_kill_mid_save [--kills N] [--mode random|syscall|both] [--size BYTES]\n"
    "                        [--seed S] [--dir DIR]\n"
    "Kills a saving process N times (1000) and checks after each kill that settings.json\n"
    "holds one whole save. --mode both (the default) splits the kills between random\n"
    "moments and chosen system calls (needs strace). --size is the saved string's length\n"
    "(20000). --dir is the folder to save in (default: a new folder under /tmp, removed).\n";

// The most saves a saver makes: a kill that never comes ends the run instead of hanging it.
constexpr int kMaxSaves = 1000;

struct Options {
  long kills = 1000;
  std::string mode = "both";
  std::size_t size = 20000;
  unsigned seed = 1;
  std::optional<fs::path> dir;
};

// Save number k holds k and a string that tells k apart from its neighbours.
std::string Content(long k, std::size_t size) {
  return std::string(size, static_cast<char>('a' + k % 26));
}

// The process that is killed: saves 1, 2, 3, ... into the folder.
[[noreturn]] void Saver(const fs::path& file, std::size_t size) {
  SettingsStore store(file);
  for (long k = 1; k <= kMaxSaves; ++k) {
    store.SetInt("k", static_cast<int>(k));
    store.SetString("v", Content(k, size));
    store.Save();
  }
  std::_Exit(3);
}

void WriteStart(const fs::path& file, std::size_t size) {
  SettingsStore store(file);
  store.SetInt("k", 0);
  store.SetString("v", Content(0, size));
  if (!store.Save()) {
    std::fprintf(stderr, "cannot save %s\n", file.c_str());
    std::exit(1);
  }
}

// What the file holds after a kill: the number of the save it came from, or a message.
struct Found {
  long k = -1;
  std::string problem;
};

// The loader's first error, if any. Its notes (a cut-off save's temporary file removed, as
// a kill before the rename leaves one) are what it should say, not a failed load.
std::optional<std::string> LoadError() {
  for (const Log::Line& line : Log::Captured()) {
    if (line.level == pa::LogLevel::Error) return line.text;
  }
  return std::nullopt;
}

Found Inspect(const fs::path& file, std::size_t size) {
  SettingsStore store(file);
  Log::StartCapture();
  store.Load();
  const std::optional<std::string> error = LoadError();
  Log::StopCapture();
  Log::ClearCaptured();
  if (error) return {-1, "the file did not load: " + *error};
  if (!store.HasKey("k")) return {-1, "the file is missing or empty"};
  const long k = store.GetInt("k", -1);
  if (store.GetString("v") != Content(k, size)) return {k, "the string is not that of save k"};
  return {k, ""};
}

// Entries in the folder other than the settings file: what killed saves left behind.
long Leftovers(const fs::path& folder) {
  long n = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    n += entry.path().filename() != "settings.json";
  return n;
}

struct Tally {
  long kills = 0;
  long failures = 0;
  long most_leftovers = 0;
  long before_first_save = 0;  // random kills that came before the first rename

  void Count(const std::string& what, const Found& found, const fs::path& folder) {
    ++kills;
    most_leftovers = std::max(most_leftovers, Leftovers(folder));
    if (found.problem.empty()) return;
    ++failures;
    std::printf("FAIL %s: %s (k=%ld)\n", what.c_str(), found.problem.c_str(), found.k);
  }
};

void RandomKills(long kills, const Options& options, const fs::path& folder, std::mt19937& rng,
                 Tally& tally) {
  const fs::path file = folder / "settings.json";
  // Kill moments spread over the first few saves of each child, whatever a save costs on
  // this disk.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) WriteStart(file, options.size);
  const auto save_us = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count() /
                       10;
  std::uniform_int_distribution<long> delay_us(0, 1000 + 6 * save_us);
  for (long i = 0; i < kills; ++i) {
    WriteStart(file, options.size);
    const pid_t child = ::fork();
    if (child < 0) std::exit(1);
    if (child == 0) Saver(file, options.size);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const Found found = Inspect(file, options.size);
    tally.before_first_save += found.k == 0;
    tally.Count("random kill " + std::to_string(i + 1), found, folder);
  }
}

// A step of a save, as the system call strace stops it at: the occurrence `offset` of
// `calls_per_save` calls of that name in each save. `renamed` tells whether the new content
// is in place by then.
struct KillPoint {
  const char* name;
  const char* syscall;
  int calls_per_save;
  int offset;
  bool renamed;
};

constexpr KillPoint kKillPoints[] = {
    {"before the temporary file is written", "write", 1, 1, false},
    {"after the temporary file is written", "fsync", 2, 1, false},
    {"after the temporary file is flushed", "rename", 1, 1, false},
    {"after the rename", "fsync", 2, 2, true},
};

// Runs a saver under strace, killed on entry to the call-th call of the point's system call.
// False when the saver was not killed.
bool RunSaverKilledAt(const KillPoint& point, long call, const fs::path& folder, std::size_t size) {
  const pid_t child = ::fork();
  if (child < 0) std::exit(1);
  if (child == 0) {
    const std::string inject =
        std::string("inject=") + point.syscall + ":signal=KILL:when=" + std::to_string(call);
    const std::string trace = std::string("trace=") + point.syscall;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string size_text = std::to_string(size);
    ::execlp("strace", "strace", "-qq", "-o", "/dev/null", "-e", trace.c_str(), "-e",
             inject.c_str(), self.c_str(), "--saver", folder.c_str(), size_text.c_str(),
             static_cast<char*>(nullptr));
    std::perror("strace");
    std::_Exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    std::fprintf(stderr, "strace could not be run (apt-get install strace)\n");
    std::exit(1);
  }
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void SyscallKills(long kills, const Options& options, const fs::path& folder, std::mt19937& rng,
                  Tally& tally) {
  const fs::path file = folder / "settings.json";
  std::uniform_int_distribution<long> save(1, 20);
  for (long i = 0; i < kills; ++i) {
    const KillPoint& point = kKillPoints[i % std::size(kKillPoints)];
    const long n = save(rng);
    WriteStart(file, options.size);
    const bool killed = RunSaverKilledAt(point, (n - 1) * point.calls_per_save + point.offset,
                                         folder, options.size);
    Found found = Inspect(file, options.size);
    const long expected = point.renamed ? n : n - 1;
    if (!killed) {
      found.problem = "the saver was not killed at that call";
    } else if (found.problem.empty() && found.k != expected) {
      found.problem = "expected the content of save " + std::to_string(expected);
    }
    tally.Count(std::string("kill in save ") + std::to_string(n) + " " + point.name, found, folder);
  }
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    char* end = nullptr;
    const unsigned long number = std::strtoul(value.c_str(), &end, 10);
    const bool numeric = !value.empty() && *end == '\0';
    if (arg == "--kills" && numeric && number > 0) {
      options.kills = static_cast<long>(number);
    } else if (arg == "--size" && numeric && number > 0) {
      options.size = number;
    } else if (arg == "--seed" && numeric) {
      options.seed = static_cast<unsigned>(number);
    } else if (arg == "--mode" && (value == "random" || value == "syscall" || value == "both")) {
      options.mode = value;
    } else if (arg == "--dir" && !value.empty()) {
      options.dir = value;
    } else {
      std::fprintf(stderr, "bad option %s %s\n", arg.c_str(), value.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--saver") {
    Saver(fs::path(argv[2]) / "settings.json", std::strtoul(argv[3], nullptr, 10));
  }
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const fs::path folder = options.dir ? *options.dir : pa::NewTemporaryFolder("pa-kill");
  fs::create_directories(folder);
  std::mt19937 rng(options.seed);
  Tally tally;
  const long random_kills = options.mode == "random"    ? options.kills
                            : options.mode == "syscall" ? 0
                                                        : options.kills / 2;
  const auto start = std::chrono::steady_clock::now();
  RandomKills(random_kills, options, folder, rng, tally);
  SyscallKills(options.kills - random_kills, options, folder, rng, tally);
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!options.dir) fs::remove_all(folder);

  std::printf(
      "%ld kills (%ld at random moments, %ld at chosen system calls) in %.1f s: "
      "%ld failed; at most %ld other files left in the folder; %ld random kills came before "
      "the first save was in place\n",
      tally.kills, random_kills, options.kills - random_kills, seconds, tally.failures,
      tally.most_leftovers, tally.before_first_save);
  return tally.failures == 0 ? 0 : 1;
}
