/*
 * Describes what is active under a root object as JSON, for labels, buttons and the screen's name.
 * The first two share one walk that visits parents before children, and a null root gives them an
 * empty object.
 */
#include "app/screen_dump.h"

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/label.h"

namespace pa {
namespace {

template <class Visit>
void ForEachActive(const GameObject* object, Visit visit) {
  // An inactive object ends the walk for its whole subtree.
  if (object == nullptr || !object->ActiveInHierarchy()) return;
  visit(*object);
  for (const GameObject* child : object->Children()) ForEachActive(child, visit);
}

std::string FreeKey(const nlohmann::ordered_json& taken, const std::string& name) {
  std::string key = name;
  // With "Win" and "Win#2" taken, the next label named "Win" becomes "Win#3".
  for (int n = 2; taken.contains(key); ++n) key = name + "#" + std::to_string(n);
  return key;
}

}  // namespace

nlohmann::ordered_json DumpLabels(const GameObject* root) {
  nlohmann::ordered_json labels = nlohmann::ordered_json::object();
  ForEachActive(root, [&](const GameObject& object) {
    for (Component* c : object.Components()) {
      const auto* label = dynamic_cast<const Label*>(c);
      if (label != nullptr && !label->Field().empty()) {
        labels[FreeKey(labels, label->Field())] = label->Text();
      }
    }
  });
  return labels;
}

nlohmann::ordered_json DumpButtons(const GameObject* root) {
  nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
  ForEachActive(root, [&](const GameObject& object) {
    const Button* button = object.GetComponent<Button>();
    if (button == nullptr || button->Handler().empty()) return;
    auto& entry = buttons[button->Handler()];
    // A new entry starts as JSON null, so its type is tested before get<bool>. Once true it stays
    // true, whatever later buttons with the same handler say.
    entry = (entry.is_boolean() && entry.get<bool>()) || button->Interactable();
  });
  return buttons;
}

nlohmann::ordered_json DumpScreenName(const GameObject* root) {
  if (root == nullptr) return nullptr;
  const auto components = root->Components();
  if (components.empty()) return nullptr;
  return std::string(components.front()->TypeName());
}

}  // namespace pa
