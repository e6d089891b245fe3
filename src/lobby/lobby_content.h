#pragma once

namespace pa {

class GameObject;
class Scene;
struct LinksConfig;
struct Resources;

// The lobby folder's screen templates ("Prefabs/MyLoading", "Prefabs/MyGameLobby") and their
// sprite sheets. Called once at start by both front ends.
void RegisterLobbyScreenResources(Resources& resources);

// The lobby's objects of the start-up scene, alive for the whole run: the lobby links.
void CreateLobbyStartupObjects(Scene& scene, const LinksConfig& links);

// Opens the first screen of a run, the loading screen, which leads on to the lobby.
GameObject* OpenLoadingScreen(Scene& scene);

}  // namespace pa
