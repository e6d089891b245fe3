/*
 * Drives one advert network for the game through words kept in AdNetInfo: game code writes a
 * command there, OnFrame acts on it, and the advert handlers write back what happened. OnCreated
 * must run before OnFirstEnabled, whose initialisation callback starts the first loads. A
 * full-screen advert goes through a cycle: load, subscribe handlers, keep in an AdRef, show on
 * command, then load the next one once it closes or fails to show. Callbacks that use the
 * controller pass through guard_, which OnDestroyed closes.
 */
#include "ads/ad_net_controller.h"

#include <iomanip>
#include <sstream>

#include "ads/ad_net_info.h"
#include "ads/app_open_ad_manager.h"
#include "ads/mailbox_words.h"
#include "ads/main_thread_executor.h"
#include "platform/log.h"

namespace pa {
namespace {

// Text of blanks alone gives an empty string. The length is last - first + 1: for " ab " first is
// 1 and last is 2, so two characters are kept.
std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Fifteen significant digits hide binary rounding noise and leave no trailing zeros: 10.0 gives
// "10", and 0.1 + 0.2 gives "0.3".
std::string AmountText(double amount) {
  std::ostringstream text;
  text << std::setprecision(15) << amount;
  return text.str();
}

}  // namespace

// Only stores the settings; nothing is requested until the network has been initialised. Unit ids
// are kept as configured, blanks included, because UnitId trims them at each request.
AdNetController::AdNetController(PrimaryAdNetwork& network, const PrimaryAdConfig& config)
    : IsTestMode(config.test_mode),
      androidBanner(config.banner_android),
      androidInterstitial(config.interstitial_android),
      androidRewardedVideo(config.rewarded_android),
      Rew_androidInterstitial(config.rewarded_interstitial_android),
      android_OpenAds(config.app_open_android),
      Android_ID(config.app_id_android),
      Ios_ID(config.app_id_ios),
      iosBanner(config.banner_ios),
      iosInterstitial(config.interstitial_ios),
      iosRewardedVideo(config.rewarded_ios),
      Rew_iosInterstitial(config.rewarded_interstitial_ios),
      ios_OpenAds(config.app_open_ios),
      RequestKeyword(config.request_keyword),
      network_(network) {}

// ---- life

void AdNetController::OnCreated() {
  Shared().instance = this;
  // The app open manager needs its network before OnInitialized asks it to load.
  AppOpenAdManager::Instance().UseNetwork(&network_);
}

// Initialisation is asynchronous. Both the network's callback and the task it posts are wrapped,
// because OnDestroyed may run before the first or between the two.
void AdNetController::OnFirstEnabled() {
  network_.SetiOSAppPauseOnBackground(true);
  // The network may report on its own thread; the loads start on the game thread.
  network_.Initialize(guard_.Wrap(
      [this] { network_.MainThread().Post(guard_.Wrap([this] { OnInitialized(); })); }));
}

// Preloads the full-screen formats so that one may be ready when a show command comes. The banner
// is left out: it is created only on a banner command.
void AdNetController::OnInitialized() {
  AppOpenAdManager::Instance().LoadAd(android_OpenAds);
  RequestInterstitial();
  RequestRewardedAd();
  Request_Rewarded_Interstitial();
}

void AdNetController::OnDestroyed() {
  // Closed first, so that late network answers do not reach a controller that is being taken down.
  guard_.Close();
  AppOpenAdManager::Instance().UseNetwork(nullptr);
  // A newer controller may already have registered itself in OnCreated; its entry must stay.
  if (Shared().instance == this) Shared().instance = nullptr;
}

// ---- the command loop

void AdNetController::OnFrame() {
  if (AdNetInfo::Get().Rew_IsAdInterstitial == words::kShow) {
    ShowRewardedInterstitialAd();
    AdNetInfo::Get().Rew_IsAdInterstitial_Close = "";
    // Cleared even if no advert was there to show, so a command leads to one attempt and is not
    // repeated on the next frame.
    AdNetInfo::Get().Rew_IsAdInterstitial = "";
    AdNetInfo::Get().Rew_IsAdInterstitial_Showed = "";
  }
  // The same word carries the command and the state. It is cleared before the show so that a state
  // written by the advert's handlers is not wiped afterwards. If nothing is ready the command is
  // dropped, and the check in the other branch announces the next ready advert on a later frame.
  if (AdNetInfo::Get().IsAdInterstitial == words::kShow) {
    AdNetInfo::Get().IsAdInterstitial = "";
    AdNetInfo::Get().IsAdInterstitial_Close = "";
    ShowInterstitial();
  } else {
    CheckInterstitialLoaded();
  }
  // IsVideoShowed is emptied before the show, so a kShowOk found later belongs to this video and
  // not to an earlier one.
  if (AdNetInfo::Get().IsVideoLoaded == words::kShow) {
    AdNetInfo::Get().IsVideoLoaded = "";
    AdNetInfo::Get().IsVideoShowed = "";
    ShowRewardBasedVideo();
  } else {
    CheckRewardBasedVideo();
  }
  static constexpr std::pair<std::string_view, void (AdNetController::*)()> kBannerCommands[] = {
      {words::kLoad, &AdNetController::RequestBanner},
      {words::kShow, &AdNetController::ShowBanner},
      {words::kHide, &AdNetController::HideBanner},
  };
  // At most one banner command runs per frame. A word that matches none of the three is left in
  // place.
  for (const auto& [word, act] : kBannerCommands) {
    if (AdNetInfo::Get().BannerCmd == word) {
      (this->*act)();
      AdNetInfo::Get().BannerCmd = "";
      break;
    }
  }
}

// Test mode ignores the configured id altogether, so test runs do not request the real units.
std::string AdNetController::UnitId(const std::string& configured, PrimaryAdFormat format) const {
  return IsTestMode ? network_.TestUnitId(format) : Trimmed(configured);
}

PrimaryAdRequest AdNetController::CreateAdRequest() const { return {{RequestKeyword}}; }

// ---- banner

void AdNetController::RequestBanner() {
  // Removes any earlier banner first, since bannerView can hold only one.
  DestoryBanner();
  bannerView = network_.CreateBanner(UnitId(androidBanner, PrimaryAdFormat::Banner),
                                     BannerSize{BannerSize::kFullWidth}, BannerPosition::Bottom);
  BannerEvents events;
  events.loaded = guard_.Wrap([this] { HandleAdLoaded(); });
  events.failed_to_load = guard_.Wrap([this](const PrimaryAdError& e) { HandleAdFailedToLoad(e); });
  events.opened = guard_.Wrap([this] { HandleAdOpened(); });
  events.closed = guard_.Wrap([this] { HandleAdClosed(); });
  // Handlers are attached before the load starts, so that even an immediate answer is heard.
  bannerView->Subscribe(std::move(events));
  bannerView->LoadAd(CreateAdRequest());
}

// Without a banner this falls back to a request, so a show command also works when no load command
// came before it.
void AdNetController::ShowBanner() {
  if (bannerView) {
    bannerView->Show();
  } else {
    RequestBanner();
  }
}

// The view is hidden but kept, so ShowBanner can bring it back without a new request.
void AdNetController::HideBanner() {
  if (!bannerView) return;
  bannerView->Hide();
  Log::Info("HideBanner()");
}

void AdNetController::DestoryBanner() {
  if (!bannerView) return;
  bannerView->Destroy();
  // The empty pointer is what makes ShowBanner request a new banner instead of using the destroyed
  // one.
  bannerView = nullptr;
}

void AdNetController::HandleAdLoaded() {
  AdNetInfo::Get().IsHandleAdLoaded = words::kYes;
  Log::Info("HandleAdLoaded event received.");
}

// Only records the failure. A load command builds a new view and tries again.
void AdNetController::HandleAdFailedToLoad(const PrimaryAdError& /*error*/) {
  AdNetInfo::Get().IsHandleAdLoaded = words::kFailed;
  Log::Info("HandleFailedToReceiveAd event received ");
}

void AdNetController::HandleAdOpened() { Log::Info("HandleAdOpened event received"); }

void AdNetController::HandleAdClosed() { Log::Info("HandleAdClosed event received"); }

// ---- interstitial

void AdNetController::RequestInterstitial() {
  // Take empties the reference at once, so until the new advert arrives CheckInterstitialLoaded
  // and HasShowable find nothing. The two rewarded formats differ: their old advert stays in place
  // until the new one replaces it.
  if (auto old = interstitialAd.Take()) old->Destroy();
  network_.LoadInterstitial(
      UnitId(androidInterstitial, PrimaryAdFormat::Interstitial), CreateAdRequest(),
      guard_.Wrap([this](std::shared_ptr<FullScreenAd> ad, std::optional<PrimaryAdError> error) {
        OnInterstitialLoaded(std::move(ad), std::move(error));
      }));
}

// A failed or empty answer leaves interstitialAd empty and starts no retry here.
void AdNetController::OnInterstitialLoaded(std::shared_ptr<FullScreenAd> ad,
                                           std::optional<PrimaryAdError> error) {
  if (error) {
    Log::Info("Interstitial ad failed to load with error: " + error->message);
    return;
  }
  if (!ad) {
    Log::Info("Interstitial ad failed to load.");
    return;
  }
  Log::Info("Interstitial ad loaded.");
  FullScreenAdEvents events;
  events.failed_to_show = guard_.Wrap([this](const PrimaryAdError& e) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + e.message);
    RequestInterstitial();
  });
  events.opened = guard_.Wrap([this] { HandleInterstitialOpened(); });
  events.closed = guard_.Wrap([this] { HandleInterstitialClosed(); });
  // Subscribed before it is kept, so no show can start without its handlers.
  ad->Subscribe(std::move(events));
  interstitialAd.Set(std::move(ad));
}

