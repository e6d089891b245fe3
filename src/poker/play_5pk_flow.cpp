// The poker screen's play flow: one step per state, run once per frame, then the check for
// a rewarded video that has paid out.
#include <string>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/mailbox_words.h"
#include "ads/video_ads_401.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/pk5_coach.h"
#include "poker/pk5_data.h"
#include "poker/pk5_flow.h"
#include "poker/pk5_round_rules.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_texts.h"
#include "poker/play_5pk_ui.h"
#include "poker/poker_round_record.h"
#include "shell/credits.h"
#include "shell/cs_msg_tip.h"
#include "shell/flow_steps.h"
#include "shell/gs_data.h"
#include "shell/play_statistics.h"
#include "shell/settings_keys.h"
#include "shell/win_feedback.h"

namespace pa {
namespace {

using poker_ui::SetShown;
using poker_ui::SetText;
using poker_ui::SetUsable;

constexpr float kCardStepSeconds = 0.2f;
constexpr float kShowWinSeconds = 1.2f;
constexpr float kAdvertWaitSeconds = 1.5f;

}  // namespace

// kBet, kSltHold, kWaitShowWin and kWaitNext02 have no row, so no step here moves the flow on from
// them.
void Play5PK::RunPlayFlow() {
  static constexpr FlowStep<Play5PK, Pk5Flow> kSteps[] = {
      {Pk5Flow::kInit, &Play5PK::StepInit},
      {Pk5Flow::kSendCard, &Play5PK::StepSendCard},
      {Pk5Flow::kChange01, &Play5PK::StepChange01},
      {Pk5Flow::kChange02, &Play5PK::StepChange02},
      {Pk5Flow::kCheckWin, &Play5PK::StepCheckWin},
      {Pk5Flow::kShowWin, &Play5PK::StepShowWin},
      {Pk5Flow::kCompareOk, &Play5PK::StepCompareOK},
      {Pk5Flow::kWaitNext, &Play5PK::StepWaitNext},
      {Pk5Flow::kWaitNext01, &Play5PK::StepWaitNext01},
      {Pk5Flow::kIniAgain, &Play5PK::StepIniAgain},
      {Pk5Flow::kGoLobby, &Play5PK::StepGoLobby},
  };
  RunFlowStep(*this, Shared().Play_PA, kSteps);
}

void Play5PK::StepInit() {
  Set_Btn_Hold(kAllHolds, false);
  PK5_Data::InitCard(Round.AllPa);
  PK5_Data::RandomCard(Round.AllPa);
  // Show_Result adds to WinScore instead of setting it, so an amount left here would be paid again
  // with the next win.
  Round.WinScore = 0;
  SetText(Txt_WinScore, "");
  ChangePlayFlow(Pk5Flow::kBet);
}

// Only hand 0 is dealt here; the other hands in play are sent cards in the draw. For these first
// five cards Send_inx serves as both deck position and place, and the holds open in the same step
// that brings it to 5.
void Play5PK::StepSendCard() {
  if (!Now_Timer.Passed(kCardStepSeconds)) return;
  Now_Timer.Restart();
  SendOneCard(0, Round.Send_inx);
  if (Round.Send_inx < 5) return;
  Set_Btn_Hold(kAllHolds, true);
  SetShown(Btn_DEAL, false);
  SetShown(Btn_CHANGE_DEAL, true);
  SetUsable(Btn_CHANGE_DEAL, true);
  ChangePlayFlow(Pk5Flow::kSltHold);
  if (Coach != nullptr) Coach->OnDealt();
}

void Play5PK::StepChange01() {
  if (!Now_Timer.Passed(kCardStepSeconds)) return;
  Now_Timer.Restart();
  if (!ChangeCard01()) return;
  // The turn-down has left Change_inx past the last place, and the draw has to walk the same free
  // places again from the first.
  Round.Change_inx = 0;
  ChangePlayFlow(Pk5Flow::kChange02);
}

void Play5PK::StepChange02() {
  if (!Now_Timer.Passed(kCardStepSeconds)) return;
  Now_Timer.Restart();
  if (!ChangeCard02()) return;
  SetShown(Btn_SCORE, true);
  SetUsable(Btn_SCORE, true);
  SetShown(Btn_CHANGE_DEAL, false);
  ChangePlayFlow(Pk5Flow::kCheckWin);
}

// The order matters: Get_WinType fills the types that Show_Result pays from, and Show_Result also
// picks the next state, kWaitShowWin or kWaitNext. SettleShownWin runs this step too when the
// screen is left before it has.
void Play5PK::StepCheckWin() {
  Get_WinType();
  Show_Result();
  RecordWin(kPokerStatistics, Round.WinScore);
  RecalledPokerRound::Get() = DrawnRoundRecord(Round, BaseRate);
  if (Round.WinScore > 0) FeelWin(GetScene().Audio());
  Round.NeedAddScore = Round.WinScore;
  Now_Timer.Restart();
  if (Round.WinScore > 0) {
    // Stored after Show_Result has moved to kWaitShowWin, so the saved balance includes the
    // untaken win: with 1000 credits and a win of 50, 1050 is stored while MyCoins stays 1000.
    StoreRound();
  } else {
    EndStoredRound();
  }
}

void Play5PK::StepShowWin() {
  // The timer is not restarted, so once the 1.2 s pause is over each run of this step counts one
  // more chunk until nothing is left.
  if (Now_Timer.Passed(kShowWinSeconds) && AddScore()) ChangePlayFlow(Pk5Flow::kWaitNext);
}

void Play5PK::StepCompareOK() {
  // The kept round still offers the poker win; kept with the compare game's result beside it,
  // a kill from here on counts that result in instead.
  StoreRound();
  // The compare game's result replaces the win that was staked: 50 doubled to 100 pays 100, not
  // 150.
  Round.WinScore = PK5_Data::Get().CompareScore;
  SetText(Txt_WinScore, poker_text::kCompareWin.Get() + std::to_string(Round.WinScore));
  if (Round.WinScore > 0) {
    Round.NeedAddScore = Round.WinScore;
    Now_Timer.Restart();
    ShowCoinEffect();
    ChangePlayFlow(Pk5Flow::kShowWin);
  } else {
    SetText(Txt_WinScore, poker_text::kCompareLose.Get());
    ChangePlayFlow(Pk5Flow::kWaitNext);
  }
}

void Play5PK::StepWaitNext() {
  // WinScore still holds the whole amount here, as the count-up lowers only NeedAddScore.
  RecalledPokerRound::Get().taken = static_cast<std::int32_t>(Round.WinScore);
  RecordPokerRound(RecalledPokerRound::Get());
  EndStoredRound();
  if (CountRoundToAdvertBreak(Ads_cnt, Ads_NeedCnt)) {
    SetShown(WaitUI, true);
    Now_Timer.Restart();
    ChangePlayFlow(Pk5Flow::kWaitNext01);
  } else {
    SetShown(Btn_OK, true);
    poker_ui::SetInteractable(Btn_OK, true);
    ChangePlayFlow(Pk5Flow::kWaitNext02);
  }
  StoreAdsCnt();
}

void Play5PK::StepWaitNext01() {
  if (!Now_Timer.Passed(kAdvertWaitSeconds)) return;
  SetShown(WaitUI, false);
  VideoADS_401* secondary = Ads::Shared().MyVideoADS;
  // The two ad sources take turns through Ads_mode, which flips only when one has been shown or
  // asked for. If the one whose turn it is has nothing ready, the break passes without an advert
  // and it keeps its turn.
  if (secondary != nullptr && secondary->IsReadyShow() && Ads_mode == 0) {
    secondary->ShowAd();
    Ads_mode = 1;
  } else if (AdNetInfo::Get().IsAdInterstitial == words::kYes && Ads_mode == 1) {
    AdNetInfo::Get().IsAdInterstitial = words::kShow;
    Ads_mode = 0;
  }
  SetShown(Btn_OK, true);
  poker_ui::SetInteractable(Btn_OK, true);
  ChangePlayFlow(Pk5Flow::kWaitNext02);
}

void Play5PK::StepIniAgain() {
  if (!Now_Timer.Passed(kCardStepSeconds)) return;
  Now_Timer.Restart();
  // The turn-down pass is reused to clear the table. It searches from Change_inx, which has to be
  // 0 on entry or the places before it are not turned.
  if (!ChangeCard01()) return;
  SetShown(Btn_OK, false);
  SetShown(Btn_CHANGE_DEAL, false);
  SetShown(Btn_DEAL, true);
  SetUsable(Btn_DEAL, true);
  SetUsable(Btn_BetAdd, true);
  SetUsable(Btn_BetSub, true);
  SetUsable(Btn_ReBet, true);
  SetUsable(Btn_Compare, false);
  ChangePlayFlow(Pk5Flow::kInit);
}

// A reward that has arrived is paid before the lobby reads the stored balance.
void Play5PK::StepGoLobby() {
  CheckFreeCreditReward();
  LoadMenu();
}

void Play5PK::CheckFreeCreditReward() {
  // Either network's reward is paid whatever the round is doing; both in one frame pay twice.
  if (AdNetInfo::Get().IsVideoShowed == words::kShowOk) {
    // The word is cleared as it is paid, because this check runs again every frame and would grant
    // the same reward each time.
    AdNetInfo::Get().IsVideoShowed = "";
    GrantFreeCredits();
  }
  if (VideoAdsInfo::Get().Ads_Flow == words::kShowAdsOk) {
    VideoAdsInfo::Get().Ads_Flow = "";
    GrantFreeCredits();
  }
}

void Play5PK::GrantFreeCredits() {
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, kFreeCredits);
  SetText(Txt_Credit, std::to_string(GsData::Get().MyCoins));
  // StoreCredits adds a win still waiting to be counted, so a reward in mid-round does not drop
  // that win from the saved balance.
  StoreCredits();
  ShowTip(poker_text::kFreeCredits.Get(), "", "", poker_text::kOk.Get(),
          std::string(poker_text::kModeNothing));
}

