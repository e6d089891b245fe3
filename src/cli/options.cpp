/*
 * Reads the options that the game's commands share and turns them into the GameOptions of a run.
 * ParseGameOptions splits the words into option pairs and positional words, and ApplyOption checks
 * and stores one pair at a time. ForRun comes after parsing and fills in the two file paths that
 * depend on the data folder and the installed configuration. The number parsers also serve
 * commands that read options of their own.
 */
#include "cli/options.h"

#include <charconv>

#include "cli/default_config.h"
#include "platform/data_folder.h"

namespace pa::cli {

const char* const kSeedNeeds = "--seed needs a whole number from 0 to 18446744073709551615";

const char* const kGameOptionsHelp =
    "  --data-dir DIR   where the settings file lives (default: $XDG_DATA_HOME/pocket-arcade\n"
    "                   or ~/.local/share/pocket-arcade)\n"
    "  --seed N         seed the random source, for a reproducible run\n"
    "  --lang LANG      the system language to assume (zh-TW, zh, zh-CN, en, fr, ...)\n"
    "  --fps N          frames per second of the game clock (default 60)\n"
    "  --ads MODE       simulated advert networks: manual, auto or none\n"
    "  --config FILE    configuration file (advert ids, test mode, lobby links, odds;\n"
    "                   default: the installed pocket-arcade.json)\n"
    "  --log LEVEL      print the debug log: info, error or off (default off)\n";

// std::from_chars skips no spaces and takes no plus sign, nor a minus for an unsigned type. The
// test on ptr refuses trailing text, and 18446744073709551616 fails as out of range. On failure
// seed keeps its old value.
bool ParseSeed(const std::string& text, std::uint64_t& seed) {
  std::uint64_t parsed = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  if (text.empty() || ec != std::errc() || ptr != end) return false;
  seed = parsed;
  return true;
}

// Both limits are included, and value is written only on success, so a default already in it
// survives wrong input. With limits 1 and 1000, "60" gives 60, while "60fps" stops at the "f" and
// is refused.
bool ParseWholeNumber(const std::string& text, std::int64_t lo, std::int64_t hi,
                      std::int64_t& value) {
  if (text.empty()) return false;
  std::int64_t parsed = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  if (ec != std::errc() || ptr != end || parsed < lo || parsed > hi) return false;
  value = parsed;
  return true;
}

namespace {

std::optional<std::string> ApplyOption(const std::string& name, const std::string& value,
                                       CommandLineOptions& options) {
  std::int64_t number = 0;
  std::uint64_t seed = 0;
  if (name == "--data-dir") {
    if (value.empty()) return "--data-dir needs a folder";
    options.data_dir = value;
  } else if (name == "--seed") {
    if (!ParseSeed(value, seed)) return std::string(kSeedNeeds) + ", not '" + value + "'";
    options.game.seed = seed;
  } else if (name == "--lang") {
    options.game.language = value;
  } else if (name == "--fps") {
    if (!ParseWholeNumber(value, 1, 1000, number)) {
      return "--fps needs a whole number from 1 to 1000, not '" + value + "'";
    }
    options.game.fps = static_cast<int>(number);
  } else if (name == "--ads") {
    options.game.ads = ParseAdSimulation(value);
    if (!options.game.ads) return "--ads needs manual, auto or none, not '" + value + "'";
  } else if (name == "--config") {
    if (value.empty()) return "--config needs a file";
    options.game.config_file = value;
  } else if (name == "--log") {
    if (!Log::ParseLevel(value, options.log_level)) {
      return "--log needs info, error or off, not '" + value + "'";
    }
  } else {
    return "unknown option " + name;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseGameOptions(const std::vector<std::string>& args,
                                            CommandLineOptions& options,
                                            std::vector<std::string>& positional) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // A lone "-" counts as positional, which lets the script command take it as standard input. A
    // word with a single dash, such as "-x", is positional too.
    if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
      positional.push_back(word);
      continue;
    }
    if (i + 1 >= args.size()) return word + " needs a value";
    // The next word is the value whatever it looks like, and the index moves past it. A repeated
    // option overwrites the earlier one, and pairs before a wrong one stay applied.
    if (auto error = ApplyOption(word, args[++i], options)) return error;
  }
  return std::nullopt;
}

std::filesystem::path ResolveDataDir(const CommandLineOptions& options) {
  return options.data_dir ? *options.data_dir : XdgDataFolder().Path();
}

GameOptions ForRun(const CommandLineOptions& options) {
  GameOptions game = options.game;
  game.settings_file = ResolveDataDir(options) / "settings.json";
  // Searched for only without --config, so a file named by the user is kept.
  if (!game.config_file) game.config_file = FindDefaultConfig(RunningProgram());
  return game;
}

}  // namespace pa::cli
