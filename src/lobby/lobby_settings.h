#pragma once

namespace pa {

class GameObject;
class Scene;

// The lobby's settings button and page, under the lobby's root. A change of language makes
// a fresh lobby in the new language with the page open on it.
void AddLobbySettings(Scene& scene, GameObject* lobby_root);

}  // namespace pa
