/*
 * Drives the VideoADS_401 controller through a simulated ad network and checks what it requests,
 * logs, stores in Ads_Flow and reports as ready. The fixture creates the Ads component in a scene
 * and runs two frames; tests then raise network events by hand and read the effect from the
 * controller, the network's record of requests, the captured log and the Ads_Flow mailbox. ShowAd,
 * LoadAd_I and IsReady belong to the interstitial unit, ShowRewardedAd, LoadAd_R and IsReadyShow
 * to the rewarded one. The last tests deliver the events on a worker thread, so they must wait for
 * the network to be idle before they check final values.
 */
#include "ads/video_ads_401.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/simulated_secondary_network.h"
#include "platform/log.h"
#include "platform/record_set.h"
#include "platform/scene.h"

namespace pa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The six ids all differ, so an expectation on one id also proves which field was read: mixing up
// the platforms would show "inter-i" where "inter-a" is expected.
SecondaryAdConfig TestIds() {
  return {"game-a", "game-i", "inter-a", "inter-i", "reward-a", "reward-i", true};
}

// The Ads object as the start-up scene holds it, over a simulated network; two frames
// bring the controller up to its initialisation request.
class SecondaryController : public ::testing::Test {
 protected:
  // Declared first, so the records are set up before the network and the scene and stay in place
  // until both are gone.
  ScopedRecords records_;  // the test's own game
  explicit SecondaryController(AdSimulation mode = AdSimulation::Manual,
                               AdEventThread thread = AdEventThread::Caller)
      : network_(mode, thread) {}

  void SetUp() override {
    scene_.CreateObject("Ads")->AddComponent<Ads>(network_, TestIds());
    scene_.RunFrame();
    scene_.RunFrame();
    ads_ = Ads::Shared().MyVideoADS;
    ASSERT_NE(ads_, nullptr);
    // Capture starts after the two start-up frames, so Logged() holds only what a test itself
    // causes.
    Log::StartCapture();
  }
  void TearDown() override { Log::StopCapture(); }

  // Initialised with both units loaded.
  void BothLoaded() {
    // Initialisation comes first because it is what makes the controller request the two units;
    // the load events then answer those requests.
    network_.RaiseInitialized();
    network_.RaiseLoaded("inter-a");
    network_.RaiseLoaded("reward-a");
  }

  // Returns the messages since the previous call and clears them. Tests also call it without using
  // the result, to drop messages that a later comparison must not see.
  std::vector<std::string> Logged() {
    auto texts = Log::CapturedTexts();
    Log::ClearCaptured();
    return texts;
  }

  std::string Flow() const { return VideoAdsInfo::Get().Ads_Flow.Get(); }

  SimulatedSecondaryNetwork network_;  // outlives the scene
  Scene scene_;
  // Borrowed from the Ads holder, not owned: it dangles once the scene has destroyed the object.
  VideoADS_401* ads_ = nullptr;
};

TEST_F(SecondaryController, InitialisesWithTheConfiguredAndroidGameIdAndTestFlag) {
  EXPECT_EQ(ads_->TypeName(), "VideoADS_401");
  const auto asked = network_.Asked();
  EXPECT_EQ(asked.initialize_calls, 1);
  EXPECT_EQ(asked.game_id, "game-a");
  EXPECT_TRUE(asked.test_mode);
  // No unit may be requested before the network reports that it is initialised.
  EXPECT_THAT(asked.loads, IsEmpty());
  EXPECT_EQ(Flow(), "nothing");
}

TEST_F(SecondaryController, InitialisationRequestsBothUnitsInterstitialFirstAndWaitsForTheirLoads) {
  ASSERT_TRUE(network_.RaiseInitialized());
  EXPECT_THAT(Logged(), ElementsAre("Secondary ads initialization complete."));
  EXPECT_THAT(network_.Asked().loads, ElementsAre("inter-a", "reward-a"));
  EXPECT_FALSE(ads_->IsReady());
  EXPECT_FALSE(ads_->IsReadyShow());
  // The loads are answered in the reverse of the order requested, which shows that each flag
  // follows its own unit and not the sequence of events.
  network_.RaiseLoaded("reward-a");
  EXPECT_FALSE(ads_->IsReady());
  EXPECT_TRUE(ads_->IsReadyShow());
  network_.RaiseLoaded("inter-a");
  EXPECT_TRUE(ads_->IsReady());
  EXPECT_THAT(Logged(), ElementsAre("loading Ad Unit:reward-a", "loading Ad Unit:inter-a"));
}

