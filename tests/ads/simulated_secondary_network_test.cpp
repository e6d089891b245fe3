#include "ads/simulated_secondary_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/video_ads_401.h"
#include "platform/log.h"
#include "platform/record_set.h"
#include "platform/scene.h"

namespace pa {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(AdSimulationWords, NameTheThreeModes) {
  EXPECT_EQ(ParseAdSimulation("manual"), AdSimulation::Manual);
  EXPECT_EQ(ParseAdSimulation("auto"), AdSimulation::Auto);
  EXPECT_EQ(ParseAdSimulation("none"), AdSimulation::None);
  // The match is exact: a capital letter or an empty word gives no mode.
  EXPECT_EQ(ParseAdSimulation("Auto"), std::nullopt);
  EXPECT_EQ(ParseAdSimulation(""), std::nullopt);
}

// The controller over a network that runs by itself, stepped along a game clock.
class SimulatedNetwork : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game
  explicit SimulatedNetwork(AdSimulation mode) : network_(mode) {}

  void SetUp() override {
    const SecondaryAdConfig ids{"game-a",   "game-i",   "inter-a", "inter-i",
                                "reward-a", "reward-i", false};
    scene_.CreateObject("Ads")->AddComponent<Ads>(network_, ids);
    scene_.RunFrame();
    scene_.RunFrame();
    ads_ = Ads::Shared().MyVideoADS;
    Log::StartCapture();
  }
  void TearDown() override { Log::StopCapture(); }

  void At(double seconds) { network_.Update(seconds); }
  std::string Flow() const { return VideoAdsInfo::Get().Ads_Flow.Get(); }

  // Must stay declared before scene_: members are destroyed in reverse order, so the network still
  // exists while the scene's components go.
  SimulatedSecondaryNetwork network_;
  Scene scene_;
  VideoADS_401* ads_ = nullptr;
};

class AutoNetwork : public SimulatedNetwork {
 protected:
  AutoNetwork() : SimulatedNetwork(AdSimulation::Auto) {}

  // Initialised at 0.5 s, both units loaded at 1.5 s.
  void Loaded() {
    // The controller asks for its loads only once initialisation has completed at 0.5 s. They take
    // one more second, hence 0.5 + 1.0 = 1.5.
    At(0.5);
    At(1.5);
    ASSERT_TRUE(ads_->IsReady() && ads_->IsReadyShow());
  }
};

TEST_F(AutoNetwork, InitialisationAndLoadsCompleteAfterTheirDelays) {
  At(0.49);
  EXPECT_THAT(network_.Asked().loads, IsEmpty());
  At(0.5);
  EXPECT_THAT(network_.Asked().loads, ElementsAre("inter-a", "reward-a"));
  At(1.49);
  EXPECT_FALSE(ads_->IsReady());
  At(1.5);
  EXPECT_TRUE(ads_->IsReady());
  EXPECT_TRUE(ads_->IsReadyShow());
}

TEST_F(AutoNetwork, AShownAdvertPlaysToTheEndThenItsUnitReloads) {
  Loaded();
  ads_->ShowAd();
  EXPECT_EQ(network_.Showing(), "inter-a");
  At(2.0);
  EXPECT_THAT(Log::CapturedTexts(), Contains("inter-a Ad ShowStart"));
  // An advert plays for five seconds from the moment it is shown: 1.5 + 5.0 = 6.5, so at 6.49 the
  // start word is still in place.
  At(6.49);  // shown at 1.5 s
  EXPECT_EQ(Flow(), "Video_ShowAds");
  At(6.5);
  EXPECT_EQ(Flow(), "Video_ShowAds_OK");
  EXPECT_EQ(network_.Showing(), std::nullopt);
  EXPECT_FALSE(ads_->IsReady());
  // The completion at 6.5 s asked for the reload, which takes one second: 6.5 + 1.0 = 7.5.
  At(7.5);
  EXPECT_TRUE(ads_->IsReady());
}

