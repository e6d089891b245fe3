/*
 * Builds UI objects in layers: MakeObject creates and places the object, MakeLabel and MakeImage
 * add one component to it, and MakeButton combines both before adding the Button.
 */
#include "platform/ui_factory.h"

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"

namespace pa {

GameObject* MakeObject(Scene& scene, GameObject* parent, std::string name, Rect rect) {
  GameObject* object = scene.CreateObject(std::move(name), parent);
  object->SetLocalPosition(rect.center);
  object->SetSize(rect.size);
  return object;
}

Label* MakeLabel(Scene& scene, GameObject* parent, std::string name, Rect rect, std::string text,
                 int font_size) {
  return MakeObject(scene, parent, std::move(name), rect)
      ->AddComponent<Label>(std::move(text), font_size);
}

Image* MakeImage(Scene& scene, GameObject* parent, std::string name, Rect rect, Sprite sprite) {
  return MakeObject(scene, parent, std::move(name), rect)->AddComponent<Image>(std::move(sprite));
}

Button* MakeButton(Scene& scene, GameObject* parent, std::string name, Rect rect, Sprite sprite,
                   std::string caption, int font_size) {
  // The name is copied here, not moved, because the caption's name is made from it below.
  Image* image = MakeImage(scene, parent, name, rect, std::move(sprite));
  GameObject& object = image->Object();
  // The label's centre is relative to the image, so {0, 0} with the same size covers the button
  // wherever it stands.
  MakeLabel(scene, &object, name + "/Text", {{0, 0}, rect.size}, std::move(caption), font_size);
  return object.AddComponent<Button>();
}

}  // namespace pa
