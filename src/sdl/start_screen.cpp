/*
 * Opens the first registered screen of kStartScreens. When that is not the loading screen, the
 * text language and the coin balance go into GsData before the screen is instantiated, so it finds
 * them set.
 */
#include "sdl/start_screen.h"

#include "platform/app_services.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

constexpr std::string_view kLoadingScreen = kStartScreens[0];
constexpr int kLowestKeptCredit = 100;
constexpr int kFreshCredit = 1000;

}  // namespace

void ChooseTextLanguage() {
  const std::string language = GameApp().SystemLanguage();
  GsData::LanguageMode = language == "zh" || language == "zh-TW" ? 0 : 1;
}

void LoadBalance() {
  SettingsStore& store = GameStore();
  if (store.HasKey(keys::kCredit)) {
    GsData::MyCoins = store.GetInt(keys::kCredit);
    // A balance of 100 or more is kept without a write; 99 becomes 1000 and is saved. Without a
    // stored balance, the value MyCoins already holds is saved.
    if (GsData::MyCoins >= kLowestKeptCredit) return;
    GsData::MyCoins = kFreshCredit;
  }
  store.SetInt(keys::kCredit, GsData::MyCoins);
  store.Save();
}

GameObject* OpenStartScreen(Scene& scene) {
  for (const std::string_view path : kStartScreens) {
    if (scene.GetResources().templates.Find(path) == nullptr) continue;
    if (path != kLoadingScreen) {
      ChooseTextLanguage();
      LoadBalance();
    }
    return scene.Instantiate(path);
  }
  Log::Error("window: no start screen is registered");
  return nullptr;
}

}  // namespace pa
