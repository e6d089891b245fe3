// What the Little Mary screen shows beside the game in a landscape window.
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_help.h"
#include "shell/gs_data.h"

namespace pa {

// Asked every frame the window draws: the pays are made again only when the language or
// the odds table they come from changed.
SideContent Cs_PlayMaLi_UI::BesideGame() const {
  const int language = GsData::Get().LanguageMode;
  const LittleMaryOdds& odds = ActiveOdds().little_mary;
  if (!beside_ || beside_->language != language || !(beside_->odds == odds)) {
    beside_ = BesidePays{language, odds, SideContentOf(MaLiPaysPage())};
  }
  return beside_->content;
}

}  // namespace pa
