// The primary network's events raised on its worker thread while the game thread runs its
// frames: the mailboxes, the advert references and the app-open lock under real
// concurrency (these suites also run under ThreadSanitizer).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "ads/ad_net_open_ad_controller.h"
#include "primary_fixture.h"

namespace pa {
namespace {

using Format = PrimaryAdFormat;
using namespace std::chrono_literals;

// Real concurrency: only where the build has threads.
#if PA_THREADS
constexpr int kCycles = 25;

class PrimaryOnAWorker : public PrimaryAds {
 protected:
  PrimaryOnAWorker() : PrimaryAds(AdSimulation::Manual, AdEventThread::Worker) {}
  void SetUp() override {
    PrimaryAds::SetUp();
    Initialise();
  }
  void TearDown() override {
    StopNetwork();
    PrimaryAds::TearDown();
  }

  // Plays the network on its own thread until stop: each step looks at what the game asked
  // for and raises the answer, without waiting for the game thread.
  void PlayNetwork(const std::function<void()>& step) {
    network_side_ = std::thread([this, step] {
      while (!stop_) {
        step();
        std::this_thread::sleep_for(50us);
      }
    });
  }
  // Frames paced to the network thread (game time must not outrun it: an app-open advert
  // left unshown for four hours of game time would go stale) until done() holds or a
  // minute has passed. Each load is shown at once, so no advert sits long enough to go
  // stale; a cycle whose events cross another's only takes longer.
  bool RunUntil(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Frames();
      std::this_thread::sleep_for(20us);
    }
    return true;
  }
  void StopNetwork() {
    stop_ = true;
    if (network_side_.joinable()) network_side_.join();
    primary().WaitUntilIdle();
  }

  // Raises the answer to whatever the network is waiting on: a load, or the advert on
  // screen (opened, a reward for the rewarded kinds, closed).
  void AnswerEverything() {
    for (Format f : {Format::Interstitial, Format::Rewarded, Format::AppOpen}) {
      primary().RaiseLoaded(f);
    }
    if (const auto showing = primary().Showing()) {
      primary().RaiseOpened(*showing);
      primary().RaiseReward(*showing, {"coins", 300});
      primary().RaiseClosed(*showing);
    }
  }

  std::thread network_side_;
  std::atomic<bool> stop_ = false;
};

// The game thread plays a screen that asks for an interstitial and a rewarded video each
// time it reads "Yes", and counts what comes back.
TEST_F(PrimaryOnAWorker, InterstitialAndRewardedCyclesRunWithEventsFromTheNetworkThread) {
  PlayNetwork([this] { AnswerEverything(); });
  int closed = 0;
  int rewards = 0;
  const bool done = RunUntil([&] {
    if (AdNetInfo::Get().IsAdInterstitial_Close == "Closed") {
      ++closed;
      AdNetInfo::Get().IsAdInterstitial_Close = "";
    }
    if (AdNetInfo::Get().IsVideoShowed == "Show_Ok") {
      ++rewards;
      AdNetInfo::Get().IsVideoShowed = "";
    }
    // One advert on screen at a time: ask for the next only when none is.
    if (!primary().Showing()) {
      if (AdNetInfo::Get().IsAdInterstitial == "Yes") {
        AdNetInfo::Get().IsAdInterstitial = "Show";
      } else if (AdNetInfo::Get().IsVideoLoaded == "Yes") {
        AdNetInfo::Get().IsVideoLoaded = "Show";
      }
    }
    return closed >= kCycles && rewards >= kCycles;
  });
  StopNetwork();
  EXPECT_TRUE(done) << closed << " interstitials closed, " << rewards << " rewards";
}

// The load callback stores the advert and its load time from the network thread while the
// game thread tests and shows it.
TEST_F(PrimaryOnAWorker, TheAppOpenAdvertAndItsLoadTimeAreTakenWhole) {
  AppOpenAdManager& manager = AppOpenAdManager::Instance();
  PlayNetwork([this] { AnswerEverything(); });
  std::set<int> steps;
  int shows = 0;
  const bool done = RunUntil([&] {
    steps.insert(manager.IsShowIngAd());
    if (manager.IsAdAvailable()) {
      manager.ShowAdIfAvailable();
      ++shows;
    }
    return shows >= kCycles;
  });
  StopNetwork();
  EXPECT_TRUE(done) << shows;
  // Every value the game thread read is one the manager writes.
  for (int step : steps) EXPECT_THAT(step, ::testing::AnyOf(0, 1, 2, 3, 4, 99)) << step;
}

TEST_F(PrimaryOnAWorker, ForegroundReturnsFromTheNetworkThreadHideAndReshowTheBanner) {
  AdNetInfo::Get().BannerCmd = "Load";
  Frames();
  primary().RaiseLoaded(Format::Banner);
  PlayNetwork([this] {
    AnswerEverything();
    if (!primary().Showing() && AppOpenAdManager::Instance().IsAdAvailable()) {
      primary().RaiseAppState(AppState::Foreground);
    }
  });
  int reshown = 0;
  bool hidden_seen = false;
  const bool done = RunUntil([&] {
    const auto banner = primary().Banner();
    if (!banner.visible) hidden_seen = true;
    if (hidden_seen && banner.visible) {
      ++reshown;
      hidden_seen = false;
    }
    return reshown >= 5;
  });
  StopNetwork();
  EXPECT_TRUE(done) << reshown;
  EXPECT_EQ(AdNetInfo::Get().AdOpen_Err.Get(), "Foreground");
}

TEST_F(PrimaryOnAWorker, DestroyingTheControllersWhileEventsRunIsSafe) {
  PlayNetwork([this] {
    AnswerEverything();
    primary().RaiseAppState(AppState::Foreground);
  });
  ASSERT_TRUE(RunUntil([] { return AdNetInfo::Get().IsAdInterstitial == "Yes"; }));
  AdNetInfo::Get().IsAdInterstitial = "Show";
  Frames(20);
  scene_.Destroy(scene_.Find("AdNetController"));
  scene_.Destroy(scene_.Find("AdNetOpenAdController"));
  Frames(20);
  StopNetwork();
  EXPECT_EQ(AdNetController::Shared().instance, nullptr);
}

#endif  // PA_THREADS

// Auto mode raises everything from the worker on its own schedule of game time.
class PrimaryAutoNetwork : public PrimaryAds {
 protected:
  PrimaryAutoNetwork() : PrimaryAds(AdSimulation::Auto) {}

