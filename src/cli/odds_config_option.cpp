/*
 * Makes a configuration file's odds table the active one for as long as an OddsConfigScope lives.
 * The scope searches the raw arguments itself, before the command's options are parsed.
 */
#include "cli/odds_config_option.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "app/game_config.h"
#include "cli/default_config.h"
#include "platform/terminal_text.h"

namespace pa::cli {
namespace {

constexpr const char* kConfig = "--config";

// The file named after --config, else the game's own defaults, if found.
std::optional<std::filesystem::path> ConfigFileOf(const std::vector<std::string>& args) {
  // Stopping one short of the end means a value always follows: a trailing --config names no file
  // here, and with several the first wins.
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == kConfig) return args[i + 1];
  }
  return FindDefaultConfig(RunningProgram());
}

}  // namespace

const char* const kConfigOptionHelp =
    "  --config FILE         a configuration file whose \"odds\" table to evaluate (default:\n"
    "                        the game's own, the installed pocket-arcade.json)\n";

OddsConfigScope::OddsConfigScope(const std::vector<std::string>& args, const std::string& command,
                                 std::ostream& err)
    : previous_(ActiveOdds()) {
  const std::optional<std::filesystem::path> file = ConfigFileOf(args);
  // With no file the active odds stay as they are, and the destructor merely sets the same table
  // again.
  if (!file) return;
  const ConfigLoad load = LoadGameConfig(*file);
  for (const std::string& problem : load.problems) {
    err << "pocket-arcade odds " << command << ": " << EscapeForTerminal(problem) << "\n";
  }
  SetActiveOdds(load.config.odds);
}

OddsOption ConfigOption() {
  // Accepts whatever value follows, so the option reader does not reject the option.
  return {kConfig, "a file",
          [](const std::string&) -> std::optional<std::string> { return std::nullopt; }};
}

}  // namespace pa::cli
