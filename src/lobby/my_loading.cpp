/*
 * Drives the loading screen from creation to the lobby. OnCreated sets up the screen, language and
 * balance; after that each frame first advances the blink and then runs the step that Pa names.
 * T_cnt, the number of blinks, is the clock for all the waits and is not reset between steps. The
 * steps end in Leave, which posts the banner command and swaps this screen for the lobby.
 */
#include "lobby/my_loading.h"

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/app_open_ad_manager.h"
#include "ads/mailbox_words.h"
#include "ads/video_ads_401.h"
#include "lobby/my_game_lobby.h"
#include "lobby/shell_texts.h"
#include "platform/app_services.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/balance_rule.h"
#include "shell/flow_steps.h"
#include "shell/gs_data.h"
#include "shell/language_rule.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

// An app-open advert counts as on screen until it reports its dismissal (3) or a failure.
constexpr int kLastShowingStep = 2;

constexpr std::string_view kInterstitialWatched = words::kVideoShowAdsOk;
constexpr std::string_view kInterstitialSkipped = words::kVideoShowAdsSkipped;
constexpr std::string_view kBannerLoad = words::kLoad;

// The stored balance, or the start balance stored on a first run.
void LoadStartBalance() {
  SettingsStore& store = GameStore();
  // Asks for the key rather than reading the value, because a missing key reads as 0 and would
  // look like a spent balance.
  if (!store.HasKey(keys::kCredit)) {
    StoreBalance();
    return;
  }
  GsData::Get().MyCoins = store.GetInt(keys::kCredit);
  RefillLowBalance();
}

}  // namespace

void MyLoading::OnCreated() {
  T_cnt = 0;
  Pa = LoadingFlow::kWaitAppOpen;
  GameApp().SetResolution(MyGameLobby::kScreenWidth, MyGameLobby::kScreenHeight,
                          /*full_screen=*/true);
  GameApp().SetNeverSleep();
  // Must come before the label's text is set, since Get picks the wording by the current language.
  ApplyTextLanguage();
  // The template was built before the language was known.
  if (Txt_Loading != nullptr) Txt_Loading->SetText(shell_text::kLoading.Get());
  LoadStartBalance();
  Now_Timers.Restart();
}

void MyLoading::OnFrame() {
  // Blinking first lets the step below see this frame's count.
  Blink();
  static constexpr FlowStep<MyLoading, LoadingFlow> kSteps[] = {
      {LoadingFlow::kWaitAppOpen, &MyLoading::StepWaitAppOpen},
      {LoadingFlow::kAppOpenShown, &MyLoading::StepAppOpenShown},
      {LoadingFlow::kInterstitialShown, &MyLoading::StepInterstitialShown},
  };
  RunFlowStep(*this, Pa, kSteps);
}

void MyLoading::Blink() {
  // One tick takes at least 0.3 seconds, so the 16 ticks for an app-open advert last about 4.8
  // seconds.
  if (!Now_Timers.Passed(kBlinkSeconds)) return;
  Now_Timers.Restart();
  Isshow = !Isshow;
  if (Txt_Loading != nullptr) Txt_Loading->Object().SetActive(Isshow);
  ++T_cnt;
}

void MyLoading::StepWaitAppOpen() {
  AppOpenAdManager& app_open = AppOpenAdManager::Instance();
  // Tested before the tick limit, so an advert that becomes available on the last tick is still
  // shown.
  if (app_open.IsAdAvailable()) {
    app_open.ShowAdIfAvailable();
    Pa = LoadingFlow::kAppOpenShown;
    return;
  }
  if (T_cnt < kAppOpenTicks) return;
  // The rewarded unit's readiness gates the interstitial, as on every screen.
  VideoADS_401* secondary = Ads::Shared().MyVideoADS;
  if (secondary != nullptr && secondary->IsReadyShow()) {
    secondary->ShowAd();
    Pa = LoadingFlow::kInterstitialShown;
    return;
  }
  Leave();
}

void MyLoading::StepAppOpenShown() {
  // The limit counts from the screen's creation: the wait ends at tick 101, about 30 seconds in,
  // however late the advert was shown.
  if (AppOpenAdManager::Instance().IsShowIngAd() <= kLastShowingStep && T_cnt <= kAdvertTicks) {
    return;
  }
  Leave();
}

void MyLoading::StepInterstitialShown() {
  // Watched and skipped both end the wait, as no reward hangs on this advert. If neither word
  // comes, an interstitial shown at tick 16 is given up 85 ticks later.
  const bool ended = VideoAdsInfo::Get().Ads_Flow == kInterstitialWatched ||
                     VideoAdsInfo::Get().Ads_Flow == kInterstitialSkipped;
  if (!ended && T_cnt <= kAdvertTicks) return;
  Pa = LoadingFlow::kDone;
  // The result words are shared with other screens, so they are emptied before the lobby is
  // created.
  VideoAdsInfo::Get().Ads_Flow = "";
  AdNetInfo::Get().IsAdInterstitial_Close = "";
  Leave();
}

void MyLoading::Leave() {
  // Posted before the swap, while this screen still exists.
  AdNetInfo::Get().BannerCmd = kBannerLoad;
  LoadGame();
}

void MyLoading::LoadGame() {
  GetScene().Instantiate(MyGameLobby::kTemplatePath);
  GetScene().Destroy(&Object());
}

}  // namespace pa
