#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace pa {

class Label;

// A modal page over a screen with the player's own settings (language, sound, volume, game
// speed), one line per setting entry; a press on a line's button steps it to its next
// choice, stores it and puts it into effect at once.
class Cs_SettingsPage final : public Component {
 public:
  std::string_view TypeName() const override { return "Cs_SettingsPage"; }

  // Filled by the template: the page's title, each entry's name and its button's caption
  // (in the entries' order), and the close button's caption.
  Label* Txt_SettingsTitle = nullptr;
  std::vector<Label*> Txt_SettingNames;
  std::vector<Label*> Txt_SettingValues;
  Label* Txt_SettingsClose = nullptr;
  // Runs after a press changed the text language, with the page already in the new one:
  // the screen under the page shows itself in it too.
  std::function<void()> OnLanguageChanged;

  void BTN_Settings();  // opens the page
  void BTN_SettingsClose();
  // A press on the entry's button.
  void StepEntry(std::size_t entry);

 private:
  void Show();
};

}  // namespace pa
