/*
 * Bundles the shell's start-up into three steps for the front ends. Resources are registered
 * first, because the loading screen is instantiated by its template path; the lobby links get
 * their own object, built from the configuration's links.
 */
#include "shell/shell_content.h"

#include <string>

#include "platform/scene.h"
#include "shell/game_config.h"
#include "shell/lobby_links.h"
#include "shell/my_game_lobby_template.h"
#include "shell/my_loading.h"
#include "shell/my_loading_template.h"

namespace pa {

void RegisterShellResources(Resources& resources) {
  RegisterLoadingResources(resources);
  RegisterLobbyResources(resources);
}

void CreateShellStartupObjects(Scene& scene, const GameConfig& config) {
  scene.CreateObject(std::string(LobbyLinks::kObjectName))->AddComponent<LobbyLinks>(config.links);
}

GameObject* OpenLoadingScreen(Scene& scene) { return scene.Instantiate(MyLoading::kTemplatePath); }

}  // namespace pa
