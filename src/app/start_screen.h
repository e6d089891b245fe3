#pragma once

#include <array>
#include <string_view>

namespace pa {

class GameObject;
class Scene;

// The screen the window starts with: the first of these that is registered. The loading
// screen leads; the others stand in for a build without it.
inline constexpr std::array<std::string_view, 5> kStartScreens = {
    "Prefabs/MyLoading", "Prefabs/MyGameLobby", "Prefabs/PlayMaLi_UI", "5PK/Prefabs/Play_5PK_En",
    "5PK/Prefabs/Play_5PK_Tw"};

// Opens the start screen; null, with an error log, when none is registered.
GameObject* OpenStartScreen(Scene& scene);

}  // namespace pa
