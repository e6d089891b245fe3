/*
 * Finds the switch in a scene by its object name and reads its setting.
 */
#include "shell/diagnostics_switch.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace pa {

bool DiagnosticsSwitch::OnScreen(const Scene& scene) {
  const GameObject* object = scene.Find(kObjectName);
  // An object of that name without the component also gives null.
  const DiagnosticsSwitch* diagnostics =
      object != nullptr ? object->GetComponent<DiagnosticsSwitch>() : nullptr;
  return diagnostics != nullptr && diagnostics->config_.on_screen;
}

}  // namespace pa
