// Leaving the screen: whatever the way out, the win the screen shows as won is counted into
// the balance and stored before the screen goes.
#include <algorithm>
#include <iterator>

#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_round_rules.h"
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

// From the stop of the lamps to the take, the round's win is on show; in the gamble states
// the rules have settled the guess at the choice, so TotalWinScore holds its outcome.
constexpr MaLiFlow kWinOnShowStates[] = {
    MaLiFlow::kSendMode, MaLiFlow::kSendMode01, MaLiFlow::kCompare,    MaLiFlow::kCompare1,
    MaLiFlow::kCompare2, MaLiFlow::kCompareOk,  MaLiFlow::kCompareOk1,
};

// The send lights on their way or arrived: those before s_inx, and s_inx itself once it is
// sent.
std::size_t SentLights() {
  const auto sending = static_cast<std::size_t>(Cs_PlayMaLi_UI::Round().s_inx);
  return Cs_PlayMaLi_UI::Shared().Play_Pa == MaLiFlow::kSendMode01 ? sending + 1 : sending;
}

bool WinOnShow(MaLiFlow state) {
  return std::find(std::begin(kWinOnShowStates), std::end(kWinOnShowStates), state) !=
         std::end(kWinOnShowStates);
}

}  // namespace

// The send lights of the round drawn but not yet sent pay on top of the lamps stopped.
std::int32_t Cs_PlayMaLi_UI::SendLightsStillToPay() const {
  std::int32_t pay = 0;
  for (std::size_t i = SentLights(); i < Round().SendLight_N.size(); ++i) {
    const std::int32_t target = M::SendLightTarget(Round().R_LightNum, Round().SendLight_N[i]);
    pay = AddCredits(pay, Get_SendWin(Round(), Round().MyBetCoin, target));
  }
  return pay;
}

std::int32_t Cs_PlayMaLi_UI::WinShownAsWon() const {
  if (Shared().Play_Pa == MaLiFlow::kAddWinScore) return Round().Need_AddWinScore;
  if (!WinOnShow(Shared().Play_Pa)) return 0;
  const bool sending =
      Shared().Play_Pa == MaLiFlow::kSendMode || Shared().Play_Pa == MaLiFlow::kSendMode01;
  return sending ? AddCredits(Round().TotalWinScore, SendLightsStillToPay())
                 : Round().TotalWinScore;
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
