/*
 * Redraws the compare game's marks from the shared round on every frame, so they need no notice of
 * a press or a change of state. The plate follows c_type and the won-level line follows the flow
 * state.
 */
#include "poker/cs_compare_marks.h"

#include <algorithm>
#include <iterator>

#include "platform/button.h"
#include "platform/game_object.h"
#include "poker/compare_rules.h"
#include "poker/cs_compare_ui.h"

namespace pa {
namespace {

// From a right guess until the next level is dealt: the win waits for SCORE, then is counted.
constexpr CompareFlow kWonLevel[] = {CompareFlow::kShowAdd, CompareFlow::kDoAdd,
                                     CompareFlow::kDelay};

bool LevelWon() {
  return std::find(std::begin(kWonLevel), std::end(kWonLevel), Cs_ComPareUI::Shared().Play_PA) !=
         std::end(kWonLevel);
}

}  // namespace

void Cs_CompareMarks::OnFrame() {
  if (CompareUI == nullptr) return;
  const int choice = Cs_ComPareUI::Shared().c_type;
  // Bet types count from 1 and buttons from 0; type 0, no bet yet, leaves no button and hides the
  // plate.
  const Button* chosen = choice >= 1 && choice <= kCompareBetTypes
                             ? CompareUI->Btn_CmpType[static_cast<std::size_t>(choice - 1)]
                             : nullptr;
  if (ChoiceMark != nullptr) {
    ChoiceMark->SetActive(chosen != nullptr);
    if (chosen != nullptr) ChoiceMark->SetLocalPosition(chosen->Object().LocalPosition());
  }
  if (WonLevelLine != nullptr) WonLevelLine->SetActive(LevelWon());
}

}  // namespace pa
