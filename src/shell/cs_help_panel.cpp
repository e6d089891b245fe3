/*
 * Pages through help built by MakePages and shows one page at a time in a fixed grid of labels.
 * Opening the panel, or changing the language while it is open, builds the pages anew; Next and
 * Prev only move page_ within them. All of these end in ShowPage, which fills the title, the
 * counter and the rows.
 */
#include "shell/cs_help_panel.h"

#include <algorithm>
#include <string>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "shell/help_texts.h"
#include "shell/settings_texts.h"

namespace pa {
namespace {

void Show(Label* label, bool shown) {
  if (label != nullptr) label->Object().SetActive(shown);
}

void SetCaption(Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

void Cs_HelpPanel::MyBTN_Help() {
  pages_ = MakePages ? MakePages() : HelpPages{};
  page_ = 0;
  Object().SetActive(true);
  ShowPage();
}

void Cs_HelpPanel::MyBTN_HelpClose() { Object().SetActive(false); }

void Cs_HelpPanel::MyBTN_HelpNext() {
  if (page_ + 1 >= PageCount()) return;
  ++page_;
  ShowPage();
}

void Cs_HelpPanel::MyBTN_HelpPrev() {
  if (page_ <= 0) return;
  --page_;
  ShowPage();
}

void Cs_HelpPanel::ShowInLanguage() {
  SetCaption(Txt_HelpButton, help_text::kHelpButton.Get());
  SetCaption(Txt_HelpClose, help_text::kClose.Get());
  SetCaption(Txt_HelpSettings, settings_text::kSettingsButton.Get());
  // A closed panel needs only its captions, since opening it makes the pages afresh.
  if (!Object().ActiveSelf()) return;
  pages_ = MakePages ? MakePages() : HelpPages{};
  // The new set may be shorter: index 4 with 3 pages left becomes 2, and with none it becomes 0.
  page_ = std::min(page_, std::max(PageCount() - 1, 0));
  ShowPage();
}

void Cs_HelpPanel::OnFrame() {
  // The range test comes first, so an empty set is never indexed.
  if (page_ >= PageCount() || !pages_[static_cast<std::size_t>(page_)].working || !MakePages)
    return;
  pages_ = MakePages();
  ShowPage();
}

void Cs_HelpPanel::ShowPage() {
  // With no page at this index the title is blank and every row is hidden.
  const HelpPage* page = page_ < PageCount() ? &pages_[static_cast<std::size_t>(page_)] : nullptr;
  if (Txt_HelpTitle != nullptr) Txt_HelpTitle->SetText(page != nullptr ? page->title : "");
  if (Txt_HelpPage != nullptr) {
    Txt_HelpPage->SetText(std::to_string(page_ + 1) + " / " + std::to_string(PageCount()));
  }
  for (int row = 0; row < kRows; ++row) {
    const bool has_line = page != nullptr && row < static_cast<int>(page->rows.size());
    ShowRow(row, has_line ? &page->rows[static_cast<std::size_t>(row)] : nullptr);
  }
  if (Btn_Prev != nullptr) Btn_Prev->SetUsable(page_ > 0);
  if (Btn_Next != nullptr) Btn_Next->SetUsable(page_ + 1 < PageCount());
}

void Cs_HelpPanel::ShowRow(int row, const HelpRow* line) {
  auto& labels = Txt_HelpCells[static_cast<std::size_t>(row)];
  for (int column = 0; column < kColumns; ++column) {
    Label* label = labels[static_cast<std::size_t>(column)];
    if (label == nullptr) continue;
    const std::string text =
        line != nullptr ? line->cells[static_cast<std::size_t>(column)] : std::string{};
    // Hiding an empty cell also hides the text an earlier page left in it.
    Show(label, !text.empty());
    if (text.empty()) continue;
    const CellSpan span = HelpCellSpan(line->cells, static_cast<std::size_t>(column));
    GameObject& cell = label->Object();
    const float width = (span.end - span.start) * TextWidth;
    // Places the cell at the middle of its span, measured from the middle of the text width: with
    // TextWidth 600 and a span from 0.5 to 1, width is 300 and x is -300 + 300 + 150 = 150.
    cell.SetLocalPosition(
        {-TextWidth / 2 + span.start * TextWidth + width / 2, cell.LocalPosition().y});
    cell.SetSize({width, cell.Size().y});
    label->SetText(text);
  }
}

}  // namespace pa
