#pragma once

#include "shell/machine_descriptor.h"

// The sprite sheets of the lobby's screens (the lobby and the statistics page).
namespace pa::lobby_sprite {

inline constexpr const char* kBackgroundSheet = "Shell/Sprite/lobby_background";  // 1
inline constexpr const char* kPanelSheet = "Shell/Sprite/lobby_panel";  // 1: balance frame
// Machine, free credits, link, quit.
inline constexpr const char* kButtonSheet = kLobbyButtonSheet;
inline constexpr int kVideoSprite = 1;
inline constexpr int kLinkSprite = 2;
inline constexpr int kQuitSprite = 3;
inline constexpr int kButtonSprites = 4;

}  // namespace pa::lobby_sprite
