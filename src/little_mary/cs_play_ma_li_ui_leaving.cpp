// Leaving the screen: whatever the way out, the win the screen shows as won is counted into
// the balance and stored before the screen goes.
#include <string_view>

#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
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
namespace flow = mali_flow;

// From the stop of the lamps to the take, the round's win is on show; in the gamble states
// the rules have settled the guess at the choice, so TotalWinScore holds its outcome.
constexpr std::string_view kWinOnShowStates[] = {
    flow::kSendMode, flow::kSendMode01, flow::kCompare,    flow::kCompare1,
    flow::kCompare2, flow::kCompareOk,  flow::kCompareOk1,
};

bool WinOnShow(const std::string& state) {
  for (std::string_view shown : kWinOnShowStates) {
    if (state == shown) return true;
  }
  return false;
}

}  // namespace

// The send lights of the round drawn but not yet sent pay on top of the lamps stopped.
std::int32_t Cs_PlayMaLi_UI::SendLightsStillToPay() const {
  std::int32_t pay = 0;
  for (std::size_t i = Go_Light.size(); i < M::Get().SendLight_N.size(); ++i) {
    const std::int32_t target = M::SendLightTarget(M::Get().R_LightNum, M::Get().SendLight_N[i]);
    pay = AddCredits(pay, M::Get_SendWin(MyBetCoin, target));
  }
  return pay;
}

std::int32_t Cs_PlayMaLi_UI::WinShownAsWon() const {
  if (Shared().Play_Pa == flow::kAddWinScore) return Need_AddWinScore;
  if (!WinOnShow(Shared().Play_Pa)) return 0;
  const bool sending = Shared().Play_Pa == flow::kSendMode || Shared().Play_Pa == flow::kSendMode01;
  return sending ? AddCredits(M::Get().TotalWinScore, SendLightsStillToPay())
                 : M::Get().TotalWinScore;
}

void Cs_PlayMaLi_UI::SettleShownWin() {
  const std::int32_t win = WinShownAsWon();
  // A taken win is in the round-over totals already; any other is taken now.
  if (Shared().Play_Pa != flow::kAddWinScore) G_TotalWin += win;
  M::Get().MyCoins = AddCredits(M::Get().MyCoins, win);
  M::Get().TotalWinScore = 0;
  Need_AddWinScore = 0;
  WinToPointCount1 = 0;
  if (Sound_Eft != nullptr) Sound_Eft->Stop();
  // Nothing is left to double.
  if (BTN_BonusX2 != nullptr) BTN_BonusX2->Object().SetActive(false);
  ShowBalance();
  ShowWin(0);
  SaveBalance();
}

void Cs_PlayMaLi_UI::StoreSettledBalance() {
  GameStore().SetInt(keys::kCredit, AddCredits(M::Get().MyCoins, WinShownAsWon()));
  GameStore().Save();
}

}  // namespace pa
