#pragma once

namespace pa {

class GameObject;
class Scene;
struct GameConfig;
struct Resources;

// The shell folder's screen templates ("Prefabs/MyLoading", "Prefabs/MyGameLobby") and their
// sprite sheets. Called once at start by both front ends.
void RegisterShellResources(Resources& resources);

// The shell's objects of the start-up scene, alive for the whole run: the lobby links.
void CreateShellStartupObjects(Scene& scene, const GameConfig& config);

// Opens the first screen of a run, the loading screen, which leads on to the lobby.
GameObject* OpenLoadingScreen(Scene& scene);

}  // namespace pa
