/*
 * Looks up the run's machines on the scene's start-up object and finds which of them a screen
 * belongs to, by comparing its components' type names with each controller name.
 */
#include "shell/machine_shelf.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace pa {

const Machines& MachineShelf::Of(const Scene& scene) {
  // Static, because the function returns a reference even without a shelf.
  static const Machines kNone;
  const GameObject* object = scene.Find(kObjectName);
  const MachineShelf* shelf = object ? object->GetComponent<MachineShelf>() : nullptr;
  return shelf ? shelf->machines_ : kNone;
}

const MachineDescriptor* MachineShelf::OnScreen(const Scene& scene, const GameObject* screen) {
  if (screen == nullptr) return nullptr;
  for (const MachineDescriptor* machine : Of(scene)) {
    for (const Component* component : screen->Components()) {
      if (component->TypeName() == machine->controller) return machine;
    }
  }
  return nullptr;
}

}  // namespace pa
