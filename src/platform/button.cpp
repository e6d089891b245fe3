/*
 * Keeps a button's flag and caption in step and passes presses on to listeners and the bound
 * action. The image, label and listeners are looked up at each call rather than stored, so no
 * pointer to them is kept here. PointerDown, PointerUp and Click do not consult interactable_,
 * which leaves that check to their caller.
 */
#include "platform/button.h"

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/pointer_listener.h"

namespace pa {
namespace {

template <class Call>
void ForEachListener(const GameObject& object, Call call) {
  for (Component* c : object.Components()) {
    if (auto* listener = dynamic_cast<PointerListener*>(c)) call(*listener);
  }
}

}  // namespace

void Button::SetUsable(bool usable) {
  interactable_ = usable;
  SetCaptionUsable(usable);
}

void Button::SetCaptionUsable(bool usable) {
  // Without a label nothing is dimmed, but SetUsable has still changed the flag.
  if (Label* caption = FirstLabel())
    caption->SetAlpha(usable ? kBrightCaptionAlpha : kDimmedCaptionAlpha);
}

Image* Button::OwnImage() const { return Object().GetComponent<Image>(); }

Label* Button::FirstLabel() const { return Object().GetComponentInChildren<Label>(); }

void Button::Bind(std::string handler, std::function<void()> on_click) {
  handler_ = std::move(handler);
  on_click_ = std::move(on_click);
}

void Button::PointerDown() {
  ForEachListener(Object(), [](PointerListener& l) { l.OnPointerDown(); });
}

void Button::PointerUp() {
  ForEachListener(Object(), [](PointerListener& l) { l.OnPointerUp(); });
}

// With no action bound, a click does nothing.
void Button::Click() {
  // A copy, so an action that rebinds or destroys the button cannot pull itself away.
  if (const auto action = on_click_) action();
}

}  // namespace pa
