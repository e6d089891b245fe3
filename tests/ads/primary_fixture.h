#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_config.h"
#include "ads/ad_net_controller.h"
#include "ads/ad_net_info.h"
#include "ads/ad_startup.h"
#include "ads/ads.h"
#include "ads/app_open_ad_manager.h"
#include "ads/simulated_ad_networks.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/record_set.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace pa {

inline PrimaryAdConfig TestPrimaryIds() {
  PrimaryAdConfig ids;
  ids.app_id_android = "app-a";
  ids.app_id_ios = "app-i";
  ids.banner_android = "banner-a";
  ids.banner_ios = "banner-i";
  ids.interstitial_android = "inter-a";
  ids.interstitial_ios = "inter-i";
  ids.rewarded_android = "reward-a";
  ids.rewarded_ios = "reward-i";
  ids.rewarded_interstitial_android = "rewinter-a";
  ids.rewarded_interstitial_ios = "rewinter-i";
  ids.app_open_android = "open-a";
  ids.app_open_ios = "open-i";
  ids.request_keyword = "arcade";
  return ids;
}

// The advert objects of the start-up scene over simulated networks, run frame by frame on
// a manual clock at 60 frames a second. A derived fixture may change config_ in its
// constructor.
class PrimaryAds : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game
  explicit PrimaryAds(AdSimulation mode = AdSimulation::Manual,
                      AdEventThread thread = AdEventThread::Caller)
      : networks_(mode, thread) {
    config_.primary = TestPrimaryIds();
  }

  void SetUp() override {
    CreateAdvertObjects(scene_, networks_, config_.secondary, config_.primary);
    Log::StartCapture();
  }
  void TearDown() override { Log::StopCapture(); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock_.Advance(1.0 / 60);
      scene_.RunFrame();
    }
  }

  // Runs frames until done() holds, at most limit of them; false when it never held.
  bool FramesUntil(const std::function<bool()>& done, int limit = 60 * 60) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames();
    }
    return done();
  }

  // The network initialised and the four first loads asked for (on the game thread, on the
  // frame after the network reported).
  void Initialise() {
    Frames();
    ASSERT_TRUE(primary().RaiseInitialized());
    Frames();
    Log::ClearCaptured();
  }

  SimulatedPrimaryNetwork& primary() { return networks_.primary; }

  std::vector<std::string> Logged() {
    auto texts = Log::CapturedTexts();
    Log::ClearCaptured();
    return texts;
  }

  ManualClock clock_;
  ScopedServices services_{{&clock_, nullptr, nullptr, nullptr}};
  struct {
    SecondaryAdConfig secondary = DefaultSecondaryAdConfig();
    PrimaryAdConfig primary = DefaultPrimaryAdConfig();
  } config_;
  SimulatedAdNetworks networks_;  // outlives the scene
  Scene scene_;
};

}  // namespace pa
