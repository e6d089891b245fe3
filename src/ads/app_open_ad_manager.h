#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ads/primary_ad_network.h"
#include "platform/record_set.h"

namespace pa {

// Loads one app-open advert of the primary network, tells whether a fresh one is there,
// shows it and reloads after each show. NowShowStep tells how the last show went:
// 0 none yet, 1 started, 2 full screen, 3 dismissed, 4 failed to go full screen,
// 99 asked for with no fresh advert, 999 the last load failed.
// The network's callbacks may run on its own thread: the advert and its load time are kept
// under one lock, and NowShowStep is atomic.
class AppOpenAdManager {
 public:
  // An advert is fresh for this long after its load completed.
  static constexpr std::int64_t kFreshSeconds = 4 * 60 * 60;

  // The current game's.
  static AppOpenAdManager& Instance() { return GameRecords().Get<AppOpenAdManager>(); }

  int IsShowIngAd() const { return NowShowStep.load(); }
  bool IsAdAvailable() const;
  void LoadAd(const std::string& adUnitId);
  void ShowAdIfAvailable();

  // The network that loads go to: the primary advert controller hands it over when it is
  // created and takes it back (null) when it goes.
  void UseNetwork(PrimaryAdNetwork* network);

 private:
  friend class RecordSet;  // one a game
  AppOpenAdManager() = default;

  void OnLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<PrimaryAdError> error);
  void RegisterEventHandlers(FullScreenAd& ad);
  void ReloadAfterShow();
  bool IsFreshLocked() const;

  mutable std::mutex mutex_;  // the fields below but NowShowStep
  std::string AD_UNIT_ID;     // the network's test app-open unit until the first LoadAd
  std::shared_ptr<FullScreenAd> appOpenAd;
  std::int64_t loadTime = 0;  // UTC seconds
  PrimaryAdNetwork* network_ = nullptr;

  std::atomic<int> NowShowStep = 0;
};

}  // namespace pa
