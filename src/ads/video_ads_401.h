#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "ads/ad_config.h"
#include "ads/secondary_ad_network.h"
#include "platform/component.h"

namespace pa {

// The secondary advert network's controller: initialises the network, loads the
// interstitial and the rewarded unit, tells screens whether each is loaded, shows one on
// request and reports each show's outcome in VideoAdsInfo::Get().Ads_Flow. The network's events
// may arrive on its own thread; they touch only the atomic flags, Ads_Flow and the log,
// and start loads.
class VideoADS_401 final : public Component,
                           public SecondaryInitListener,
                           public SecondaryLoadListener,
                           public SecondaryShowListener {
 public:
  // The ids come from the configuration; network outlives the controller.
  VideoADS_401(SecondaryAdNetwork& network, const SecondaryAdConfig& config);
  std::string_view TypeName() const override { return "VideoADS_401"; }

  void OnCreated() override;
  void OnFirstEnabled() override;
  void OnDestroyed() override;

  void LoadAd_I();
  void LoadAd_R();
  bool IsReady() const;      // the interstitial unit is loaded
  bool IsReadyShow() const;  // the rewarded unit is loaded
  // Neither tests readiness: the screens do.
  void ShowAd();
  void ShowRewardedAd();

  void OnInitializationComplete() override;
  void OnInitializationFailed(SecondaryInitError error, const std::string& message) override;
  void OnUnitLoaded(const std::string& placement_id) override;
  void OnUnitFailedToLoad(const std::string& placement_id, SecondaryLoadError error,
                          const std::string& message) override;
  void OnShowFailure(const std::string& placement_id, SecondaryShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& placement_id) override;
  void OnShowClick(const std::string& placement_id) override;
  void OnShowComplete(const std::string& placement_id, SecondaryShowCompletion completion) override;

 private:
  SecondaryAdNetwork& network_;

  std::string gameId;
  std::string gameId_Ios;
  std::string I_androidAdUnitId;
  std::string I_iOsAdUnitId;
  std::string R_androidAdUnitId;
  std::string R_iOSAdUnitId;
  std::string I_adUnitId;
  std::string R_adUnitId;
  bool _testMode = false;
  std::string _gameid;
  std::atomic<bool> I_IsReady = false;
  std::atomic<bool> R_IsReady = false;
};

}  // namespace pa
