#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_options.h"
#include "platform/log.h"

namespace pa::cli {

// The command line's options for a run of the game: the game's own, and the two only the
// command line has.
struct CommandLineOptions {
  GameOptions game;  // its settings_file and config_file are filled in by ForRun
  std::optional<std::filesystem::path> data_dir;
  LogLevel log_level = LogLevel::Off;
};

// Reads "--name value" options from args into options; other words go to positional.
// Returns the message of the first wrong option ("unknown option --x", "--fps needs a whole
// number from 1 to 1000", ...), or nothing when all was well.
std::optional<std::string> ParseGameOptions(const std::vector<std::string>& args,
                                            CommandLineOptions& options,
                                            std::vector<std::string>& positional);

// The data folder: --data-dir, else the desktop's (see XdgDataFolder).
std::filesystem::path ResolveDataDir(const CommandLineOptions& options);

// The game's options for the run: the settings file in the data folder, and the
// configuration file --config, else the game's own defaults (see FindDefaultConfig), none
// when neither is there.
GameOptions ForRun(const CommandLineOptions& options);

// Parses a seed: any 64-bit unsigned decimal, 0 to 18446744073709551615, digits only.
bool ParseSeed(const std::string& text, std::uint64_t& seed);
extern const char* const kSeedNeeds;

// Parses a whole decimal number in [lo, hi]; false for anything else.
bool ParseWholeNumber(const std::string& text, std::int64_t lo, std::int64_t hi,
                      std::int64_t& value);

extern const char* const kGameOptionsHelp;

}  // namespace pa::cli
