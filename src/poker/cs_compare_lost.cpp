#include "poker/cs_compare_lost.h"

#include "platform/game_object.h"
#include "poker/compare_flow.h"
#include "poker/cs_compare_ui.h"

namespace pa {

void Cs_CompareLost::OnFrame() {
  if (LostBanner == nullptr || CompareUI == nullptr) return;
  // The level bonus also ends in "PA_ShowOver", with the last level's win still standing.
  LostBanner->SetActive(Cs_ComPareUI::Shared().Play_PA == compare_flow::kShowOver &&
                        CompareUI->Cmp_WinScore <= 0);
}

}  // namespace pa
