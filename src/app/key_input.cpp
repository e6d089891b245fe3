/*
 * Turns a key name into a click on the current screen. PressKey checks the name, identifies the
 * screen by its first component's type name, then tries the key's buttons in binding order and
 * clicks the first one a player could press.
 */
#include "app/key_input.h"

#include "app/key_bindings.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "shell/machine_shelf.h"

namespace pa {
namespace {

std::string ScreenName(const Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  if (screen == nullptr || screen->Components().empty()) return "";
  return std::string(screen->Components().front()->TypeName());
}

}  // namespace

PressProblem PressKey(Scene& scene, PointerInput& pointer, const std::string& key) {
  if (!IsKeyName(key)) return "no key " + key;
  const std::string screen = ScreenName(scene);
  const std::vector<std::string> handlers = HandlersForKey(MachineShelf::Of(scene), screen, key);
  std::string why;
  for (const std::string& handler : handlers) {
    Button* button = nullptr;
    PressProblem problem = FindPressableButton(scene, handler, button);
    if (!problem) return PressAsPlayer(scene, pointer, handler);
    // Each refused button adds its reason, so a press that fails everywhere reports all of them,
    // joined by "; ".
    why += (why.empty() ? "" : "; ") + *problem;
  }
  if (handlers.empty()) return "key " + key + " does nothing on " + screen;
  return "key " + key + " pressed nothing: " + why;
}

}  // namespace pa
