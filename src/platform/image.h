#pragma once

#include "platform/color.h"
#include "platform/component.h"
#include "platform/sprite_library.h"

namespace pa {

// A picture filling its object's rect. A disabled image is not drawn (lamps are shown and
// hidden this way while their object stays active).
class Image final : public Component {
 public:
  explicit Image(Sprite sprite = {}) : sprite_(std::move(sprite)) {}
  std::string_view TypeName() const override { return "Image"; }

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Alpha() const { return color_.a; }
  // Changes the alpha only, keeping red, green and blue.
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  Sprite sprite_;
  Color color_;
  bool enabled_ = true;
};

}  // namespace pa
