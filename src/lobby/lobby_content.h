#pragma once

namespace pa {

class Scene;
struct LinksConfig;
struct Resources;

// The lobby folder's screen templates ("Prefabs/MyLoading", "Prefabs/MyGameLobby") and their
// sprite sheets. The app core calls this once at start.
void RegisterLobbyScreenResources(Resources& resources);

// The lobby's objects of the start-up scene, alive for the whole run: the lobby links.
void CreateLobbyStartupObjects(Scene& scene, const LinksConfig& links);

}  // namespace pa
