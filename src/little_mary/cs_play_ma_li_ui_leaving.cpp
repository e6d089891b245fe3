// Leaving the screen: whatever the way out, the win the screen shows as won is counted into
// the balance and stored before the screen goes.
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_settled_win.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/credits.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using M = MaLiData01;

}  // namespace

std::int32_t Cs_PlayMaLi_UI::WinShownAsWon() const {
  return MaLiSettledWin(Round(), Shared().Play_Pa);
}

void Cs_PlayMaLi_UI::SettleShownWin() {
  const std::int32_t win = WinShownAsWon();
  // A taken win is in the round-over totals already; any other is taken now.
  if (Shared().Play_Pa != MaLiFlow::kAddWinScore) G_TotalWin += win;
  M::Get().MyCoins = AddCredits(M::Get().MyCoins, win);
  Round().TotalWinScore = 0;
  Round().Need_AddWinScore = 0;
  Round().WinToPointCount1 = 0;
  if (Sound_Eft != nullptr) Sound_Eft->Stop();
  // Nothing is left to double.
  if (BTN_BonusX2 != nullptr) BTN_BonusX2->Object().SetActive(false);
  ShowBalance();
  ShowWin(0);
  GameStore().Remove(keys::kRoundMaLi);  // settled
  SaveBalance();
}

void Cs_PlayMaLi_UI::StoreSettledBalance() {
  GameStore().SetInt(keys::kCredit, AddCredits(M::Get().MyCoins, WinShownAsWon()));
  GameStore().Save();
}

}  // namespace pa
