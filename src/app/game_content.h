#pragma once

#include "app/built_in_machines.h"
#include "platform/settings_store.h"

namespace pa {

class DumpSections;
class Scene;
struct GameConfig;
struct Resources;
struct SimulatedAdNetworks;

// The one place where the game folders are wired into the app. Each machine brings its
// templates and dump sections in its descriptor (app/built_in_machines.h); the shell's
// folders are listed here: a folder's registration function for templates, sprite sheets and
// clips, and the dump sections of its screens. GameCore calls these at start; tests that build
// a bare scene may call them too. The game's records need no line here: each takes its place
// in the core's records when its type is named.

void RegisterGameResources(Resources& resources, const Machines& machines = BuiltInMachines());
// The type of every key the game keeps in the settings store, the machines' figures with them.
SettingTypes StoredSettingTypes(const Machines& machines);
// Once the store is loaded: the machines' kept rounds checked, what is wrong set aside.
void CheckStoredMachineData(const Machines& machines);
void RegisterGameDumpSections(DumpSections& sections, const Machines& machines);
// The objects that live for the whole run, beside the first screen (the advert
// components, the lobby links and the run's machines). networks outlives the scene.
void CreateStartupObjects(Scene& scene, SimulatedAdNetworks& networks, const GameConfig& config,
                          const Machines& machines);

}  // namespace pa
