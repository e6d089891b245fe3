/*
 * Supplies the built-in links that LobbyLinks::Of returns when the scene has no links object.
 */
#include "lobby/links_config.h"

namespace pa {

LinksConfig DefaultLinksConfig() {
  return {
      .privacy_policy = "https://pocket-arcade.example.com/privacy",
      .developer_page = "https://apps.example.com/developer/pocket-arcade-studio",
      .other_game = "https://apps.example.com/app/pocket-arcade-mahjong",
  };
}

}  // namespace pa