TEST_F(AutoNetwork, ThePlayerCanEndTheAdvertEarly) {
  Loaded();
  ads_->ShowAd();
  At(2.0);
  EXPECT_TRUE(network_.EndShow(SecondaryShowCompletion::Skipped));
  // Lets the raised completion reach the controller before its word is read.
  network_.WaitUntilIdle();
  EXPECT_EQ(Flow(), "Video_ShowAds_Skipped");
  At(10.0);  // the automatic end was called off with it
  EXPECT_EQ(Flow(), "Video_ShowAds_Skipped");
  EXPECT_FALSE(network_.EndShow(SecondaryShowCompletion::Completed));
}

// The two sides disagree here: the network has used up its advert, while the controller lowers its
// flag only when it asks for a new load, which a skipped rewarded video does not cause.
TEST_F(AutoNetwork, ASkippedRewardedVideoStaysReadyButCannotBeShownAgain) {
  Loaded();
  ads_->ShowRewardedAd();
  network_.EndShow(SecondaryShowCompletion::Skipped);
  network_.WaitUntilIdle();
  EXPECT_EQ(Flow(), "ShowRewardAds");
  EXPECT_TRUE(ads_->IsReadyShow());
  // Drops the lines of the first show so that the exact match below sees only the refusal of the
  // second.
  Log::ClearCaptured();
  ads_->ShowRewardedAd();
  At(2.0);
  EXPECT_THAT(Log::CapturedTexts(),
              ElementsAre("Error showing Ad Unit reward-a: NotReady - no advert is loaded for "
                          "this placement"));
}

TEST_F(AutoNetwork, OneAdvertAtATime) {
  Loaded();
  ads_->ShowAd();
  // The second show is refused, not queued, and the first advert keeps the screen.
  ads_->ShowRewardedAd();
  At(2.0);
  EXPECT_THAT(Log::CapturedTexts(),
              Contains("Error showing Ad Unit reward-a: AlreadyShowing - another advert is on "
                       "screen"));
  EXPECT_EQ(network_.Showing(), "inter-a");
}

class NoNetwork : public SimulatedNetwork {
 protected:
  NoNetwork() : SimulatedNetwork(AdSimulation::None) {}
};

TEST_F(NoNetwork, NothingEverLoadsOrShows) {
  At(0.5);
  At(1.5);
  EXPECT_FALSE(ads_->IsReady());
  EXPECT_FALSE(ads_->IsReadyShow());
  ads_->ShowAd();
  At(2.0);
  EXPECT_EQ(network_.Showing(), std::nullopt);
  EXPECT_THAT(
      Log::CapturedTexts(),
      ElementsAre("Secondary ads initialization complete.",
                  "Error loading Ad Unit: inter-a - NoFill - no advert fills this placement",
                  "Error loading Ad Unit: reward-a - NoFill - no advert fills this "
                  "placement",
                  "Error showing Ad Unit inter-a: NotReady - no advert is loaded for this "
                  "placement"));
  // The start word is written when the show is requested, and a failed show does not take it back.
  EXPECT_EQ(Flow(), "Video_ShowAds");
}

class ManualNetwork : public SimulatedNetwork {
 protected:
  ManualNetwork() : SimulatedNetwork(AdSimulation::Manual) {}
};

TEST_F(ManualNetwork, NothingHappensUntilRaisedAndAShowStaysOnScreenUntilItEnds) {
  At(100);
  EXPECT_THAT(network_.Asked().loads, IsEmpty());
  EXPECT_THAT(Log::CapturedTexts(), IsEmpty());
  // In Manual mode a show takes the screen without any load, and the clock does not end it: 200 s
  // is far beyond the five seconds of an automatic show.
  ads_->ShowRewardedAd();
  At(200);
  EXPECT_EQ(network_.Showing(), "reward-a");
  // A failed show also frees the screen, which lets the interstitial below take it.
  network_.RaiseShowFailed("reward-a", SecondaryShowError::PlayerError, "broken");
  EXPECT_EQ(network_.Showing(), std::nullopt);
  ads_->ShowAd();
  EXPECT_TRUE(network_.EndShow(SecondaryShowCompletion::Completed));
  EXPECT_EQ(Flow(), "Video_ShowAds_OK");
}

}  // namespace
}  // namespace pa
