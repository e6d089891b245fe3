#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/sprite_library.h"

namespace pa {

class Button;
class GameObject;
class Image;
class Label;
class Scene;

// Shorthands for template builders. Each makes an active object named name under parent
// (null: top level), placed and sized by rect (its centre relative to the parent), with
// one UI component; the caller keeps wiring from the returned component.
GameObject* MakeObject(Scene& scene, GameObject* parent, std::string name, Rect rect);
Label* MakeLabel(Scene& scene, GameObject* parent, std::string name, Rect rect, std::string text,
                 int font_size);
Image* MakeImage(Scene& scene, GameObject* parent, std::string name, Rect rect, Sprite sprite = {});
// A button: its own image on the object and a caption label filling it as its first child
// (named name + "/Text"); bind it with Button::Bind.
Button* MakeButton(Scene& scene, GameObject* parent, std::string name, Rect rect, Sprite sprite,
                   std::string caption, int font_size);

}  // namespace pa
