/*
 * Fills the totals panel and passes a Next press to the action registered for its mode.
 */
#include "shell/cs_over_show.h"

#include "platform/game_object.h"
#include "platform/label.h"
#include "shell/button_modes.h"

namespace pa {

void Cs_OverShow::Set_Show(std::int64_t bet, std::int64_t win, const std::string& mode) {
  Txt_Bet->SetText(std::to_string(bet));
  Txt_win->SetText(std::to_string(win));
  GoMode = mode;
  const bool nothing_staked = bet <= 0;
  // Both branches are set on every call, so a later visit with a bet brings the rows back.
  for (GameObject* row : TotalRows) row->SetActive(!nothing_staked);
  if (Txt_NothingStaked != nullptr) Txt_NothingStaked->Object().SetActive(nothing_staked);
}

void Cs_OverShow::Fun_Btn_Next() { ButtonModes::Act(GoMode, ModeButton::Next); }

}  // namespace pa
