#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "shell/machine_descriptor.h"

namespace pa {

class Button;
class Label;

// The history page, opened from the statistics page: the last rounds of one machine at a
// time, newest first, one round a view (a long one over several). Newer and Older step
// through them, Machine turns to the next machine that keeps rounds, Close returns to the
// statistics page.
class HistoryPage final : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/History";
  // Lines of a view; a round with more goes on in the next view.
  static constexpr std::size_t kLineRows = 16;

  std::string_view TypeName() const override { return "HistoryPage"; }

  void OnFirstEnabled() override;

  void BTN_HistoryNewer();
  void BTN_HistoryOlder();
  void BTN_HistoryMachine();
  void BTN_HistoryClose();

  // Filled by the template.
  Label* Txt_HistoryMachine = nullptr;
  Label* Txt_HistoryRound = nullptr;
  std::vector<Label*> Txt_HistoryLine;  // kLineRows of them
  Button* Btn_Newer = nullptr;
  Button* Btn_Older = nullptr;
  Button* Btn_Machine = nullptr;

  // One view of the page: a part of one round's lines.
  struct View {
    std::size_t round = 0;  // 0 the newest
    std::size_t part = 0;
    std::size_t parts = 1;
    std::vector<std::string> lines;
  };
  // The machines that keep rounds, the one on show, its rounds' views and the one shown.
  Machines Kept;
  std::size_t MachineIndex = 0;
  std::size_t Rounds = 0;
  std::vector<View> Views;
  std::size_t ViewIndex = 0;

  // A round's lines: what it staked and took, then the machine's own lines.
  static std::vector<std::string> RoundLines(const MachineDescriptor& machine,
                                             const RoundEntry& entry);

 private:
  void LoadMachine();
  void Show();
};

}  // namespace pa
