// The poker screen's play flow: one step per state, run once per frame, then the check for
// a rewarded video that has paid out.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/mailbox_words.h"
#include "ads/video_ads_401.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/pk5_data.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_texts.h"
#include "poker/play_5pk_ui.h"
#include "shell/credits.h"
#include "shell/cs_msg_tip.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using poker_ui::SetShown;
using poker_ui::SetText;
using poker_ui::SetUsable;

constexpr float kCardStepSeconds = 0.2f;
constexpr float kShowWinSeconds = 1.2f;
constexpr float kAdvertWaitSeconds = 1.5f;
constexpr std::int32_t kFreeCredits = 300;

using Step = void (Play5PK::*)();

}  // namespace

void Play5PK::RunPlayFlow() {
  static constexpr std::array<std::pair<std::string_view, Step>, 11> kSteps = {{
      {"Init", &Play5PK::Step_Init},
      {"PA_SendCard", &Play5PK::Step_SendCard},
      {"PA_CHANGE01", &Play5PK::Step_Change01},
      {"PA_CHANGE02", &Play5PK::Step_Change02},
      {"PA_CheckWin", &Play5PK::Step_CheckWin},
      {"PA_ShowWin", &Play5PK::Step_ShowWin},
      {"PA_Compare_OK", &Play5PK::Step_CompareOK},
      {"PA_WaitNext", &Play5PK::Step_WaitNext},
      {"PA_WaitNext01", &Play5PK::Step_WaitNext01},
      {"PA_IniAgain", &Play5PK::Step_IniAgain},
      {"PA_GoLobby", &Play5PK::Step_GoLobby},
  }};
  for (const auto& [state, step] : kSteps) {
    if (Play_PA == state) {
      (this->*step)();
      return;
    }
  }
}

void Play5PK::Step_Init() {
  Set_Btn_Hold(99, false);
  PK5_Data::InitCard(AllPa);
  PK5_Data::RandomCard(AllPa);
  WinScore = 0;
  SetText(Txt_WinScore, "");
  ChangePlayFlow("PA_Bet");
}

void Play5PK::Step_SendCard() {
  if (!DelayTime_Chk(kCardStepSeconds)) return;
  DelayTime_Zero();
  SendOneCard(0, Send_inx);
  if (Send_inx < 5) return;
  Set_Btn_Hold(99, true);
  SetShown(Btn_DEAL, false);
  SetShown(Btn_CHANGE_DEAL, true);
  SetUsable(Btn_CHANGE_DEAL, true);
  ChangePlayFlow("PA_SltHold");
}

void Play5PK::Step_Change01() {
  if (!DelayTime_Chk(kCardStepSeconds)) return;
  DelayTime_Zero();
  if (!ChangeCard01()) return;
  Change_inx = 0;
  ChangePlayFlow("PA_CHANGE02");
}

void Play5PK::Step_Change02() {
  if (!DelayTime_Chk(kCardStepSeconds)) return;
  DelayTime_Zero();
  if (!ChangeCard02()) return;
  SetShown(Btn_SCORE, true);
  SetUsable(Btn_SCORE, true);
  SetShown(Btn_CHANGE_DEAL, false);
  ChangePlayFlow("PA_CheckWin");
}

void Play5PK::Step_CheckWin() {
  Get_WinType();
  Show_Result();
  NeedAddScore = WinScore;
  DelayTime_Zero();
}

void Play5PK::Step_ShowWin() {
  if (DelayTime_Chk(kShowWinSeconds) && AddScore()) ChangePlayFlow("PA_WaitNext");
}

void Play5PK::Step_CompareOK() {
  WinScore = PK5_Data::CompareScore;
  SetText(Txt_WinScore, poker_text::kCompareWin.Get() + std::to_string(WinScore));
  if (WinScore > 0) {
    NeedAddScore = WinScore;
    DelayTime_Zero();
    ShowCoinEffect();
    ChangePlayFlow("PA_ShowWin");
  } else {
    SetText(Txt_WinScore, poker_text::kCompareLose.Get());
    ChangePlayFlow("PA_WaitNext");
  }
}

void Play5PK::Step_WaitNext() {
  Ads_cnt = AddCredits(Ads_cnt, -1);
  if (Ads_cnt == 0) {
    SetShown(WaitUI, true);
    Ads_cnt = Ads_NeedCnt;
    DelayTime_Zero();
    ChangePlayFlow("PA_WaitNext01");
  } else {
    SetShown(Btn_OK, true);
    poker_ui::SetInteractable(Btn_OK, true);
    ChangePlayFlow("PA_WaitNext02");
  }
  StoreAdsCnt();
}

void Play5PK::Step_WaitNext01() {
  if (!DelayTime_Chk(kAdvertWaitSeconds)) return;
  SetShown(WaitUI, false);
  VideoADS_401* secondary = Ads::MyVideoADS;
  if (secondary != nullptr && secondary->IsReadyShow() && Ads_mode == 0) {
    secondary->ShowAd();
    Ads_mode = 1;
  } else if (AdNetInfo::IsAdInterstitial == words::kYes && Ads_mode == 1) {
    AdNetInfo::IsAdInterstitial = words::kShow;
    Ads_mode = 0;
  }
  SetShown(Btn_OK, true);
  poker_ui::SetInteractable(Btn_OK, true);
  ChangePlayFlow("PA_WaitNext02");
}

void Play5PK::Step_IniAgain() {
  if (!DelayTime_Chk(kCardStepSeconds)) return;
  DelayTime_Zero();
  if (!ChangeCard01()) return;
  SetShown(Btn_OK, false);
  SetShown(Btn_CHANGE_DEAL, false);
  SetShown(Btn_DEAL, true);
  SetUsable(Btn_DEAL, true);
  SetUsable(Btn_BetAdd, true);
  SetUsable(Btn_BetSub, true);
  SetUsable(Btn_ReBet, true);
  SetUsable(Btn_Compare, false);
  ChangePlayFlow("Init");
}

void Play5PK::Step_GoLobby() { LoadMenu(); }

void Play5PK::CheckFreeCreditReward() {
  // Either network's reward is paid whatever the round is doing; both in one frame pay twice.
  if (AdNetInfo::IsVideoShowed == words::kShowOk) {
    AdNetInfo::IsVideoShowed = "";
    GrantFreeCredits();
  }
  if (VideoAdsInfo::Ads_Flow == words::kShowAdsOk) {
    VideoAdsInfo::Ads_Flow = "";
    GrantFreeCredits();
  }
}

void Play5PK::GrantFreeCredits() {
  GsData::MyCoins = AddCredits(GsData::MyCoins, kFreeCredits);
  SetText(Txt_Credit, std::to_string(GsData::MyCoins));
  StoreCredits();
  ShowTip(poker_text::kFreeCredits.Get(), "", "", poker_text::kOk.Get(),
          std::string(poker_text::kModeNothing));
}

void Play5PK::LoadAdsCnt() {
  Ads_cnt = Ads_NeedCnt;
  const SettingsStore& store = GameStore();
  if (store.HasKey(keys::kAdsCnt)) {
    const int stored = store.GetInt(keys::kAdsCnt);
    Log::Info(std::string(keys::kAdsCnt) + ":" + std::to_string(stored));
    // Only 1 and more count down to a break; anything else would never reach one.
    if (stored >= 1) {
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
