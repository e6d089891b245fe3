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
  // What the screens do to switch a button on or off: the interactable flag, and the
  // caption's alpha 1 when usable, 0.3 when not (the button stays visible).
  void SetUsable(bool usable);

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
