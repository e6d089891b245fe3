/*
 * Turns the network's events into two readiness flags and the outcome words in Ads_Flow. OnCreated
 * picks the unit ids, so it has to run before OnFirstEnabled starts initialisation; completion of
 * that starts both loads. A loaded event sets the matching flag, and a finished show writes its
 * word and loads the unit again. Events are told apart only by comparing placement ids.
 */
#include "ads/video_ads_401.h"

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/mailbox_words.h"
#include "platform/log.h"

namespace pa {

VideoADS_401::VideoADS_401(SecondaryAdNetwork& network, const SecondaryAdConfig& config)
    : network_(network),
      gameId(config.game_id_android),
      gameId_Ios(config.game_id_ios),
      I_androidAdUnitId(config.interstitial_android),
      I_iOsAdUnitId(config.interstitial_ios),
      R_androidAdUnitId(config.rewarded_android),
      R_iOSAdUnitId(config.rewarded_ios),
      _testMode(config.test_mode) {}

void VideoADS_401::OnCreated() {
  // The Android build: the iOS ids stay unread.
  I_adUnitId = I_androidAdUnitId;
  R_adUnitId = R_androidAdUnitId;
  _gameid = gameId;
}

void VideoADS_401::OnFirstEnabled() { network_.Initialize(_gameid, _testMode, this); }

void VideoADS_401::OnDestroyed() {
  // Forget comes first: the simulated network waits there for a running event and drops queued
  // ones, so none reaches a destroyed controller.
  network_.Forget(this, this, this);
  // Cleared only if it still points here, so another controller registered since then keeps its
  // place.
  if (Ads::Shared().MyVideoADS == this) Ads::Shared().MyVideoADS = nullptr;
}

void VideoADS_401::LoadAd_I() {
  // Cleared before the request, because the loaded event may come from another thread and its true
  // must not be overwritten.
  I_IsReady = false;
  network_.Load(I_adUnitId, this);
}

void VideoADS_401::LoadAd_R() {
  R_IsReady = false;
  network_.Load(R_adUnitId, this);
}

bool VideoADS_401::IsReady() const { return I_IsReady; }
bool VideoADS_401::IsReadyShow() const { return R_IsReady; }

void VideoADS_401::ShowAd() {
  network_.Show(I_adUnitId, this);
  VideoAdsInfo::Get().Ads_Flow = words::kVideoShowAds;
}

void VideoADS_401::ShowRewardedAd() {
  network_.Show(R_adUnitId, this);
  VideoAdsInfo::Get().Ads_Flow = words::kShowRewardAds;
}

void VideoADS_401::OnInitializationComplete() {
  Log::Info("Secondary ads initialization complete.");
  // Loads wait for this event, since the simulated network refuses a load made before
  // initialisation with NotInitialised.
  LoadAd_I();
  LoadAd_R();
}

void VideoADS_401::OnInitializationFailed(SecondaryInitError error, const std::string& message) {
  Log::Info("Secondary ads initialization failed: " + std::string(ErrorName(error)) + " - " +
            message);
}

void VideoADS_401::OnUnitLoaded(const std::string& placement_id) {
  Log::Info("loading Ad Unit:" + placement_id);
  // Two separate tests, so if both units were configured with one id, a single event would set
  // both flags.
  if (placement_id == R_adUnitId) R_IsReady = true;
  if (placement_id == I_adUnitId) I_IsReady = true;
}

void VideoADS_401::OnUnitFailedToLoad(const std::string& placement_id, SecondaryLoadError error,
                                      const std::string& message) {
  // No flag needs changing: LoadAd_I or LoadAd_R already set it to false when asking.
  Log::Info("Error loading Ad Unit: " + placement_id + " - " + std::string(ErrorName(error)) +
            " - " + message);
}

void VideoADS_401::OnShowFailure(const std::string& placement_id, SecondaryShowError error,
                                 const std::string& message) {
  Log::Info("Error showing Ad Unit " + placement_id + ": " + std::string(ErrorName(error)) + " - " +
            message);
}

void VideoADS_401::OnShowStart(const std::string& placement_id) {
  Log::Info(placement_id + " Ad ShowStart");
}

void VideoADS_401::OnShowClick(const std::string& placement_id) {
  Log::Info(placement_id + " Ad Click");
}

void VideoADS_401::OnShowComplete(const std::string& placement_id,
                                  SecondaryShowCompletion completion) {
  Log::Info(placement_id + " Ad Completed");
  const bool completed = completion == SecondaryShowCompletion::Completed;
  // Only a full watch writes kShowAdsOk; a rewarded show that ends as Skipped does not.
  if (placement_id == R_adUnitId && completed) {
    Log::Info("Secondary rewarded ad completed.");
    VideoAdsInfo::Get().Ads_Flow = words::kShowAdsOk;
    LoadAd_R();
  }
  if (placement_id == I_adUnitId && completed) {
    Log::Info("Secondary interstitial ad completed.");
    VideoAdsInfo::Get().Ads_Flow = words::kVideoShowAdsOk;
    LoadAd_I();
  }
  // A skipped interstitial has its own word, so a reader of Ads_Flow can tell it from a watched
  // one; the next load starts either way.
  if (placement_id == I_adUnitId && completion == SecondaryShowCompletion::Skipped) {
    Log::Info("Secondary interstitial ad skipped.");
    VideoAdsInfo::Get().Ads_Flow = words::kVideoShowAdsSkipped;
    LoadAd_I();
  }
}

}  // namespace pa
