/*
 * Puts the settings button and page under the lobby's root and rebuilds the whole lobby when the
 * language changes.
 */
#include "lobby/lobby_settings.h"

#include "lobby/lobby_sprites.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "shell/cs_settings_page.h"
#include "shell/machine_descriptor.h"
#include "shell/settings_page_template.h"

namespace pa {
namespace {

// Relative to the lobby's root, which stands at the centre of the design space.
constexpr Rect kSettingsButton{{0, -350}, {160, 44}};
constexpr int kSettingsFont = 22;

}  // namespace

void AddLobbySettings(Scene& scene, GameObject* lobby_root) {
  Button* button = AddSettingsButton(
      scene, lobby_root, kSettingsButton,
      scene.GetResources().sprites.Load(lobby_sprite::kButtonSheet, lobby_sprite::kLinkSprite),
      kSettingsFont);
  Cs_SettingsPage* page = BuildSettingsPage(scene, lobby_root, lobby_root->Size(), button);
  // Labels get their text while the lobby is being built, so new wording needs a new lobby. The
  // callback keeps the root it was made for, and the fresh lobby gets its own callback through its
  // template.
  page->OnLanguageChanged = [&scene, lobby_root] {
    GameObject* fresh = scene.Instantiate(kLobbyScreenPath);
    scene.Destroy(lobby_root);
    if (fresh == nullptr) return;
    if (auto* fresh_page = fresh->GetComponentInChildren<Cs_SettingsPage>()) {
      fresh_page->BTN_Settings();
    }
  };
}

}  // namespace pa
