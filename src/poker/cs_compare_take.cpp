/*
 * Keeps a request to leave until CLOSE can be pressed, collecting a waiting win first.
 */
#include "poker/cs_compare_take.h"

#include "platform/button.h"
#include "platform/game_object.h"
#include "poker/compare_flow.h"
#include "poker/cs_compare_ui.h"

namespace pa {

void Cs_CompareTake::BTN_TakeStake() {
  if (CompareUI == nullptr) return;
  // Only a win still waiting is collected; once counting runs, a second BTN_Score would restart
  // the collection.
  if (Cs_ComPareUI::Shared().Play_PA == CompareFlow::kShowAdd) CompareUI->BTN_Score();
  asked_ = true;
}

void Cs_CompareTake::OnFrame() {
  if (!asked_ || CompareUI == nullptr) return;
  const Button* close = CompareUI->Btn_Close;
  if (close == nullptr || !close->Interactable() || !close->Object().ActiveInHierarchy()) return;
  asked_ = false;
  CompareUI->Fun_BTN_Close();
}

}  // namespace pa
