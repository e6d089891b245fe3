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

Cs_ComPareUI* Play5PK::OpenCompareGame() const {
  return CompareUI != nullptr ? CompareUI->GetComponentInChildren<Cs_ComPareUI>() : nullptr;
}

std::int64_t Play5PK::WinShownAsWon() const {
  if (Shared().Play_PA == Pk5Flow::kBet) return RoundStake(Round);
  if (Shared().Play_PA == Pk5Flow::kCheckWin) return DrawnHandsWin(Round, BaseRate);
  if (Shared().Play_PA == Pk5Flow::kShowWin) return Round.NeedAddScore;
  if (Shared().Play_PA == Pk5Flow::kCompareOk) return PK5_Data::Get().CompareScore;
  if (Shared().Play_PA != Pk5Flow::kWaitShowWin) return 0;
  const Cs_ComPareUI* compare = OpenCompareGame();
  return compare != nullptr ? compare->SettledStake() : Round.WinScore;
}

void Play5PK::SettleShownWin() {
  // Drawn hands are paid by the paytable first, so their counters count the round as well.
  if (Shared().Play_PA == Pk5Flow::kCheckWin) StepCheckWin();
  const std::int64_t win = WinShownAsWon();
  if (Shared().Play_PA == Pk5Flow::kBet) Round.TotalBet = 0;
  if (Cs_ComPareUI* compare = OpenCompareGame()) GetScene().Destroy(&compare->Object());
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, win);
  Round.WinScore = 0;
  Round.NeedAddScore = 0;
  PK5_Data::Get().CompareScore = 0;
  DestroyCoinEffect();
  poker_ui::SetText(Txt_WinScore, "");
  ReShow_MyCredit();
  ReShow_Bet();
  EndStoredRound();
}

void Play5PK::StoreSettledBalance() {
  SettingsStore& store = GameStore();
  store.SetInt(keys::kCredit, AddCredits(GsData::Get().MyCoins, WinShownAsWon()));
  store.Save();
}

}  // namespace pa
