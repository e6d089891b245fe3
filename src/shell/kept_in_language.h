#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "shell/bilingual_text.h"
#include "shell/shows_language.h"

namespace pa {

class Label;

// A text of a screen kept in the language of the moment: a fixed one (a caption, a title), or
// one of a few fixed starts the screen writes a figure after ("Big/Small Win 40").
class KeptText final : public Component, public ShowsLanguage {
 public:
  enum class Kind { kWhole, kStart };
  KeptText(Kind kind, std::vector<BilingualText> texts) : kind_(kind), texts_(std::move(texts)) {}
  std::string_view TypeName() const override { return "KeptText"; }

  void ShowInLanguage() override;

 private:
  Kind kind_;
  std::vector<BilingualText> texts_;
};

// Keeps label's fixed text in the language of the moment after a change (it shows what the
// template set until then). Returns label.
Label* KeepInLanguage(Label* label, BilingualText text);
// Keeps the start of what label shows in the language of the moment after a change, when it
// is one of starts; the rest (the figure) stays. Returns label.
Label* KeepStartInLanguage(Label* label, std::initializer_list<BilingualText> starts);

// What label shows, with its start in the language of the moment when it starts with one of
// starts in the other language.
void ShowStartInLanguage(Label* label, const std::vector<BilingualText>& starts);

}  // namespace pa
