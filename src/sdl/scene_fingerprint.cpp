/*
 * Hashes the state that decides how objects look, so that comparing two numbers tells whether to
 * redraw. ObjectFingerprint folds in an object's place and then its components in order;
 * SceneFingerprint folds those results together in drawing order. Anything new that alters the
 * drawing must be added here, or its change goes unnoticed.
 */
#include "sdl/scene_fingerprint.h"

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"

namespace pa {

// For contents held behind a pointer, such as a string's characters; Add would hash the bytes of
// the string object instead.
Fingerprint& Fingerprint::AddBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  return *this;
}

std::uint64_t ObjectFingerprint(GameObject& object) {
  Fingerprint f;
  const Rect rect = object.WorldRect();
  f.Add(object.Id()).Add(rect.center.x).Add(rect.center.y).Add(rect.size.x).Add(rect.size.y);
  for (Component* component : object.Components()) {
    if (const auto* image = dynamic_cast<const Image*>(component)) {
      const Sprite& sprite = image->GetSprite();
      f.AddBytes(sprite.sheet.data(), sprite.sheet.size()).Add(sprite.index);
      f.Add(image->GetColor()).Add(image->Enabled());
    } else if (const auto* button = dynamic_cast<const Button*>(component)) {
      f.Add(button->Interactable());  // a dimmed plate
    } else if (auto* label = dynamic_cast<Label*>(component)) {
      f.AddBytes(label->Text().data(), label->Text().size()).Add(label->FontSize());
      f.Add(label->Alignment()).Add(label->GroupsDigits());
      const std::vector<UiVertex>& mesh = label->Mesh();
      for (const UiVertex& v : mesh) f.Add(v.position).Add(v.color);
      // A label sharing its size with others is drawn anew when any of their texts changes.
      for (const Label* member : label->SizeGroup()) {
        f.AddBytes(member->Text().data(), member->Text().size()).Add(member->FontSize());
      }
    }
  }
  return f.Value();
}

std::uint64_t SceneFingerprint(Scene& scene) {
  Fingerprint f;
  for (GameObject* object : scene.DrawOrder()) {
    // Inactive objects add nothing, so switching one on or off changes the hash, as does a new
    // drawing order.
    if (object->ActiveInHierarchy()) f.Add(ObjectFingerprint(*object));
  }
  return f.Value();
}

}  // namespace pa
