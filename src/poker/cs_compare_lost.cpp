#include "poker/cs_compare_lost.h"

#include "platform/game_object.h"
#include "poker/compare_round.h"
#include "poker/cs_compare_ui.h"

namespace pa {

void Cs_CompareLost::OnFrame() {
  if (LostBanner == nullptr || CompareUI == nullptr) return;
  // The level bonus also ends in the game-over state, with the last level's win still standing.
  const CompareRound& round = Cs_ComPareUI::Shared();
  LostBanner->SetActive(round.Play_PA == CompareFlow::kShowOver && round.Cmp_WinScore <= 0);
}

}  // namespace pa
