// The round kept in the store from its stake until it is settled, and taken up again when the
// screen next opens after start-up: a kill neither gives the stake back nor draws the result
// again, and a win on show is still there to take or to gamble.
#include <numeric>
#include <string>

#include "little_mary/cs_ma_li_open.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_resources.h"
#include "little_mary/ma_li_round_record.h"
#include "little_mary/ma_li_settled_win.h"
#include "little_mary/stored_ma_li_round.h"
#include "platform/log.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/credits.h"
#include "shell/flow_steps.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using M = MaLiData01;

// Whether this game has looked for a round cut off: only the first Little Mary screen after
// start-up takes one up.
struct MaLiRoundLookedFor {
  bool done = false;
};

// The light's look for the run: the paid run's, or a once-more run's after it.
int RunLightMode(const MaLiRoundRecord& record) { return record.runs.size() > 1 ? 1 : 0; }

}  // namespace

void Cs_PlayMaLi_UI::StoreRound() {
  GameStore().SetString(
      keys::kRoundMaLi,
      StoredMaLiRoundText({Round(), Shared().Play_Pa, RecalledMaLiRound::Get(), win_box_figure_}));
  SaveBalance();
}

// The round is over and settled: it goes from the store as the history keeps it.
void Cs_PlayMaLi_UI::EndStoredRound() {
  GameStore().Remove(keys::kRoundMaLi);
  RecordMaLiRound(RecalledMaLiRound::Get());
  SaveBalance();
}

void Cs_PlayMaLi_UI::ResumeStoredRound() {
  bool& looked_for = GameRecords().Get<MaLiRoundLookedFor>().done;
  if (looked_for) return;
  looked_for = true;
  SettingsStore& store = GameStore();
  if (!store.HasKey(keys::kRoundMaLi)) return;
  const StoredMaLiRoundOrError read = ReadStoredMaLiRound(store.GetString(keys::kRoundMaLi));
  const std::int32_t settled =
      read.stored ? MaLiSettledWin(read.stored->round, read.stored->flow) : 0;
  if (read.stored && M::Get().MyCoins >= settled) {
    Log::Info("Cs_PlayMaLi_UI: taking up the round cut off in " +
              std::string(StateName(read.stored->flow)));
    M::Get().MyCoins = AddCredits(M::Get().MyCoins, -std::int64_t{settled});
    TakeUpRound(*read.stored);
    return;
  }
  // The stored balance is already the one leaving settles: the round just goes.
  store.SetAside(keys::kRoundMaLi,
                 "the Little Mary round cut off cannot be taken up (" +
                     (read.stored ? "a win above the stored credits" : read.error) +
                     "); it is settled as leaving would settle it");
  store.Save();
}

// The board, the ring and the WIN box as the round left them; a run under way is shown again
// from its start (it stops where it was drawn to), anything later goes on from where it stood.
void Cs_PlayMaLi_UI::TakeUpRound(const StoredMaLiRound& stored) {
  Round() = stored.round;
  RecalledMaLiRound::Get() = stored.record;
  G_TotalBet += std::accumulate(stored.record.stakes.begin(), stored.record.stakes.end(), 0);
  for (int slot = 0; slot < kBetSlots; ++slot) ShowStake(slot);
  Get_TotalMyBet();
  ShowBalance();
  ShowWin(stored.shown);
  SetPlayFlow_A(stored.flow);
  const int light_mode = RunLightMode(stored.record);
  MaLiOpen->Open_ini();
  MaLiOpen->Init_Light();
  if (stored.flow == MaLiFlow::kRunLight) {
    MaLiOpen->Start_RunLight(light_mode);
    Round().R_Start_Ok = 1;  // the result is the one drawn
    return;
  }
  MaLiOpen->ShowStopped(light_mode);
  Now_Timer.Restart();
  switch (stored.flow) {
    case MaLiFlow::kSendMode:
    case MaLiFlow::kSendMode01: {
      MaLiOpen->Play_GameMusic();
      const auto sent =
          static_cast<std::size_t>(Round().s_inx) + (stored.flow == MaLiFlow::kSendMode01 ? 1 : 0);
      for (std::size_t i = 0; i < sent; ++i) SendLight(i);
      break;
    }
    case MaLiFlow::kCompare:
    case MaLiFlow::kCompareOk1:
      MaLiOpen->Play_GameMusic();
      SetPlayFlow_A(MaLiFlow::kCompare);
      if (Round().IsTrainLight || !Round().SendLight_N.empty()) Ck_ShowBonusX2();
      break;
    case MaLiFlow::kCompare1:
    case MaLiFlow::kCompare2:
    case MaLiFlow::kCompareOk:
      ReplayJudgedGuess();
      break;
    case MaLiFlow::kAddWinScore:
      Round().WinToPointCount1 = 0;
      ShowWin(Round().Need_AddWinScore);
      if (Round().Need_AddWinScore > 0) PlayEffect(mali_res::kAddCoinClip);
      break;
    default:  // kGoOnceMore: the free run follows its pause
      break;
  }
}

}  // namespace pa
