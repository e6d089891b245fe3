#include "little_mary/cs_play_ma_li_ui.h"

#include "shell/play_flow.h"

namespace pa {

void Cs_PlayMaLi_UI::SetPlayFlow_A(const std::string& togo) { ChangePlayFlowLogged(Play_Pa, togo); }

}  // namespace pa
