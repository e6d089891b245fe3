/*
 * Walks the ordered list of start screens and instantiates the first whose template the scene's
 * resources can find, skipping absent ones silently.
 */
#include "app/start_screen.h"

#include <string>

#include "platform/log.h"
#include "platform/scene.h"

namespace pa {

GameObject* OpenStartScreen(Scene& scene) {
  for (const std::string_view path : kStartScreens) {
    if (scene.GetResources().templates.Find(path) != nullptr) return scene.Instantiate(path);
  }
  Log::Error("window: no start screen is registered");
  return nullptr;
}

}  // namespace pa