// True means that a show was started, not that the advert appeared; a failure to open arrives
// later through failed_to_show, which loads another.
bool AdNetController::ShowInterstitial() {
  const auto ad = interstitialAd.Get();
  if (ad && ad->CanShowAd()) {
    Log::Info("Showing interstitial ad.");
    ad->Show({});
    return true;
  }
  Log::Error("Interstitial ad is not ready yet.");
  return false;
}

void AdNetController::CheckInterstitialLoaded() {
  const auto ad = interstitialAd.Get();
  // Testing for kYes makes this write and log once per ready advert rather than on every frame.
  if (ad && ad->CanShowAd() && !(AdNetInfo::Get().IsAdInterstitial == words::kYes)) {
    AdNetInfo::Get().IsAdInterstitial = words::kYes;
    Log::Info("HandleInterstitialLoaded event received.");
  }
}

void AdNetController::HandleInterstitialOpened() {
  AdNetInfo::Get().IsAdInterstitial = words::kOpened;
  Log::Info("HandleInterstitialOpened event received");
}

// IsAdInterstitial goes back to kYes as soon as the next advert is ready, so kClosed may be there
// only briefly. IsAdInterstitial_Close keeps it until the next show command.
void AdNetController::HandleInterstitialClosed() {
  AdNetInfo::Get().IsAdInterstitial = words::kClosed;
  AdNetInfo::Get().IsAdInterstitial_Close = words::kClosed;
  Log::Info("HandleInterstitialClosed event received");
  RequestInterstitial();
}

