#pragma once

namespace pa {

class DumpSections;
class Scene;
struct GameConfig;
struct Resources;
struct SimulatedAdNetworks;

// The one place where the game folders are wired into the app; nothing registers itself.
// A folder adds here its registration function for templates, sprite sheets and clips (a
// machine also registers its screen path and dialog modes there) and the dump sections of its
// screens. GameCore calls these at start; tests that build a bare scene may call them too.
// The game's records need no line here: each takes its place in the core's records when its
// type is named.

void RegisterGameResources(Resources& resources);
void RegisterGameDumpSections(DumpSections& sections);
// The objects that live for the whole game, beside the first screen (the advert
// components and the lobby links). networks outlives the scene.
void CreateStartupObjects(Scene& scene, SimulatedAdNetworks& networks, const GameConfig& config);

}  // namespace pa
