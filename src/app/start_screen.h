#pragma once

#include <array>
#include <string_view>

#include "little_mary/cs_play_ma_li_ui.h"
#include "lobby/my_loading.h"
#include "poker/poker_paths.h"
#include "shell/machine_descriptor.h"

namespace pa {

class GameObject;
class Scene;

// The screen the window starts with: the first of these that is registered. The loading
// screen leads; the others stand in for a build without it.
inline constexpr std::array<std::string_view, 5> kStartScreens = {
    MyLoading::kTemplatePath, kLobbyScreenPath, Cs_PlayMaLi_UI::kTemplatePath,
    poker_path::kScreenEn, poker_path::kScreenTw};

// Opens the start screen; null, with an error log, when none is registered.
GameObject* OpenStartScreen(Scene& scene);

}  // namespace pa
