#include "platform/pointer_input.h"

#include "platform/button.h"
#include "platform/scene.h"

namespace pa {

GameObject* HitTest(const Scene& scene, Vec2 point) {
  const std::vector<GameObject*> order = scene.DrawOrder();
  // Top-most first. Reverse iterators rather than views::reverse, which neither clang 14
  // against libstdc++ 12 nor the browser build's libc++ can compile.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* object = *it;
    if (!object->ActiveInHierarchy()) continue;
    if (object->IsModal()) return object;
    if (object->GetComponent<Button>() != nullptr && object->WorldRect().Contains(point)) {
      return object;
    }
  }
  return nullptr;
}

Button* UsableButton(const GameObject* object) {
  if (object == nullptr || !object->ActiveInHierarchy()) return nullptr;
  Button* button = object->GetComponent<Button>();
  return button != nullptr && button->Interactable() ? button : nullptr;
}

void PointerInput::Down(Vec2 point) {
  // One pointer: a button still held is let go first, without a click.
  if (GameObject* held = Pressed()) {
    pressed_id_ = 0;
    if (Button* button = held->GetComponent<Button>()) button->PointerUp();
  }
  GameObject* hit = HitTest(scene_, point);
  Button* button = UsableButton(hit);
  pressed_id_ = button ? hit->Id() : 0;
  if (button) button->PointerDown();
}

void PointerInput::Up(Vec2 point) {
  GameObject* pressed = Pressed();
  pressed_id_ = 0;
  if (pressed == nullptr) return;
  if (Button* button = pressed->GetComponent<Button>()) {
    button->PointerUp();
    if (HitTest(scene_, point) == pressed && UsableButton(pressed) == button) button->Click();
  }
}

GameObject* PointerInput::Pressed() const { return scene_.FindById(pressed_id_); }

}  // namespace pa
