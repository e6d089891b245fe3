#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_config.h"
#include "lobby/links_config.h"
#include "shell/diagnostics_config.h"
#include "shell/odds_config.h"

namespace pa {

// The configuration file, one struct per section. The built-in defaults are the values of
// config/pocket-arcade.json.
struct GameConfig {
  SecondaryAdConfig secondary;
  PrimaryAdConfig primary;
  LinksConfig links;
  OddsConfig odds;
  DiagnosticsConfig diagnostics;

  friend bool operator==(const GameConfig&, const GameConfig&) = default;
};

GameConfig DefaultGameConfig();

// What a configuration file gave: every field that was read well, the built-in default for
// every other, and one message per problem naming the file and the field.
struct ConfigLoad {
  GameConfig config;
  std::vector<std::string> problems;
};

// Reads the file; a missing or unreadable file, bad JSON, a missing section or a field of
// the wrong type is a problem, and the defaults stand in.
ConfigLoad LoadGameConfig(const std::filesystem::path& file);
// The same for text already read; source names it in the messages.
ConfigLoad ParseGameConfig(std::string_view text, const std::string& source);
// The configuration of a run: the file given (--config), else the built-in defaults. Each
// problem is also logged at error level.
ConfigLoad LoadRunConfig(const std::optional<std::filesystem::path>& file);

}  // namespace pa
