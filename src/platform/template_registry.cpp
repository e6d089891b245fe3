/*
 * Stores template builders by path, marked as screen or part, for Scene::Instantiate to look up
 * and call.
 */
#include "platform/template_registry.h"

#include "platform/log.h"

namespace pa {

void TemplateRegistry::AddScreen(std::string path, TemplateBuilder build) {
  Add(std::move(path), std::move(build), true);
}

void TemplateRegistry::AddPart(std::string path, TemplateBuilder build) {
  Add(std::move(path), std::move(build), false);
}

void TemplateRegistry::Add(std::string path, TemplateBuilder build, bool is_screen) {
  if (!build) {
    Log::Error("templates: \"" + path + "\" registered without a builder; ignored");
    return;
  }
  // The path is copied, not moved, because the message below still needs it.
  const auto [it, added] = entries_.try_emplace(path, Entry{std::move(build), is_screen});
  if (!added) Log::Error("templates: \"" + path + "\" registered twice; the first one stays");
}

// The pointer stays good while later templates are added, since map entries do not move and none
// is erased.
const TemplateRegistry::Entry* TemplateRegistry::Find(std::string_view path) const {
  const auto it = entries_.find(path);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace pa
