/*
 * Finds the open machine by what it can do, not by its screen type: a depth-first search from the
 * current screen returns the first component that implements SettlesOnLeaving. The search runs
 * anew for each call, so no pointer is kept. Without a screen or such a component, both entry
 * points do nothing.
 */
#include "shell/leaving_settlement.h"

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace pa {
namespace {

// The first component on the object or below it that settles, parents before children.
SettlesOnLeaving* FindSettling(const GameObject& object) {
  // Active state is not checked, so a component on a hidden object is found too.
  for (Component* component : object.Components()) {
    if (auto* settling = dynamic_cast<SettlesOnLeaving*>(component)) return settling;
  }
  for (const GameObject* child : object.Children()) {
    if (SettlesOnLeaving* found = FindSettling(*child)) return found;
  }
  return nullptr;
}

SettlesOnLeaving* OpenMachine(Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  return screen != nullptr ? FindSettling(*screen) : nullptr;
}

}  // namespace

void SettleOpenMachine(Scene& scene) {
  if (SettlesOnLeaving* machine = OpenMachine(scene)) machine->SettleShownWin();
}

void StoreOpenMachineBalance(Scene& scene) {
  if (SettlesOnLeaving* machine = OpenMachine(scene)) machine->StoreSettledBalance();
}

}  // namespace pa