// ---- rewarded video

void AdNetController::RequestRewardedAd() {
  network_.LoadRewarded(
      UnitId(androidRewardedVideo, PrimaryAdFormat::Rewarded), CreateAdRequest(),
      guard_.Wrap([this](std::shared_ptr<FullScreenAd> ad, std::optional<PrimaryAdError> error) {
        OnRewardedLoaded(std::move(ad), std::move(error));
      }));
}

void AdNetController::OnRewardedLoaded(std::shared_ptr<FullScreenAd> ad,
                                       std::optional<PrimaryAdError> error) {
  if (error) {
    Log::Info("Rewarded ad failed to load with error: " + error->message);
    return;
  }
  if (!ad) {
    Log::Info("Rewarded ad failed to load.");
    return;
  }
  Log::Info("Rewarded ad loaded.");
  FullScreenAdEvents events;
  // The handlers that only log capture nothing and need no guard; the two below use the controller
  // and are wrapped.
  events.paid = [](const PrimaryAdValue& value) {
    Log::Info("Rewarded ad paid " + std::to_string(value.micros) + " " + value.currency_code + ".");
  };
  events.impression = [] { Log::Info("Rewarded ad recorded an impression."); };
  events.clicked = [] { Log::Info("Rewarded ad was clicked."); };
  events.opened = [] { Log::Info("Rewarded ad full screen content opened."); };
  events.closed = guard_.Wrap([this] {
    Log::Info("Rewarded ad full screen content closed.");
    RequestRewardedAd();
  });
  events.failed_to_show = guard_.Wrap([this](const PrimaryAdError& e) {
    Log::Error("Rewarded ad failed to open full screen content with error : " + e.message);
    RequestRewardedAd();
  });
  ad->Subscribe(std::move(events));
  rewardedAd.Set(std::move(ad));
}

void AdNetController::ShowRewardBasedVideo() {
  const auto ad = rewardedAd.Get();
  if (!ad || !ad->CanShowAd()) return;
  // The callback touches only AdNetInfo and the log, so it is not tied to the controller's life.
  // Without a reward IsVideoShowed stays empty.
  ad->Show([](const PrimaryReward& reward) {
    Log::Info("Rewarded ad rewarded the user. Type: " + reward.type +
              ", amount: " + AmountText(reward.amount) + ".");
    AdNetInfo::Get().IsVideoShowed = words::kShowOk;
  });
}

