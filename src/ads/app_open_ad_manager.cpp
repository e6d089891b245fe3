/*
 * Holds at most one app-open advert and cycles it through load, show and reload. LoadAd drops the
 * held advert and asks for another; OnLoaded stores the result and subscribes the handlers;
 * ShowAdIfAvailable shows it while fresh. A dismissed or failed show goes through ReloadAfterShow
 * back to LoadAd. The mutex is not recursive, so LoadAd must never be called with it held.
 */
#include "ads/app_open_ad_manager.h"

#include <utility>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/services.h"

namespace pa {

bool AppOpenAdManager::IsFreshLocked() const {
  // The caller holds mutex_. The bound is exclusive: an advert loaded at second 1000 is fresh at
  // 15399 and stale at 15400.
  return appOpenAd != nullptr && GameClock().UtcNowSeconds() - loadTime < kFreshSeconds;
}

bool AppOpenAdManager::IsAdAvailable() const {
  std::lock_guard lock(mutex_);
  return IsFreshLocked();
}

void AppOpenAdManager::LoadAd(const std::string& adUnitId) {
  Log::Info("Loading the app open ad.00");
  std::shared_ptr<FullScreenAd> old;
  PrimaryAdNetwork* network = nullptr;
  {
    std::lock_guard lock(mutex_);
    // The held advert goes before the new load's outcome is known, so IsAdAvailable is false until
    // OnLoaded stores the next one.
    old = std::exchange(appOpenAd, nullptr);
    AD_UNIT_ID = adUnitId;
    network = network_;
  }
  // Destroyed after the lock is released, so anything it sets off may take mutex_ itself.
  if (old) old->Destroy();
  Log::Info("Loading the app open ad.01");
  if (network == nullptr) {
    Log::Error("App open ad: no advert network to load from.");
    return;
  }
  network->LoadAppOpen(
      adUnitId, ScreenOrientation::Portrait, PrimaryAdRequest{},
      [this](std::shared_ptr<FullScreenAd> ad, std::optional<PrimaryAdError> error) {
        OnLoaded(std::move(ad), std::move(error));
      });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<FullScreenAd> ad,
                                std::optional<PrimaryAdError> error) {
  // An advert that arrives together with an error counts as a failure too; with neither, the
  // logged message is empty.
  if (ad == nullptr || error) {
    NowShowStep = 999;
    Log::Error("app open ad failed to load an ad with error : " + (error ? error->message : ""));
    return;
  }
  Log::Info("App open ad loaded with response : " + ad->ResponseInfo());
  // Under the lock, so no show can start before the handlers are in place.
  std::lock_guard lock(mutex_);
  appOpenAd = ad;
  loadTime = GameClock().UtcNowSeconds();
  RegisterEventHandlers(*ad);
}

void AppOpenAdManager::ShowAdIfAvailable() {
  std::shared_ptr<FullScreenAd> ad;
  {
    std::lock_guard lock(mutex_);
    if (IsFreshLocked()) ad = appOpenAd;
  }
  // Shown outside the lock: a failure may be reported at once, on this thread.
  if (ad != nullptr && ad->CanShowAd()) {
    NowShowStep = 1;
    Log::Info("Showing app open ad.");
    ad->Show({});
  } else {
    Log::Error("App open ad is not ready yet.");
    NowShowStep = 99;
  }
}

void AppOpenAdManager::RegisterEventHandlers(FullScreenAd& ad) {
  FullScreenAdEvents events;
  events.paid = [](const PrimaryAdValue& value) {
    Log::Info("App open ad paid " + std::to_string(value.micros) + " " + value.currency_code + ".");
  };
  events.impression = [] { Log::Info("App open ad recorded an impression."); };
  events.clicked = [] { Log::Info("App open ad was clicked."); };
  events.opened = [this] {
    NowShowStep = 2;
    Log::Info("App open ad full screen content opened.");
  };
  events.closed = [this] {
    NowShowStep = 3;
    Log::Info("App open ad full screen content closed.");
    ReloadAfterShow();
  };
  events.failed_to_show = [this](const PrimaryAdError& error) {
    NowShowStep = 4;
    Log::Error("App open ad failed to open full screen content with error : " + error.message);
    ReloadAfterShow();
  };
  ad.Subscribe(std::move(events));
}

void AppOpenAdManager::ReloadAfterShow() {
  std::string unit_id;
  {
    std::lock_guard lock(mutex_);
    // Copied in a scope of its own, because LoadAd locks the same mutex and assigns AD_UNIT_ID.
    unit_id = AD_UNIT_ID;
  }
  LoadAd(unit_id);
}

void AppOpenAdManager::UseNetwork(PrimaryAdNetwork* network) {
  std::lock_guard lock(mutex_);
  network_ = network;
  // Fills in the test unit only while no id is set, so an id given to LoadAd survives a change of
  // network.
  if (network != nullptr && AD_UNIT_ID.empty()) {
    AD_UNIT_ID = network->TestUnitId(PrimaryAdFormat::AppOpen);
  }
}

}  // namespace pa
