#include "shell/cs_over_show.h"

#include "little_mary/cs_play_ma_li_ui.h"
#include "platform/label.h"

namespace pa {

void Cs_OverShow::Set_Show(std::int64_t bet, std::int64_t win, const std::string& mode) {
  Txt_Bet->SetText(std::to_string(bet));
  Txt_win->SetText(std::to_string(win));
  GoMode = mode;
}

void Cs_OverShow::Fun_Btn_Next() {
  if (GoMode == "GoLobby_DuVi01") Cs_PlayMaLi_UI::SetPlayFlow_A("Pa_GoLobby01");
}

}  // namespace pa
