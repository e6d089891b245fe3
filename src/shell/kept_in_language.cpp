/*
 * Rewrites label texts when the language changes. The Keep functions attach a KeptText to the
 * label's own object, and its ShowInLanguage later finds that label again and replaces the whole
 * text or just its start.
 */
#include "shell/kept_in_language.h"

#include <string>

#include "platform/game_object.h"
#include "platform/label.h"

namespace pa {

void KeptText::ShowInLanguage() {
  Label* label = Object().GetComponent<Label>();
  if (label == nullptr || texts_.empty()) return;
  if (kind_ == Kind::kStart) {
    ShowStartInLanguage(label, texts_);
  } else if (const std::string text = texts_.front().Get(); label->Text() != text) {
    label->SetText(text);
  }
}

Label* KeepInLanguage(Label* label, BilingualText text) {
  if (label != nullptr)
    label->Object().AddComponent<KeptText>(KeptText::Kind::kWhole, std::vector{text});
  return label;
}

Label* KeepStartInLanguage(Label* label, std::initializer_list<BilingualText> starts) {
  if (label != nullptr) label->Object().AddComponent<KeptText>(KeptText::Kind::kStart, starts);
  return label;
}

// Turns a start in one language into the other and keeps what follows. The first match ends the
// search, so a longer start must come before a shorter one that it begins with.
void ShowStartInLanguage(Label* label, const std::vector<BilingualText>& starts) {
  if (label == nullptr) return;
  const std::string& shown = label->Text();
  for (const BilingualText& start : starts) {
    const std::string wanted = start.Get();
    for (const std::string_view form : {std::string_view(start.zh), std::string_view(start.en)}) {
      // An empty form would match any text, and one equal to wanted is already right.
      if (form.empty() || form == wanted || !std::string_view(shown).starts_with(form)) continue;
      label->SetText(wanted + shown.substr(form.size()));
      return;
    }
  }
}

}  // namespace pa
