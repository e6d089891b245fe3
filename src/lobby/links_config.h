#pragma once

#include <string>

namespace pa {

// The web addresses the lobby opens.
struct LinksConfig {
  std::string privacy_policy;
  std::string developer_page;  // the maker's page in the app store
  std::string other_game;      // another game's store page

  friend bool operator==(const LinksConfig&, const LinksConfig&) = default;
};

// The built-in links (the values of config/pocket-arcade.json).
LinksConfig DefaultLinksConfig();

}  // namespace pa
