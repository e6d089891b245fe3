/*
 * Turns app-state events into banner commands and app-open shows. The listener, possibly on a
 * network thread, posts the hide word and raises IsNeedCkBanner; OnFrame then polls the manager's
 * show step and posts the show word. The two sides share only that atomic flag, the atomic step
 * and the locked mailbox word.
 */
#include "ads/ad_net_open_ad_controller.h"

#include "ads/ad_net_info.h"
#include "ads/app_open_ad_manager.h"
#include "ads/mailbox_words.h"
#include "platform/log.h"

namespace pa {

AdNetOpenAdController::AdNetOpenAdController(PrimaryAdNetwork& network,
                                             const PrimaryAdConfig& config)
    : IsTestMode(config.test_mode),
      android_OpenAds(config.app_open_android),
      ios_OpenAds(config.app_open_ios),
      network_(network) {}

void AdNetOpenAdController::OnCreated() {
  listener_key_ = network_.AddAppStateListener(
      guard_.Wrap([this](AppState state) { OnAppStateChanged(state); }));
}

void AdNetOpenAdController::OnDestroyed() {
  network_.RemoveAppStateListener(listener_key_);
  // Waits out a callback still running and mutes a late one, since the wrapped lambda holds a raw
  // this.
  guard_.Close();
}

void AdNetOpenAdController::OnFrame() {
  if (IsNeedCkBanner && AppOpenAdManager::Instance().IsShowIngAd() == 3) {
    AdNetInfo::Get().BannerCmd = words::kShow;
    IsNeedCkBanner = false;
  }
}

void AdNetOpenAdController::OnAppStateChanged(AppState state) {
  AppOpenAdManager& manager = AppOpenAdManager::Instance();
  Log::Info("OnAppStateChanged :" + std::to_string(manager.IsShowIngAd()));
  Log::Info("App State is " + std::string(AppStateName(state)));
  AdNetInfo::Get().AdOpen_Err = AppStateName(state);
  if (state != AppState::Foreground) return;
  AdNetInfo::Get().BannerCmd = words::kHide;
  IsNeedCkBanner = true;
  manager.ShowAdIfAvailable();
}

}  // namespace pa
