#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace pa {

class Button;
class GameObject;
class Scene;

// The object that takes a pointer at point (design space): the topmost active object that
// is either a button whose rect holds the point or a modal overlay (which takes every
// point). Null when nothing does. A button that is not interactable still takes the
// pointer (nothing under it is pressed), but does nothing.
GameObject* HitTest(const Scene& scene, Vec2 point);

// The active, interactable button of the hit object, or null.
Button* UsableButton(const GameObject* object);

// One pointer (mouse or finger) over a scene. Down on a usable button presses it; up
// releases the pressed button, which clicks when the pointer is still over it and it is
// still usable. Handlers run at once, between frames.
class PointerInput {
 public:
  explicit PointerInput(Scene& scene) : scene_(scene) {}

  void Down(Vec2 point);
  void Up(Vec2 point);
  // The object of the button held down, null when none (or once it is destroyed).
  GameObject* Pressed() const;

 private:
  Scene& scene_;
  std::uint64_t pressed_id_ = 0;
};

}  // namespace pa
