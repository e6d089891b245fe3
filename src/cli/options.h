#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"

namespace pa::cli {

// The options shared by the window and the headless driver.
struct GameOptions {
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::uint64_t> seed;
  std::string lang;  // empty: ask the platform for the system language
  int fps = 60;
  std::string ads;  // "manual", "auto" or "none"; empty: the front end's default
  std::optional<std::filesystem::path> config;
  LogLevel log_level = LogLevel::Off;
};

// Reads "--name value" options from args into options; other words go to positional.
// Returns the message of the first wrong option ("unknown option --x", "--fps needs a whole
// number from 1 to 1000", ...), or nothing when all was well.
std::optional<std::string> ParseGameOptions(const std::vector<std::string>& args,
                                            GameOptions& options,
                                            std::vector<std::string>& positional);

// The data folder: --data-dir, else the desktop's (see XdgDataFolder).
std::filesystem::path ResolveDataDir(const GameOptions& options);

// The configuration file: --config, else the game's own defaults (see FindDefaultConfig);
// nothing when neither is there.
std::optional<std::filesystem::path> ResolveConfigFile(const GameOptions& options);

// Parses a seed: any 64-bit unsigned decimal, 0 to 18446744073709551615, digits only.
bool ParseSeed(const std::string& text, std::uint64_t& seed);
extern const char* const kSeedNeeds;

// Parses a whole decimal number in [lo, hi]; false for anything else.
bool ParseWholeNumber(const std::string& text, std::int64_t lo, std::int64_t hi,
                      std::int64_t& value);

extern const char* const kGameOptionsHelp;

}  // namespace pa::cli
