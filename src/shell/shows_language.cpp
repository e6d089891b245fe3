/*
 * Refreshes a screen's texts by walking its object tree, once per language change rather than
 * every frame.
 */
#include "shell/shows_language.h"

#include "platform/game_object.h"
#include "shell/gs_data.h"

namespace pa {

void ShowSubtreeInLanguage(GameObject& root) {
  for (Component* component : root.Components()) {
    if (auto* shows = dynamic_cast<ShowsLanguage*>(component)) shows->ShowInLanguage();
  }
  for (GameObject* child : root.Children()) ShowSubtreeInLanguage(*child);
}

std::int32_t ScreenLanguage::CurrentLanguage() { return GsData::Get().LanguageMode; }

void ScreenLanguage::OnFrame() { Follow(); }

void ScreenLanguage::Follow() {
  if (shown_ == CurrentLanguage()) return;
  // Noted before the walk, so a Follow called from within it returns at once.
  shown_ = CurrentLanguage();
  ShowSubtreeInLanguage(Object());
}

}  // namespace pa