void Play5PK::LoadAdsCnt() {
  // This start value stands unless a resumable count was stored. After a missing or refused value,
  // such as 0, it is written back, so the next load finds a usable count.
  Ads_cnt = Ads_NeedCnt;
  const SettingsStore& store = GameStore();
  if (store.HasKey(keys::kAdsCnt)) {
    const int stored = store.GetInt(keys::kAdsCnt);
    Log::Info(std::string(keys::kAdsCnt) + ":" + std::to_string(stored));
    if (IsResumableAdsCnt(stored)) {
      Ads_cnt = stored;
      return;
    }
    Log::Error(std::string(keys::kAdsCnt) + ": stored value " + std::to_string(stored) +
               " is below 1; starting again from " + std::to_string(Ads_NeedCnt));
  }
  StoreAdsCnt();
}

void Play5PK::StoreAdsCnt() {
  SettingsStore& store = GameStore();
  store.SetInt(keys::kAdsCnt, Ads_cnt);
  store.Save();
}

void Play5PK::ShowTip(const std::string& note, const std::string& no, const std::string& go,
                      const std::string& ok, const std::string& mode) {
  SetShown(Tip, true);
  if (Cs_Tip != nullptr) Cs_Tip->SetText(note, no, go, ok, mode);
}

}  // namespace pa
