#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "ads/ad_config.h"
#include "ads/callback_guard.h"
#include "ads/primary_ad_network.h"
#include "platform/component.h"

namespace pa {

// Listens to the primary network's app-state notifier: each return to the foreground hides
// the banner and asks for an app-open advert, and the banner comes back once that advert
// has been dismissed. The notifier may call from the network's thread.
class AdNetOpenAdController final : public Component {
 public:
  // network outlives the component.
  AdNetOpenAdController(PrimaryAdNetwork& network, const PrimaryAdConfig& config);
  std::string_view TypeName() const override { return "AdNetOpenAdController"; }

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void OnAppStateChanged(AppState state);

  // The banner must be shown again once the current app-open advert is dismissed.
  std::atomic<bool> IsNeedCkBanner = false;
  // Configuration that the app-open adverts take from the primary controller instead.
  bool IsTestMode = false;
  std::string android_OpenAds;
  std::string ios_OpenAds;

 private:
  PrimaryAdNetwork& network_;
  CallbackGuard guard_;
  int listener_key_ = 0;
};

}  // namespace pa