  // At most a minute of game time.
  bool Until(const std::function<bool()>& done) { return FramesUntil(done, 60 * 60); }
};

TEST_F(PrimaryAutoNetwork, AdvertsLoadPlayAndReloadByThemselves) {
  ASSERT_TRUE(Until([] { return AdNetInfo::Get().IsAdInterstitial == "Yes"; }));
  EXPECT_GE(clock_.Elapsed(),
            SimulatedPrimaryNetwork::kInitDelay + SimulatedPrimaryNetwork::kLoadDelay - 1e-6);
  AdNetInfo::Get().IsAdInterstitial = "Show";
  ASSERT_TRUE(Until([] { return AdNetInfo::Get().IsAdInterstitial == "Opened"; }));
  const double opened_at = clock_.Elapsed();
  ASSERT_TRUE(Until([] { return AdNetInfo::Get().IsAdInterstitial_Close == "Closed"; }));
  EXPECT_GE(clock_.Elapsed() - opened_at, SimulatedPrimaryNetwork::kWatchTime - 0.1);
  ASSERT_TRUE(Until([] { return AdNetInfo::Get().IsAdInterstitial == "Yes"; }));

  ASSERT_TRUE(Until([] { return AdNetInfo::Get().IsVideoLoaded == "Yes"; }));
  AdNetInfo::Get().IsVideoLoaded = "Show";
  ASSERT_TRUE(Until([] { return AdNetInfo::Get().IsVideoShowed == "Show_Ok"; }));
  ASSERT_TRUE(Until([] { return AdNetInfo::Get().IsVideoLoaded == "Yes"; }));

  AdNetInfo::Get().BannerCmd = "Load";
  ASSERT_TRUE(Until([] { return AdNetInfo::Get().IsHandleAdLoaded == "Yes"; }));
  EXPECT_EQ(AdNetInfo::Get().Rew_IsHandleAdLoaded.Get(), "Yes");

  ASSERT_TRUE(Until([] { return AppOpenAdManager::Instance().IsAdAvailable(); }));
  primary().RaiseAppState(AppState::Foreground);
  ASSERT_TRUE(Until([] { return AppOpenAdManager::Instance().IsShowIngAd() == 3; }));
  ASSERT_TRUE(Until([this] { return primary().Banner().visible; }));
}

TEST_F(PrimaryAutoNetwork, ThePlayerCanEndAnAdvertEarlyWithoutItsReward) {
  ASSERT_TRUE(Until([] { return AdNetInfo::Get().IsVideoLoaded == "Yes"; }));
  AdNetInfo::Get().IsVideoLoaded = "Show";
  ASSERT_TRUE(Until([this] { return primary().Showing().has_value(); }));
  ASSERT_TRUE(primary().EndShow(/*watched=*/false));
  Frames(static_cast<int>(SimulatedPrimaryNetwork::kWatchTime * 60) + 10);
  EXPECT_EQ(AdNetInfo::Get().IsVideoShowed.Get(), "");
  EXPECT_FALSE(primary().Showing());
  EXPECT_TRUE(Until([] { return AdNetInfo::Get().IsVideoLoaded == "Yes"; }));
}

class PrimaryNoNetwork : public PrimaryAds {
 protected:
  PrimaryNoNetwork() : PrimaryAds(AdSimulation::None) {}
};

TEST_F(PrimaryNoNetwork, EveryLoadFails) {
  AdNetInfo::Get().BannerCmd = "Load";
  Frames(5 * 60);
  EXPECT_TRUE(primary().Initialised());
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "");
  EXPECT_EQ(AdNetInfo::Get().IsVideoLoaded.Get(), "");
  EXPECT_EQ(AdNetInfo::Get().Rew_IsHandleAdLoaded.Get(), "Failed");
  EXPECT_EQ(AdNetInfo::Get().IsHandleAdLoaded.Get(), "Failed");
  EXPECT_EQ(AppOpenAdManager::Instance().IsShowIngAd(), 999);
  EXPECT_TRUE(primary().WaitingLoads().empty());
}

}  // namespace
}  // namespace pa
