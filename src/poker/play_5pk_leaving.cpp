// Leaving the poker screen: whatever the way out, the win the screen shows as won (counted in
// or not yet), the compare game's stake and a bet not yet dealt are counted into the credits
// and stored before the screen goes. A stake already dealt stays paid.
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/cs_compare_ui.h"
#include "poker/pay_table.h"
#include "poker/pk5_data.h"
#include "poker/pk5_flow.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_ui.h"
#include "shell/credits.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {

namespace flow = pk5_flow;

Cs_ComPareUI* Play5PK::OpenCompareGame() const {
  return CompareUI != nullptr ? CompareUI->GetComponentInChildren<Cs_ComPareUI>() : nullptr;
}

// The hands are all drawn; only the paytable is still to be applied.
std::int64_t Play5PK::DrawnHandsWin() const {
  std::int64_t win = 0;
  for (int h = 0; h < 5; ++h) {
    if (Card_Sw[static_cast<std::size_t>(h)])
      win += HandPay(BaseRate, PK5_Data::FindPaType(h, PlayerCi), TotalBet);
  }
  return win;
}

std::int64_t Play5PK::WinShownAsWon() const {
  if (Shared().Play_PA == flow::kBet) return Stake();
  if (Shared().Play_PA == flow::kCheckWin) return DrawnHandsWin();
  if (Shared().Play_PA == flow::kShowWin) return NeedAddScore;
  if (Shared().Play_PA == flow::kCompareOk) return PK5_Data::Get().CompareScore;
  if (Shared().Play_PA != flow::kWaitShowWin) return 0;
  const Cs_ComPareUI* compare = OpenCompareGame();
  return compare != nullptr ? compare->SettledStake() : WinScore;
}

void Play5PK::SettleShownWin() {
  // Drawn hands are paid by the paytable first, so their counters count the round as well.
  if (Shared().Play_PA == flow::kCheckWin) StepCheckWin();
  const std::int64_t win = WinShownAsWon();
  if (Shared().Play_PA == flow::kBet) TotalBet = 0;
  if (Cs_ComPareUI* compare = OpenCompareGame()) GetScene().Destroy(&compare->Object());
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, win);
  WinScore = 0;
  NeedAddScore = 0;
  PK5_Data::Get().CompareScore = 0;
  DestroyCoinEffect();
  poker_ui::SetText(Txt_WinScore, "");
  ReShow_MyCredit();
  ReShow_Bet();
  StoreCredits();
}

void Play5PK::StoreSettledBalance() {
  SettingsStore& store = GameStore();
  store.SetInt(keys::kCredit, AddCredits(GsData::Get().MyCoins, WinShownAsWon()));
  store.Save();
}

}  // namespace pa
