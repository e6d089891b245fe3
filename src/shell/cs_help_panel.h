#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/component.h"
#include "shell/help_page.h"
#include "shell/shows_language.h"

namespace pa {

class Button;
class Label;

// A modal panel that explains a machine a page at a time. Its pages are made when it opens,
// in the language of the moment, from the machine's own tables.
class Cs_HelpPanel final : public Component, public ShowsLanguage {
 public:
  static constexpr int kRows = 16;
  static constexpr int kColumns = 3;

  std::string_view TypeName() const override { return "Cs_HelpPanel"; }

  // Filled by the template.
  std::function<HelpPages()> MakePages;
  Label* Txt_HelpTitle = nullptr;
  Label* Txt_HelpPage = nullptr;
  std::array<std::array<Label*, kColumns>, kRows> Txt_HelpCells{};
  Button* Btn_Prev = nullptr;
  Button* Btn_Next = nullptr;
  // The captions that say what a button is: the screen's help button, the panel's close
  // and settings buttons.
  Label* Txt_HelpButton = nullptr;
  Label* Txt_HelpClose = nullptr;
  Label* Txt_HelpSettings = nullptr;
  float TextWidth = 0;  // the width the cells share

  void MyBTN_Help();  // opens the panel on its first page
  void MyBTN_HelpClose();
  void MyBTN_HelpNext();
  void MyBTN_HelpPrev();

  // Remakes the pages and captions in the language of the moment, on the same page.
  void ShowInLanguage() override;

  // Remakes the shown page while its figures are being worked out, so they show once ready.
  void OnFrame() override;

  int PageIndex() const { return page_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  void ShowPage();
  void ShowRow(int row, const HelpRow* line);

  HelpPages pages_;
  int page_ = 0;
};

}  // namespace pa
