#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class GameObject;

// The text of every active label with a field name under root, by field name. When two
// active labels share a name, the later ones in drawing order get "#2", "#3", ...
nlohmann::ordered_json DumpLabels(const GameObject* root);
// Every active button with a handler under root, by handler: true when interactable (any
// of them, when several share the handler).
nlohmann::ordered_json DumpButtons(const GameObject* root);
// The type name of the first component of root, null without root or component.
nlohmann::ordered_json DumpScreenName(const GameObject* root);

}  // namespace pa
