/*
 * Finds the links by object name and returns a copy, using the defaults if the object or its
 * component is absent.
 */
#include "lobby/lobby_links.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace pa {

LinksConfig LobbyLinks::Of(const Scene& scene) {
  const GameObject* object = scene.Find(kObjectName);
  const LobbyLinks* links = object ? object->GetComponent<LobbyLinks>() : nullptr;
  return links ? links->Links() : DefaultLinksConfig();
}

}  // namespace pa
