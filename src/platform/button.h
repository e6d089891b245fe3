#pragma once

#include <functional>
#include <string>

#include "platform/component.h"

namespace pa {

class Image;
class Label;

// A pressable rect: its object's rect is the hit area, the Image on its object is its own
// image and the first Label on it or below it is its caption. A template binds it to a
// handler name ("MyBTN_Start"), which the driver presses it by, and the action the click
// runs.
class Button final : public Component {
 public:
  std::string_view TypeName() const override { return "Button"; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // A caption is drawn at full alpha on a usable button and dimmed on one that is not.
  static constexpr float kBrightCaptionAlpha = 1.0f;
  static constexpr float kDimmedCaptionAlpha = 0.3f;

  // What the screens do to switch a button on or off: the interactable flag and the
  // caption's alpha (the button stays visible).
  void SetUsable(bool usable);
  // Only the caption's alpha, for screens that change the flag on their own.
  void SetCaptionUsable(bool usable);

  Image* OwnImage() const;
  Label* FirstLabel() const;

  void Bind(std::string handler, std::function<void()> on_click);
  const std::string& Handler() const { return handler_; }

  // Pointer delivery (PointerInput calls these): down and up reach the PointerListener
  // components of the object; a click runs the bound action.
  void PointerDown();
  void PointerUp();
  void Click();

 private:
  bool interactable_ = true;
  std::string handler_;
  std::function<void()> on_click_;
};

}  // namespace pa
