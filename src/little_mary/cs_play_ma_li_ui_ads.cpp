// The screen's advert hooks: the spin-count bonus with its advert, the double-win video, the
// low-credit tip, and the way out through the round-over panel and the exit advert.
#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/mailbox_words.h"
#include "ads/video_ads_401.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_texts.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/credits.h"
#include "shell/cs_over_show.h"
#include "shell/gs_data.h"
#include "shell/machine_descriptor.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using M = MaLiData01;

constexpr float kBonusWaitShown = 2.0f;  // the wait overlay before the bonus advert
constexpr float kExitWaitShown = 2.0f;   // the wait overlay before the exit advert

constexpr std::string_view kYes = words::kYes;
constexpr std::string_view kShow = words::kShow;
constexpr std::string_view kClosed = words::kClosed;
constexpr std::string_view kShowOk = words::kShowOk;
constexpr std::string_view kCoins = words::kCoins;
constexpr std::string_view kInterstitialDone = words::kVideoShowAdsOk;
constexpr std::string_view kInterstitialSkipped = words::kVideoShowAdsSkipped;
constexpr std::string_view kRewardedDone = words::kShowAdsOk;

// The secondary network's readiness; no controller (no start-up scene) means nothing is ready.
bool SecondaryInterstitialReady() {
  return Ads::Shared().MyVideoADS != nullptr && Ads::Shared().MyVideoADS->IsReady();
}
bool SecondaryRewardedReady() {
  return Ads::Shared().MyVideoADS != nullptr && Ads::Shared().MyVideoADS->IsReadyShow();
}

