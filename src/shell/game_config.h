#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

// The secondary advert network's account: game ids and placement ids per platform, and
// the test flag passed at initialisation.
struct SecondaryAdConfig {
  std::string game_id_android;
  std::string game_id_ios;
  std::string interstitial_android;
  std::string interstitial_ios;
  std::string rewarded_android;
  std::string rewarded_ios;
  bool test_mode = false;

  friend bool operator==(const SecondaryAdConfig&, const SecondaryAdConfig&) = default;
};

// The primary advert network's account: unit ids per format and platform, the two app ids,
// the one keyword every request carries, and the test flag (test mode requests the
// network's own test units instead).
struct PrimaryAdConfig {
  std::string app_id_android;
  std::string app_id_ios;
  std::string banner_android;
  std::string banner_ios;
  std::string interstitial_android;
  std::string interstitial_ios;
  std::string rewarded_android;
  std::string rewarded_ios;
  std::string rewarded_interstitial_android;
  std::string rewarded_interstitial_ios;
  std::string app_open_android;
  std::string app_open_ios;
  std::string request_keyword;
  bool test_mode = false;

  friend bool operator==(const PrimaryAdConfig&, const PrimaryAdConfig&) = default;
};

// The web addresses the lobby opens.
struct LinksConfig {
  std::string privacy_policy;
  std::string developer_page;  // the maker's page in the app store
  std::string other_game;      // another game's store page

  friend bool operator==(const LinksConfig&, const LinksConfig&) = default;
};

// The configuration file, one struct per section. The built-in defaults are the values of
// config/pocket-arcade.json.
struct GameConfig {
  SecondaryAdConfig secondary;
  PrimaryAdConfig primary;
  LinksConfig links;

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
