#pragma once

#include <array>
#include <string_view>

namespace pa {

class GameObject;
class Scene;

// The screen the window starts with: the first of these that is registered. The loading
// screen leads once it exists; until then the Little Mary screen opens, or any other.
inline constexpr std::array<std::string_view, 5> kStartScreens = {
    "Prefabs/MyLoading", "Prefabs/PlayMaLi_UI", "Prefabs/MyGameLobby", "5PK/Prefabs/Play_5PK_En",
    "5PK/Prefabs/Play_5PK_Tw"};

// Opens the start screen; null, with an error log, when none is registered. Without the
// loading screen it first does the loading screen's two start-up steps that every screen
// relies on: ChooseTextLanguage and LoadBalance.
GameObject* OpenStartScreen(Scene& scene);

// GsData::LanguageMode from the system language: Chinese texts for "zh-TW" and "zh".
void ChooseTextLanguage();
// GsData::MyCoins from the settings store; a balance below 100 (or none) becomes 1000, saved.
void LoadBalance();

}  // namespace pa
