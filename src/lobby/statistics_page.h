#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "shell/play_statistics.h"

namespace pa {

class Cs_MsgTip;
class Label;

// The statistics page, opened from the lobby: per machine the rounds played, credits staked
// and won, the realised return, the biggest win and how often each result kind came, read
// from the settings store each frame. Reset asks first; Back returns to a fresh lobby;
// History shows the machines' last rounds.
class StatisticsPage final : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Statistics";

  std::string_view TypeName() const override { return "StatisticsPage"; }

  void OnFirstEnabled() override { Show(); }
  void OnFrame() override { Show(); }

  void BTN_StatsBack();
  void BTN_StatsReset();
  void BTN_StatsHistory();  // opens the history page in its place

  // The figures of one machine, filled by the screen template.
  struct MachineLabels {
    const StatisticsKeys* keys = nullptr;
    Label* rounds = nullptr;
    Label* staked = nullptr;
    Label* won = nullptr;
    Label* return_rate = nullptr;
    Label* biggest_win = nullptr;
    std::vector<Label*> kinds;
  };
  std::vector<MachineLabels> Machines;  // in the order of the run's machines
  // The poker coach's score, this visit / overall, where the poker machine is played.
  struct CoachLabels {
    Label* decisions = nullptr;
    Label* not_best = nullptr;
    Label* given_up = nullptr;
  };
  std::optional<CoachLabels> Coach;
  Cs_MsgTip* Cs_Tip = nullptr;

  // won / staked as a percentage with one decimal ("96.5 %"); "-" before any stake.
  static std::string ReturnText(std::int32_t staked, std::int32_t won);

 private:
  void Show();
  static void ShowCoach(const CoachLabels& labels);
};

}  // namespace pa