void SetActive(GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void Cs_PlayMaLi_UI::Ck_Ads_ShowCnt() {
  Ads_cnt01 = AddCredits(Ads_cnt01, -1);  // a stored count may be anything
  if (Ads_cnt01 <= 0) {
    Ads_cnt01 = 0;
    M::Get().MyCoins = AddCredits(M::Get().MyCoins, kFreeCredits);
    ShowBalance();
    SetActive(WaitUI, true);
    Now_Timer.Restart();
    SetPlayFlow_A(MaLiFlow::kAdsCnt02);
    SaveBalance();
  }
  SaveAdsCnt01();
}

// Each secondary show is gated by the other unit's readiness, as on every screen.
void Cs_PlayMaLi_UI::StepAdsCnt02() {
  if (!Now_Timer.Passed(kBonusWaitShown)) return;
  SetActive(WaitUI, false);
  const bool secondary = SecondaryRewardedReady();
  const bool primary = AdNetInfo::Get().IsAdInterstitial == kYes;
  if (secondary && primary) {
    if (Ads_mode == 1) {
      Ads::Shared().MyVideoADS->ShowAd();
      Ads_mode = 0;
    } else {
      AdNetInfo::Get().IsAdInterstitial = kShow;
      Ads_mode = 1;
    }
  } else if (secondary) {
    Ads::Shared().MyVideoADS->ShowAd();
    Ads_mode = 1;
  } else if (primary) {
    AdNetInfo::Get().IsAdInterstitial = kShow;
    Ads_mode = 0;
  }
  if (secondary || primary) {
    Now_Timer.Restart();  // the wait's time-out
    SetPlayFlow_A(MaLiFlow::kWaitAD);
  } else {
    SetPlayFlow_A(MaLiFlow::kPlay);
    Now_Timer.Restart();
  }
  Ads_cnt01 = Ads_NeedCnt;
  SaveAdsCnt01();
}

bool Cs_PlayMaLi_UI::AdvertEnded() const {
  return VideoAdsInfo::Get().Ads_Flow == kInterstitialDone ||
         VideoAdsInfo::Get().Ads_Flow == kInterstitialSkipped ||
         AdNetInfo::Get().IsAdInterstitial_Close == kClosed;
}

// An advert that fails to show reports no end; after the limit the wait counts it as over.
bool Cs_PlayMaLi_UI::AdvertWaitTimedOut() const {
  if (!Now_Timer.Passed(kAdvertWaitLimit)) return false;
  Log::Error("Little Mary: no end reported for the advert in " +
             std::to_string(static_cast<int>(kAdvertWaitLimit)) + " s; going on without it");
  return true;
}

// The words seen are left in place here; only the exit wait clears them.
void Cs_PlayMaLi_UI::StepWaitAD() {
  if (!AdvertEnded() && !AdvertWaitTimedOut()) return;
  const std::string count = std::to_string(Ads_NeedCnt);
  ShowDialog(mali_text::kBonusPrefix.Get() + count + mali_text::kBonusSuffix.Get(), "", "",
             mali_text::kBonusOk.Get(), mali_mode::kShowAD);
  SetPlayFlow_A(MaLiFlow::kAdsCnt);
}

void Cs_PlayMaLi_UI::StepAdsCnt01() {
  SetPlayFlow_A(MaLiFlow::kPlay);
  Now_Timer.Restart();
}

void Cs_PlayMaLi_UI::Ck_ShowBonusX2() {
  if (BTN_BonusX2 == nullptr) return;
  BTN_BonusX2->Object().SetActive(SecondaryInterstitialReady() ||
                                  AdNetInfo::Get().IsVideoLoaded == kYes);
}

// The double-win offer stands only while its win can still be taken: a taken or lost win,
// or a new run, ends it.
void Cs_PlayMaLi_UI::HideBonusX2() {
  if (BTN_BonusX2 != nullptr) BTN_BonusX2->Object().SetActive(false);
}

void Cs_PlayMaLi_UI::Fun_BTN_BonusX2() {
  HideBonusX2();
  const bool secondary = SecondaryInterstitialReady();
  const bool primary = AdNetInfo::Get().IsVideoLoaded == kYes;
  std::int32_t next_mode = 0;
  if (secondary && primary) {
    if (Bonus_Mode == 1) {
      AdNetInfo::Get().IsVideoLoaded = kShow;
      next_mode = 0;
    } else {
      Ads::Shared().MyVideoADS->ShowRewardedAd();
      next_mode = 1;
    }
  } else if (primary) {
    AdNetInfo::Get().IsVideoLoaded = kShow;
    next_mode = 0;
  } else if (secondary) {
    Ads::Shared().MyVideoADS->ShowRewardedAd();
    next_mode = 1;
  } else {
    return;
  }
  Ads::Shared().Ads_mode = kCoins;
  Bonus_Mode = next_mode;
}

// The reward doubles the win as it stands when it arrives, in whatever state.
void Cs_PlayMaLi_UI::Check_AdsBonusX2() {
  if (!(Ads::Shared().Ads_mode == kCoins)) return;
  if (AdNetInfo::Get().IsVideoShowed == kShowOk) {
    AdNetInfo::Get().IsVideoShowed = "";
  } else if (VideoAdsInfo::Get().Ads_Flow == kRewardedDone) {
    VideoAdsInfo::Get().Ads_Flow = "";
  } else {
    return;
  }
  const std::int32_t settled = WinShownAsWon();
  Round().TotalWinScore = MultiplyCredits(Round().TotalWinScore, 2);
  ShowWin(Round().TotalWinScore);
  Ads::Shared().Ads_mode = "";
  if (GameStore().HasKey(keys::kRoundMaLi) && WinShownAsWon() != settled) StoreRound();
}

void Cs_PlayMaLi_UI::Get_FreeChip_Tip() {
  if (SecondaryInterstitialReady()) {
    ShowDialog(mali_text::kFreeChipOffer.Get(), mali_text::kFreeChipNo.Get(),
               mali_text::kFreeChipYes.Get(), "", mali_mode::kAdsPoint);
  } else {
    // Nothing to offer: say so plainly instead of leaving the dialog's last message up.
    ShowDialog(mali_text::kShortNoVideo.Get(), "", "", mali_text::kShortNoVideoOk.Get(),
               mali_mode::kNothing);
  }
}

bool Cs_PlayMaLi_UI::ShowAds() {
  const bool secondary = SecondaryRewardedReady();
  const bool primary = AdNetInfo::Get().IsAdInterstitial == kYes;
  if (secondary && primary) {
    if (Ads_mode != 0) {
      AdNetInfo::Get().IsAdInterstitial = kShow;
      Ads_mode = 0;
    } else {
      Ads::Shared().MyVideoADS->ShowAd();
      Ads_mode = 1;
    }
  } else if (secondary) {
    Ads::Shared().MyVideoADS->ShowAd();
  } else if (primary) {
    AdNetInfo::Get().IsAdInterstitial = kShow;
  }
  return secondary || primary;
}

void Cs_PlayMaLi_UI::ShowOver_UI() {
  SetActive(GameOverUI, true);
  Cs_OverShow* panel =
      GameOverUI != nullptr ? GameOverUI->GetComponentInChildren<Cs_OverShow>() : nullptr;
  if (panel != nullptr) panel->Set_Show(G_TotalBet, G_TotalWin, mali_mode::kRoundOver);
}

void Cs_PlayMaLi_UI::StepGoLobby() {
  ShowOver_UI();
  SetPlayFlow_A(MaLiFlow::kWaitShowAds);
}

// Every other exit tries an advert.
void Cs_PlayMaLi_UI::StepGoLobby01() {
  if (!GsData::Get().IsNeedOutShowAD) {
    GsData::Get().IsNeedOutShowAD = true;
    GoLobby();
    return;
  }
  Now_Timer.Restart();
  SetActive(LoadWaitUI, true);
  GsData::Get().IsNeedOutShowAD = false;
  SetPlayFlow_A(MaLiFlow::kGoLobby02);
}

void Cs_PlayMaLi_UI::StepGoLobby02() {
  if (!Now_Timer.Passed(kExitWaitShown)) return;
  SetActive(LoadWaitUI, false);
  if (!ShowAds()) {
    GoLobby();
    return;
  }
  Now_Timer.Restart();  // the wait's time-out
  SetPlayFlow_A(MaLiFlow::kExitGame);
}

void Cs_PlayMaLi_UI::StepExitGame() {
  if (!AdvertEnded() && !AdvertWaitTimedOut()) return;
  AdNetInfo::Get().IsAdInterstitial_Close = "";
  VideoAdsInfo::Get().Ads_Flow = "";
  GoLobby();
}

// The lobby reloads the balance from the store. Without a lobby template the instantiate
// logs an error and the screen still goes, so a script can open it again.
void Cs_PlayMaLi_UI::GoLobby() {
  GetScene().Instantiate(kLobbyScreenPath);
  GetScene().Destroy(&Object());
}

}  // namespace pa
