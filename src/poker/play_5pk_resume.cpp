// The poker round kept in the store from its deal until it is settled, and taken up again
// when the screen next opens: a kill neither gives the stake back nor lets the deal be made
// again, a judged win is still there to take, and a double-up it was staked in plays on where
// it stood, over the same deck.
#include <string>

#include "platform/image.h"
#include "platform/log.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/cs_compare_ui.h"
#include "poker/pk5_data.h"
#include "poker/pk5_flow.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_ui.h"
#include "poker/poker_round_record.h"
#include "poker/stored_poker_round.h"
#include "shell/credits.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using poker_ui::SetShown;
using poker_ui::SetUsable;

std::size_t ResumeAt(int index) { return static_cast<std::size_t>(index); }

// Whether this game has looked for a round cut off: only the first poker screen after
// start-up takes one up.
struct StoredRoundLookedFor {
  bool done = false;
};

}  // namespace

void Play5PK::StoreCredits() const {
  SettingsStore& store = GameStore();
  store.SetInt(keys::kCredit, static_cast<int>(SettledBalance()));
  store.Save();
}

std::int64_t Play5PK::SettledBalance() const {
  return AddCredits(GsData::Get().MyCoins, WinShownAsWon());
}

void Play5PK::KeepSettledBalanceStored() const {
  // A kept round is stored with the balance that goes with where it stood (a draw cut off is
  // drawn and paid again when it is taken up), at the places that fix its outcome.
  const SettingsStore& store = GameStore();
  if (store.HasKey(keys::kCredit) && !store.HasKey(keys::kRound5PK) &&
      store.GetInt(keys::kCredit) != SettledBalance()) {
    StoreCredits();
  }
}

void Play5PK::StoreRound() {
  GameStore().SetString(keys::kRound5PK,
                        StoredPokerRoundText({Round, Shared().Play_PA, StakedCompare()}));
  StoreCredits();
}

std::optional<StoredCompare> Play5PK::StakedCompare() const {
  if (OpenCompareGame() == nullptr && Shared().Play_PA != Pk5Flow::kCompareOk) return std::nullopt;
  return StoredCompare{Cs_ComPareUI::Shared(), PK5_Data::Get().CompareScore,
                       RecalledPokerRound::Get().double_up};
}

void Play5PK::EndStoredRound() const {
  GameStore().Remove(keys::kRound5PK);
  StoreCredits();
}

void Play5PK::ResumeStoredRound() {
  bool& looked_for = GameRecords().Get<StoredRoundLookedFor>().done;
  if (looked_for) return;
  looked_for = true;
  SettingsStore& store = GameStore();
  if (!store.HasKey(keys::kRound5PK)) return;
  const StoredPokerRoundOrError read =
      ReadStoredPokerRound(store.GetString(keys::kRound5PK), BaseRate);
  const std::int64_t win = read.stored ? KeptWin(*read.stored) : 0;
  if (!read.stored || GsData::Get().MyCoins < win) {
    // The stored balance is already the one leaving settles: the round just goes.
    store.SetAside(keys::kRound5PK,
                   "the poker round cut off cannot be taken up (" +
                       (read.stored ? "a win above the stored credits" : read.error) +
                       "); it is settled as leaving would settle it");
    store.Save();
    return;
  }
  Log::Info("Play5PK: taking up the round cut off in " + std::string(StateName(read.stored->flow)));
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, -win);
  ResumeRound(read.stored->round, read.stored->flow);
  if (read.stored->compare) ResumeCompare(*read.stored->compare, read.stored->flow);
}

void Play5PK::ResumeRound(const PokerRound& round, Pk5Flow flow) {
  Round = round;
  ReSet_BaseRate();
  ReSet_CardObj();
  for (int h = 1; h < 5; ++h) {
    if (Round.Card_Sw[ResumeAt(h)]) SetShown(Btn_CardAdd[ResumeAt(h - 1)], false);
  }
  ReShow_MyCredit();
  ReShow_Bet();
  ShowDealing();
  Set_Btn_Hold(kAllHolds, false);
  SetShown(Btn_DEAL, flow == Pk5Flow::kSendCard);
  for (int p = 0; p < 5; ++p) ShowHeld(p);
  if (flow == Pk5Flow::kSendCard) {
    // The deck keeps its order: dealing again deals the same five cards.
    ChangePlayFlow(Pk5Flow::kSendCard);
  } else if (flow == Pk5Flow::kChange01) {
    ShowHandFaces(/*all=*/false);
    SetShown(Btn_CHANGE_DEAL, true);
    poker_ui::SetInteractable(Btn_CHANGE_DEAL, false);
    Round.Change_inx = 0;
    ChangePlayFlow(Pk5Flow::kChange01);
  } else {
    ShowHandFaces(/*all=*/true);
    SetShown(Btn_SCORE, true);
    SetUsable(Btn_SCORE, true);
    Round.WinScore = 0;
    Show_Result();
    RecalledPokerRound::Get() = DrawnRoundRecord(Round, BaseRate);
    Round.NeedAddScore = Round.WinScore;
  }
}

void Play5PK::ResumeCompare(const StoredCompare& compare, Pk5Flow flow) {
  RecalledPokerRound::Get().double_up = compare.steps;
  if (flow == Pk5Flow::kCompareOk) {
    // Handed back: the stake is counted in as the game left it.
    ShowCompareOpened();
    ChangePlayFlow(Pk5Flow::kCompareOk);
  } else if (Cs_ComPareUI* game = StartCompareGame()) {
    ShowCompareOpened();
    game->TakeUp(compare.round);
  }
  PK5_Data::Get().CompareScore = compare.stake;
}

void Play5PK::ShowHandFaces(bool all) {
  for (int h = 0; h < 5; ++h) {
    if (!Round.Card_Sw[ResumeAt(h)]) continue;
    for (int p = 0; p < 5; ++p) {
      const std::size_t i = ResumeAt(5 * h + p);
      if (PlayerPa[i] == nullptr) continue;
      const bool face = all || h == 0 || Round.IsCardHold[i];
      PlayerPa[i]->SetSprite(face ? CardFace(Round.PlayerCi[i]) : CardBack());
    }
  }
}

}  // namespace pa
