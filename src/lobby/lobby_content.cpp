/*
 * Gathers the registration of the loading and lobby screens in one call, and creates the start-up
 * object that carries the run's links.
 */
#include "lobby/lobby_content.h"

#include <string>

#include "lobby/links_config.h"
#include "lobby/lobby_links.h"
#include "lobby/my_game_lobby_template.h"
#include "lobby/my_loading_template.h"
#include "platform/scene.h"

namespace pa {

void RegisterLobbyScreenResources(Resources& resources) {
  RegisterLoadingResources(resources);
  RegisterLobbyResources(resources);
}

void CreateLobbyStartupObjects(Scene& scene, const LinksConfig& links) {
  // LobbyLinks::Of searches by this same constant.
  scene.CreateObject(std::string(LobbyLinks::kObjectName))->AddComponent<LobbyLinks>(links);
}

}  // namespace pa
