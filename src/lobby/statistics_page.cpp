/*
 * Fills the statistics labels from stored figures and leads on to the lobby, the history page or
 * the reset question. Show reads the figures afresh on each call, first for each machine and then
 * for the coach if its labels exist. All texts go through SetStatisticsText, which passes over
 * missing labels.
 */
#include "lobby/statistics_page.h"

#include <cstdio>

#include "lobby/history_page.h"
#include "lobby/statistics_texts.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "shell/coach_statistics.h"
#include "shell/cs_msg_tip.h"
#include "shell/machine_descriptor.h"

namespace pa {
namespace {

void SetStatisticsText(Label* label, const std::string& text) {
  // Leaves an unchanged label alone, so calling Show again sets just the texts that differ.
  if (label != nullptr && label->Text() != text) label->SetText(text);
}

}  // namespace

std::string StatisticsPage::ReturnText(std::int32_t staked, std::int32_t won) {
  // Catches a stake of zero before the division below.
  if (staked <= 0) return statistics_text::kNoReturn;
  char text[32];
  // The factor 100.0 makes this floating-point arithmetic, so a large win cannot overflow the
  // integer range: 189 won on 200 staked gives "94.5 %".
  std::snprintf(text, sizeof text, "%.1f %%", 100.0 * won / staked);
  return text;
}

void StatisticsPage::Show() {
  for (const MachineLabels& machine : Machines) {
    if (machine.keys == nullptr) continue;
    const MachineStatistics figures = LoadStatistics(*machine.keys);
    SetStatisticsText(machine.rounds, std::to_string(figures.rounds));
    SetStatisticsText(machine.staked, std::to_string(figures.staked));
    SetStatisticsText(machine.won, std::to_string(figures.won));
    SetStatisticsText(machine.return_rate, ReturnText(figures.staked, figures.won));
    SetStatisticsText(machine.biggest_win, std::to_string(figures.biggest_win));
    // Stops at the shorter of the two lists, so a machine may have fewer labels than counted
    // kinds, or more; labels beyond the figures keep their text.
    for (std::size_t k = 0; k < machine.kinds.size() && k < figures.kinds.size(); ++k) {
      SetStatisticsText(machine.kinds[k], std::to_string(figures.kinds[k]));
    }
  }
  if (Coach) ShowCoach(*Coach);
}

void StatisticsPage::ShowCoach(const CoachLabels& labels) {
  const auto [visit, overall] = LoadCoachStatistics();
  // Joins this visit's figure and the overall one: 3 and 41 read "3 / 41".
  const auto both = [](const auto& a, const auto& b) { return a + " / " + b; };
  SetStatisticsText(labels.decisions,
                    both(std::to_string(visit.decisions), std::to_string(overall.decisions)));
  SetStatisticsText(labels.not_best,
                    both(std::to_string(visit.not_best), std::to_string(overall.not_best)));
  SetStatisticsText(labels.given_up, both(visit.GivenUpPer100Text(), overall.GivenUpPer100Text()));
}

void StatisticsPage::BTN_StatsBack() {
  GetScene().Instantiate(kLobbyScreenPath);
  GetScene().Destroy(&Object());
}

void StatisticsPage::BTN_StatsHistory() {
  GetScene().Instantiate(HistoryPage::kTemplatePath);
  GetScene().Destroy(&Object());
}

void StatisticsPage::BTN_StatsReset() {
  if (Cs_Tip == nullptr) return;
  Cs_Tip->Object().SetActive(true);
  // Asks the question and erases nothing itself. The mode word goes along with the two answers,
  // where the lobby's plain messages fill the single OK slot instead.
  Cs_Tip->SetText(statistics_text::kResetQuestion.Get(), statistics_text::kNo.Get(),
                  statistics_text::kYes.Get(), "", statistics_text::kModeReset);
}

}  // namespace pa
