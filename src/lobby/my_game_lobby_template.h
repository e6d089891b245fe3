#pragma once

namespace pa {

class GameObject;
class Scene;
struct Resources;

// "Prefabs/MyGameLobby" (480 x 854): the balance, the two machine buttons, the free-credit
// button, the three link buttons, quit, the app-open diagnostic line and the message dialog.
GameObject* BuildMyGameLobby(Scene& scene);

// The lobby's template and sprite sheets.
void RegisterLobbyResources(Resources& resources);

}  // namespace pa
