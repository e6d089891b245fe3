// What the Little Mary screen shows beside the game in a landscape window.
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_help.h"

namespace pa {

SideContent Cs_PlayMaLi_UI::BesideGame() const { return SideContentOf(MaLiPaysPage()); }

}  // namespace pa
