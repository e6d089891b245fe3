#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"

namespace pa {

class GameObject;

// A part of a screen whose texts are in the language of the moment. After the language
// changed, ShowInLanguage shows them in the new one and leaves everything else as it stands:
// what is shown, what can be pressed, the round and its figures.
class ShowsLanguage {
 public:
  virtual void ShowInLanguage() = 0;

 protected:
  ~ShowsLanguage() = default;
};

// Calls ShowInLanguage on every component of root and below it that shows language, hidden
// ones included, parents before children.
void ShowSubtreeInLanguage(GameObject& root);

// On a screen's root: the whole screen follows a change of the text language, at once when
// told (the settings page), else at the next frame.
class ScreenLanguage final : public Component {
 public:
  std::string_view TypeName() const override { return "ScreenLanguage"; }

  void OnFrame() override;
  // Shows the screen in the language of the moment if it is not shown in it.
  void Follow();

 private:
  // The screen is built in the language of the moment (or in its template's own, which
  // stays until the language changes).
  std::int32_t shown_ = CurrentLanguage();
  static std::int32_t CurrentLanguage();
};

}  // namespace pa
