/*
 * Swaps the active odds for those of a configuration file while a command runs. The constructor
 * saves the current odds before it looks for the option, so the destructor can restore them
 * whether or not a file was named.
 */
#include "cli/odds_config_option.h"

#include <ostream>

#include "app/game_config.h"
#include "platform/terminal_text.h"

namespace pa::cli {
namespace {

constexpr const char* kConfig = "--config";

}  // namespace

const char* const kConfigOptionHelp =
    "  --config FILE         a configuration file whose \"odds\" table to evaluate (default:\n"
    "                        the built-in rules)\n";

OddsConfigScope::OddsConfigScope(const std::vector<std::string>& args, const std::string& command,
                                 std::ostream& err)
    : previous_(ActiveOdds()) {
  // Stopping one short of the end keeps args[i + 1] valid; a trailing --config without a value is
  // left to the option parser. The first --config with a value wins.
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] != kConfig) continue;
    const ConfigLoad load = LoadGameConfig(args[i + 1]);
    for (const std::string& problem : load.problems) {
      err << "pocket-arcade odds " << command << ": " << EscapeForTerminal(problem) << "\n";
    }
    SetActiveOdds(load.config.odds);
    return;
  }
}

// The check accepts any text, since problems with the file are reported when it is loaded.
OddsOption ConfigOption() {
  return {kConfig, "a file",
          [](const std::string&) -> std::optional<std::string> { return std::nullopt; }};
}

}  // namespace pa::cli