void AdNetController::CheckRewardBasedVideo() {
  const auto ad = rewardedAd.Get();
  if (ad && ad->CanShowAd() && !(AdNetInfo::Get().IsVideoLoaded == words::kYes)) {
    AdNetInfo::Get().IsVideoLoaded = words::kYes;
  }
}

// ---- rewarded interstitial

void AdNetController::Request_Rewarded_Interstitial() {
  network_.LoadRewardedInterstitial(
      UnitId(Rew_androidInterstitial, PrimaryAdFormat::RewardedInterstitial), CreateAdRequest(),
      guard_.Wrap([this](std::shared_ptr<FullScreenAd> ad, std::optional<PrimaryAdError> error) {
        OnRewardedInterstitialLoaded(std::move(ad), std::move(error));
      }));
}

void AdNetController::OnRewardedInterstitialLoaded(std::shared_ptr<FullScreenAd> ad,
                                                   std::optional<PrimaryAdError> error) {
  // An answer without an advert is no success either.
  if (error || !ad) {
    AdNetInfo::Get().Rew_IsHandleAdLoaded = words::kFailed;
    return;
  }
  FullScreenAdEvents events;
  events.failed_to_show =
      guard_.Wrap([this](const PrimaryAdError& e) { HandleAdFailedToPresent(e); });
  events.opened = guard_.Wrap([this] { HandleAdDidOpened(); });
  events.closed = guard_.Wrap([this] { HandleAdDidClosed(); });
  events.paid = guard_.Wrap([this](const PrimaryAdValue& value) { HandlePaidEvent(value); });
  ad->Subscribe(std::move(events));
  rewardedInterstitialAd.Set(std::move(ad));
  // Set after the advert is kept, so whoever reads kYes can already show it. Unlike the other two
  // formats, readiness is announced here on load and not polled in OnFrame.
  AdNetInfo::Get().Rew_IsHandleAdLoaded = words::kYes;
  Log::Info("Rewarded HandleAdLoaded event received.");
}

void AdNetController::ShowRewardedInterstitialAd() {
  const auto ad = rewardedInterstitialAd.Get();
  if (!ad) return;
  ad->Show(guard_.Wrap([this](const PrimaryReward& reward) { userEarnedRewardCallback(reward); }));
}

// Writes the same word as a normal close, so code waiting for the end of the show goes on in
// either case.
void AdNetController::HandleAdFailedToPresent(const PrimaryAdError& /*error*/) {
  Request_Rewarded_Interstitial();
  AdNetInfo::Get().Rew_IsAdInterstitial_Close = words::kClose;
  Log::Info("Rewarded interstitial ad failed to open full screen content.");
}

void AdNetController::HandleAdDidOpened() {
  Log::Info("Rewarded interstitial ad full screen content opened.");
}

void AdNetController::HandleAdDidClosed() {
  Request_Rewarded_Interstitial();
  AdNetInfo::Get().Rew_IsAdInterstitial_Close = words::kClose;
  Log::Info("Rewarded interstitial ad full screen content closed.");
}

void AdNetController::HandlePaidEvent(const PrimaryAdValue& /*value*/) {
  Log::Info("Rewarded interstitial ad has received a paid event.");
}

// Reward and close are reported in separate words: a close without kShowOk in
// Rew_IsAdInterstitial_Showed means that no reward was earned.
void AdNetController::userEarnedRewardCallback(const PrimaryReward& /*reward*/) {
  Request_Rewarded_Interstitial();
  AdNetInfo::Get().Rew_IsAdInterstitial_Showed = words::kShowOk;
  Log::Info("Reward the user");
}

// ---- readiness

const AdNetController::AdRef* AdNetController::RefOf(PrimaryAdFormat format) const {
  switch (format) {
    case PrimaryAdFormat::Interstitial:
      return &interstitialAd;
    case PrimaryAdFormat::Rewarded:
      return &rewardedAd;
    case PrimaryAdFormat::RewardedInterstitial:
      return &rewardedInterstitialAd;
    default:
      return nullptr;
  }
}

// Asks the kept advert itself, not the words in AdNetInfo, which may hold a command or an older
// state.
bool AdNetController::HasShowable(PrimaryAdFormat format) const {
  const AdRef* ref = RefOf(format);
  const auto ad = ref ? ref->Get() : nullptr;
  return ad && ad->CanShowAd();
}

}  // namespace pa
