/*
 * Runs the history page by cutting the rounds of one machine into views of at most kLineRows lines
 * and stepping an index through them. OnFirstEnabled collects the machines, LoadMachine rebuilds
 * the views for the one selected, and Show copies the current view into the labels and sets which
 * buttons can be used. The handlers change an index and then go through LoadMachine or Show, so
 * the screen follows the state.
 */
#include "lobby/history_page.h"

#include <algorithm>

#include "lobby/history_texts.h"
#include "lobby/statistics_page.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "shell/history_lines.h"
#include "shell/machine_shelf.h"

namespace pa {
namespace {

namespace text = history_text;

void SetText(Label* label, const std::string& value) {
  if (label != nullptr && label->Text() != value) label->SetText(value);
}

std::string RoundCaption(const HistoryPage::View& view, std::size_t rounds) {
  std::string caption = text::kRoundLead.Get() + std::to_string(view.round + 1) +
                        text::kRoundOf.Get() + std::to_string(rounds) + text::kRoundTail.Get();
  if (view.parts > 1) {
    caption += text::kPartOpen.Get() + std::to_string(view.part + 1) + "/" +
               std::to_string(view.parts) + text::kPartClose.Get();
  }
  return caption;
}

}  // namespace

std::vector<std::string> HistoryPage::RoundLines(const MachineDescriptor& machine,
                                                 const RoundEntry& entry) {
  std::vector<std::string> lines = {text::kStake.Get() + " " + std::to_string(entry.stake) + " · " +
                                    text::kWin.Get() + " " + std::to_string(entry.win)};
  if (machine.history == nullptr) return lines;
  // A detail the machine cannot turn into lines adds nothing, and the stake and win line still
  // stands.
  AppendLines(lines, machine.history->lines(entry.detail).value_or(std::vector<std::string>{}));
  return lines;
}

void HistoryPage::OnFirstEnabled() {
  for (const MachineDescriptor* machine : MachineShelf::Of(GetScene())) {
    // LoadMachine dereferences history without a test, so only machines that have one may enter
    // Kept.
    if (machine->history != nullptr) Kept.push_back(machine);
  }
  LoadMachine();
}

void HistoryPage::LoadMachine() {
  // Cleared first, so that an empty Kept or a machine without rounds leaves no view of the
  // previous machine behind.
  Views.clear();
  ViewIndex = 0;
  Rounds = 0;
  if (MachineIndex < Kept.size()) {
    const MachineDescriptor& machine = *Kept[MachineIndex];
    std::vector<RoundEntry> rounds = LoadRounds(*machine.history);
    std::reverse(rounds.begin(), rounds.end());
    Rounds = rounds.size();
    for (std::size_t r = 0; r < rounds.size(); ++r) {
      const std::vector<std::string> lines = RoundLines(machine, rounds[r]);
      const std::size_t parts = (lines.size() + kLineRows - 1) / kLineRows;
      for (std::size_t p = 0; p < parts; ++p) {
        const auto from = lines.begin() + static_cast<std::ptrdiff_t>(p * kLineRows);
        const auto to = lines.begin() +
                        static_cast<std::ptrdiff_t>(std::min(lines.size(), (p + 1) * kLineRows));
        Views.push_back({r, p, parts, {from, to}});
      }
    }
  }
  Show();
}

void HistoryPage::Show() {
  SetText(Txt_HistoryMachine,
          MachineIndex < Kept.size() ? Kept[MachineIndex]->title.Get() : std::string());
  const View* view = ViewIndex < Views.size() ? &Views[ViewIndex] : nullptr;
  SetText(Txt_HistoryRound, view != nullptr ? RoundCaption(*view, Rounds) : text::kNoRounds.Get());
  for (std::size_t row = 0; row < Txt_HistoryLine.size(); ++row) {
    const bool shown = view != nullptr && row < view->lines.size();
    // Rows past the end of the view are blanked, or lines of a longer view shown before would
    // remain.
    SetText(Txt_HistoryLine[row], shown ? view->lines[row] : std::string());
  }
  // The same limits the handlers test: with 3 views, Newer is off at index 0 and Older at index 2.
  if (Btn_Newer != nullptr) Btn_Newer->SetUsable(ViewIndex > 0);
  if (Btn_Older != nullptr) Btn_Older->SetUsable(ViewIndex + 1 < Views.size());
  if (Btn_Machine != nullptr) Btn_Machine->SetUsable(Kept.size() > 1);
}

void HistoryPage::BTN_HistoryNewer() {
  if (ViewIndex == 0) return;
  --ViewIndex;
  Show();
}

void HistoryPage::BTN_HistoryOlder() {
  if (ViewIndex + 1 >= Views.size()) return;
  ++ViewIndex;
  Show();
}

void HistoryPage::BTN_HistoryMachine() {
  // Also keeps the modulo below from dividing by zero. With 3 machines, index 2 goes on to 0.
  if (Kept.empty()) return;
  MachineIndex = (MachineIndex + 1) % Kept.size();
  LoadMachine();
}

void HistoryPage::BTN_HistoryClose() {
  GetScene().Instantiate(StatisticsPage::kTemplatePath);
  // Comes last, since this component belongs to the object being destroyed.
  GetScene().Destroy(&Object());
}

}  // namespace pa
