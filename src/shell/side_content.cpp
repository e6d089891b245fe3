/*
 * Makes side content either from a help page's rows or by asking the current screen's controller
 * for it.
 */
#include "shell/side_content.h"

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace pa {

SideContent SideContentOf(const HelpPage& page) {
  SideContent content{page.title, {}};
  for (const HelpRow& row : page.rows) content.rows.push_back({row.cells});
  return content;
}

SideContent SideContentOf(const Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  if (screen == nullptr) return {};
  // A screen's controller sits on its root.
  for (const Component* component : screen->Components()) {
    // OffersSideContent is no Component, so the cast looks across to the object's other base. The
    // first component that offers content decides.
    if (const auto* offer = dynamic_cast<const OffersSideContent*>(component)) {
      return offer->BesideGame();
    }
  }
  return {};
}

}  // namespace pa
