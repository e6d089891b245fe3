#pragma once

// Null-tolerant shorthands for the poker screen's objects: a template may leave a field
// unset, and the screen then simply has nothing to show there.
#include <string>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/label.h"

namespace pa::poker_ui {

inline void SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

inline void SetShown(Button* button, bool shown) {
  if (button != nullptr) button->Object().SetActive(shown);
}

// Interactable, with the caption bright when usable and dim when not.
inline void SetUsable(Button* button, bool usable) {
  if (button != nullptr) button->SetUsable(usable);
}

inline void SetInteractable(Button* button, bool interactable) {
  if (button != nullptr) button->SetInteractable(interactable);
}

inline void SetText(Label* label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}

}  // namespace pa::poker_ui