TEST_F(SecondaryController, ALoadOfAPlacementOfNeitherUnitChangesNoFlag) {
  network_.RaiseInitialized();
  // The iOS ids must not match on this platform, and "Inter-a" differs from the real id only in
  // case, so the comparison has to be exact.
  for (const char* id : {"inter-i", "reward-i", "Inter-a", "other"}) network_.RaiseLoaded(id);
  EXPECT_FALSE(ads_->IsReady());
  EXPECT_FALSE(ads_->IsReadyShow());
}

TEST_F(SecondaryController, ShowsStoreTheirStartWordWhetherOrNotTheUnitIsReady) {
  ads_->ShowAd();  // nothing loaded: the network is asked all the same
  EXPECT_EQ(Flow(), "Video_ShowAds");
  ads_->ShowRewardedAd();
  EXPECT_EQ(Flow(), "ShowRewardAds");
  EXPECT_THAT(network_.Asked().shows, ElementsAre("inter-a", "reward-a"));
}

// How each show ends: the word left in Ads_Flow, the readiness afterwards and whether the
// unit was asked to load again.
TEST_F(SecondaryController, EachShowOutcomeWritesItsWordAndReloadsOnlyFinishedShows) {
  using C = SecondaryShowCompletion;
  struct Case {
    bool rewarded;
    C completion;
    const char* flow;
    // Also decides the expected reload: a unit that stays ready gets no new request, one that does
    // not gets exactly one.
    bool still_ready;
    std::vector<std::string> log;
  };
  // Completed and Skipped both finish an interstitial, but only Completed finishes a rewarded ad.
  // In the unfinished cases the expected word is the one stored when the show began, because the
  // completion writes nothing.
  const Case cases[] = {
      {true,
       C::Completed,
       "ShowAds_OK",
       false,
       {"reward-a Ad Completed", "Secondary rewarded ad completed."}},
      {true, C::Skipped, "ShowRewardAds", true, {"reward-a Ad Completed"}},
      {true, C::Indeterminate, "ShowRewardAds", true, {"reward-a Ad Completed"}},
      {false,
       C::Completed,
       "Video_ShowAds_OK",
       false,
       {"inter-a Ad Completed", "Secondary interstitial ad completed."}},
      {false,
       C::Skipped,
       "Video_ShowAds_Skipped",
       false,
       {"inter-a Ad Completed", "Secondary interstitial ad skipped."}},
      {false, C::Indeterminate, "Video_ShowAds", true, {"inter-a Ad Completed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rewarded ? "rewarded " : "interstitial ") + c.flow);
    BothLoaded();
    // Counted after BothLoaded, whose initialisation event requests loads itself. In the first
    // round the count is 2 here and 3 after the completed show.
    const std::size_t loads = network_.Asked().loads.size();
    c.rewarded ? ads_->ShowRewardedAd() : ads_->ShowAd();
    Logged();
    const std::string id = c.rewarded ? "reward-a" : "inter-a";
    network_.RaiseShowComplete(id, c.completion);
    EXPECT_EQ(Flow(), c.flow);
    EXPECT_EQ(Logged(), c.log);
    EXPECT_EQ(c.rewarded ? ads_->IsReadyShow() : ads_->IsReady(), c.still_ready);
    EXPECT_TRUE(c.rewarded ? ads_->IsReady() : ads_->IsReadyShow());  // the other unit
    const auto asked = network_.Asked().loads;
    EXPECT_EQ(asked.size(), loads + (c.still_ready ? 0 : 1));
    if (!c.still_ready) {
      EXPECT_EQ(asked.back(), id);
    }
  }
}

TEST_F(SecondaryController, FailuresAreLoggedAndChangeNothingElse) {
  BothLoaded();
  ads_->ShowRewardedAd();
  Logged();
  const std::size_t loads = network_.Asked().loads.size();
  network_.RaiseShowFailed("reward-a", SecondaryShowError::NotReady, "not loaded");
  // The unit was loaded before this failure arrives, so IsReady has to stay true below.
  network_.RaiseLoadFailed("inter-a", SecondaryLoadError::NoFill, "no advert");
  network_.RaiseInitFailed(SecondaryInitError::NoNetwork, "offline");
  EXPECT_THAT(Logged(), ElementsAre("Error showing Ad Unit reward-a: NotReady - not loaded",
                                    "Error loading Ad Unit: inter-a - NoFill - no advert",
                                    "Secondary ads initialization failed: NoNetwork - offline"));
  EXPECT_EQ(Flow(), "ShowRewardAds");
  EXPECT_TRUE(ads_->IsReady());
  EXPECT_TRUE(ads_->IsReadyShow());
  EXPECT_EQ(network_.Asked().loads.size(), loads);  // no retry
}

TEST_F(SecondaryController, StartAndClickAreLoggedOnly) {
  // The show must come first: it hands the network the listener that the start and click events go
  // to.
  ads_->ShowAd();
  network_.RaiseShowStart("inter-a");
  network_.RaiseShowClick("inter-a");
  EXPECT_THAT(Logged(), ElementsAre("inter-a Ad ShowStart", "inter-a Ad Click"));
  EXPECT_EQ(Flow(), "Video_ShowAds");
}

TEST_F(SecondaryController, ReadinessFallsOnlyWhenItsUnitIsAskedToLoadAgain) {
  BothLoaded();
  ads_->ShowAd();
  EXPECT_TRUE(ads_->IsReady());  // showing does not clear it
  // The flag falls at the request itself, before the network has answered.
  ads_->LoadAd_I();
  EXPECT_FALSE(ads_->IsReady());
  EXPECT_TRUE(ads_->IsReadyShow());
  ads_->LoadAd_R();
  EXPECT_FALSE(ads_->IsReadyShow());
}

TEST_F(SecondaryController, DestroyedItHearsNoMoreEventsAndLeavesTheHolderEmpty) {
  scene_.Destroy(&ads_->Object());
  scene_.RunFrame();
  EXPECT_EQ(Ads::Shared().MyVideoADS, nullptr);
  // False means that no listener was left to hear the event.
  EXPECT_FALSE(network_.RaiseInitialized());
  EXPECT_FALSE(network_.RaiseShowComplete("inter-a", SecondaryShowCompletion::Completed));
  EXPECT_EQ(Flow(), "nothing");
}

// The network's events on its own thread while the game thread reads the flags and the
// mailbox, as on a device.
class SecondaryControllerOnAWorker : public SecondaryController {
 protected:
  // With a worker, raising an event only queues it; the handler runs on the network's thread, so a
  // test needs WaitUntilIdle before it relies on the result.
  SecondaryControllerOnAWorker()
      : SecondaryController(AdSimulation::Manual, AdEventThread::Worker) {}
};

// Real concurrency: only where the build has threads.
#if PA_THREADS
TEST_F(SecondaryControllerOnAWorker, EventsFromTheNetworkThreadReachTheGameThreadWhole) {
  network_.RaiseInitialized();
  ads_->ShowAd();  // gives the network its show listener
  network_.WaitUntilIdle();
  std::atomic<bool> done = false;
  std::thread raiser([&] {
    for (int i = 0; i < 300; ++i) {
      network_.RaiseLoaded("reward-a");
      network_.RaiseShowComplete("reward-a", SecondaryShowCompletion::Completed);
      network_.RaiseLoaded("inter-a");
      network_.RaiseShowComplete("inter-a", SecondaryShowCompletion::Skipped);
    }
    // Only after the queue is empty may done be set; otherwise the reading loop could stop while
    // events are still being handled.
    network_.WaitUntilIdle();
    done = true;
  });
  // Every word the mailbox can hold during the run. A half-written string would match none of
  // them, which is how a torn read would show.
  const std::vector<std::string> words = {"Video_ShowAds", "ShowAds_OK", "Video_ShowAds_Skipped"};
  while (!done) {
    const std::string flow = Flow();
    ASSERT_NE(std::find(words.begin(), words.end(), flow), words.end()) << flow;
    (void)ads_->IsReady();
    (void)ads_->IsReadyShow();
  }
  raiser.join();
  EXPECT_EQ(Flow(), "Video_ShowAds_Skipped");
  EXPECT_FALSE(ads_->IsReady());  // each completion asked for a reload
  EXPECT_FALSE(ads_->IsReadyShow());
  // Two requests from initialisation, then 300 rounds with one rewarded and one interstitial
  // reload each.
  EXPECT_EQ(network_.Asked().loads.size(), 2u + 600u);
}

#endif  // PA_THREADS

TEST_F(SecondaryControllerOnAWorker, DestroyingTheControllerDropsEventsStillQueued) {
  // Left queued on purpose: the controller may be destroyed before or after the worker handles it,
  // and both must work.
  network_.RaiseInitialized();
  scene_.Destroy(&ads_->Object());
  scene_.RunFrame();  // forgets its listeners: any event queued for it is dropped
  network_.WaitUntilIdle();
  EXPECT_FALSE(network_.RaiseLoaded("inter-a"));
}

}  // namespace
}  // namespace pa
