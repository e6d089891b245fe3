#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_config.h"
#include "ads/callback_guard.h"
#include "ads/primary_ad_network.h"
#include "platform/component.h"
#include "platform/record_set.h"

namespace pa {

// Drives the primary advert network for banner, interstitial, rewarded and rewarded-
// interstitial adverts: initialises it, keeps one advert of each full-screen kind loaded,
// and serves the commands screens post in the AdNetInfo mailboxes, answering with status
// words. The network's events may arrive on its own thread; they store mailbox words and
// advert references (each taken whole) and start loads.
class AdNetController final : public Component {
 public:
  // The ids come from the configuration; network outlives the controller.
  AdNetController(PrimaryAdNetwork& network, const PrimaryAdConfig& config);
  std::string_view TypeName() const override { return "AdNetController"; }

  void OnCreated() override;
  void OnFirstEnabled() override;
  void OnFrame() override;  // the command loop
  void OnDestroyed() override;

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestoryBanner();
  void RequestInterstitial();
  bool ShowInterstitial();
  void CheckInterstitialLoaded();
  void RequestRewardedAd();
  void ShowRewardBasedVideo();
  void CheckRewardBasedVideo();
  void Request_Rewarded_Interstitial();
  void ShowRewardedInterstitialAd();
  PrimaryAdRequest CreateAdRequest() const;

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const PrimaryAdError& error);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleAdFailedToPresent(const PrimaryAdError& error);
  void HandleAdDidOpened();
  void HandleAdDidClosed();
  void HandlePaidEvent(const PrimaryAdValue& value);
  void userEarnedRewardCallback(const PrimaryReward& reward);

  // A loaded advert of the full-screen kind that the network says can be shown.
  bool HasShowable(PrimaryAdFormat format) const;

  // The current game's: its controller while one lives.
  struct SharedFields {
    AdNetController* instance = nullptr;
  };
  static SharedFields& Shared() { return GameRecords().Get<SharedFields>(); }

  bool IsTestMode = false;
  std::string androidBanner;
  std::string androidInterstitial;
  std::string androidRewardedVideo;
  std::string Rew_androidInterstitial;
  std::string android_OpenAds;
  // Not read on Android.
  std::string Android_ID;
  std::string Ios_ID;
  std::string iosBanner;
  std::string iosInterstitial;
  std::string iosRewardedVideo;
  std::string Rew_iosInterstitial;
  std::string ios_OpenAds;
  // The one keyword every request carries.
  std::string RequestKeyword;

 private:
  using AdRef = Locked<std::shared_ptr<FullScreenAd>>;

  // The trimmed configured id, or the network's test id in test mode.
  std::string UnitId(const std::string& configured, PrimaryAdFormat format) const;
  void OnInitialized();
  void OnInterstitialLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<PrimaryAdError> error);
  void OnRewardedLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<PrimaryAdError> error);
  void OnRewardedInterstitialLoaded(std::shared_ptr<FullScreenAd> ad,
                                    std::optional<PrimaryAdError> error);
  const AdRef* RefOf(PrimaryAdFormat format) const;

  PrimaryAdNetwork& network_;
  CallbackGuard guard_;
  std::shared_ptr<BannerView> bannerView;  // the game thread only
  AdRef interstitialAd;
  AdRef rewardedAd;
  AdRef rewardedInterstitialAd;
};

}  // namespace pa
