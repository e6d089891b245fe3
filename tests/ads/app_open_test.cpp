#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ad_net_open_ad_controller.h"
#include "ads/app_open_ad_manager.h"
#include "primary_fixture.h"

namespace pa {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Format = PrimaryAdFormat;

// Each test starts after the network's initialisation with an empty log and one app-open load for
// "open-a" waiting, which the first raised load event answers.
class AppOpen : public PrimaryAds {
 protected:
  void SetUp() override {
    PrimaryAds::SetUp();
    Initialise();
  }

  AppOpenAdManager& Manager() { return AppOpenAdManager::Instance(); }
  // The values seen in these tests: 0 at the start, 1 show asked for, 2 opened, 3 closed, 4 failed
  // to open, 99 refused for want of a fresh advert, 999 load failed.
  int Step() { return Manager().IsShowIngAd(); }
  int AppOpenLoadsWaiting() {
    const auto waiting = primary().WaitingLoads();
    return static_cast<int>(std::count(waiting.begin(), waiting.end(), Format::AppOpen));
  }
  // Valid only while the object is in the scene; the result of Find is used unchecked.
  AdNetOpenAdController& Component() {
    return *scene_.Find("AdNetOpenAdController")->GetComponent<AdNetOpenAdController>();
  }
};

TEST_F(AppOpen, AnAdvertIsFreshForStrictlyLessThanFourHoursAfterItsLoad) {
  // Set before the load, so that the load time and the later checks are read from the same clock
  // base.
  clock_.SetUtcStart(1'800'000'000);
  ASSERT_TRUE(primary().RaiseLoaded(Format::AppOpen));
  EXPECT_TRUE(Manager().IsAdAvailable());
  EXPECT_EQ(Step(), 0);  // a good load keeps the last value
  // 239 minutes are 14340 seconds; the 60 added below make 14400, the first second that counts as
  // too old. No frame runs in between, so the age is worked out when it is asked for.
  clock_.Advance((3 * 60 + 59) * 60);
  EXPECT_TRUE(Manager().IsAdAvailable());
  clock_.Advance(60);  // 4 h exactly
  EXPECT_FALSE(Manager().IsAdAvailable());
  Logged();
  Manager().ShowAdIfAvailable();
  EXPECT_EQ(Step(), 99);
  EXPECT_THAT(Logged(), ElementsAre("App open ad is not ready yet."));
  EXPECT_THAT(primary().Asked().shows, IsEmpty());
  EXPECT_EQ(AppOpenLoadsWaiting(), 0);  // a refusal starts no load
}

TEST_F(AppOpen, NowShowStepFollowsTheShowCycleAndEveryEndReloadsTheSameUnit) {
  ASSERT_TRUE(primary().RaiseLoaded(Format::AppOpen));
  EXPECT_THAT(Logged(), ElementsAre("App open ad loaded with response : simulated response 1 for "
                                    "open-a"));
  Manager().ShowAdIfAvailable();
  EXPECT_EQ(Step(), 1);
  EXPECT_THAT(primary().Asked().shows, ElementsAre(Format::AppOpen));
  primary().RaiseImpression(Format::AppOpen);
  primary().RaiseClicked(Format::AppOpen);
  primary().RaisePaid(Format::AppOpen, {7, "JPY"});
  primary().RaiseOpened(Format::AppOpen);
  EXPECT_EQ(Step(), 2);
  primary().RaiseClosed(Format::AppOpen);
  EXPECT_EQ(Step(), 3);
  EXPECT_THAT(Logged(), ElementsAre("Showing app open ad.", "App open ad recorded an impression.",
                                    "App open ad was clicked.", "App open ad paid 7 JPY.",
                                    "App open ad full screen content opened.",
                                    "App open ad full screen content closed.",
                                    "Loading the app open ad.00", "Loading the app open ad.01"));
  EXPECT_EQ(primary().Asked().loads.back().unit_id, "open-a");
  EXPECT_THAT(primary().Asked().destroyed, ElementsAre(Format::AppOpen));  // the shown one
  EXPECT_FALSE(Manager().IsAdAvailable());

  primary().RaiseLoaded(Format::AppOpen);
  // A good load leaves the step of the previous show in place, so 3 here still speaks of the
  // advert that was closed.
  EXPECT_EQ(Step(), 3);
  Manager().ShowAdIfAvailable();
  primary().RaiseShowFailed(Format::AppOpen, "no window");
  EXPECT_EQ(Step(), 4);
  // Searched for among all captured lines, since the show and the reload after the failure log
  // lines of their own.
  EXPECT_THAT(Log::Captured(),
              Contains(::testing::Field(&Log::Line::text,
                                        "App open ad failed to open full screen content with "
                                        "error : no window")));
  EXPECT_EQ(AppOpenLoadsWaiting(), 1);

  Logged();
  primary().RaiseLoadFailed(Format::AppOpen, "no fill");
  EXPECT_EQ(Step(), 999);
  EXPECT_THAT(Logged(), ElementsAre("app open ad failed to load an ad with error : no fill"));
  EXPECT_EQ(AppOpenLoadsWaiting(), 0);  // no retry
}

TEST_F(AppOpen, LoadingAgainDropsTheLoadedAdvertFirst) {
  primary().RaiseLoaded(Format::AppOpen);
  ASSERT_TRUE(Manager().IsAdAvailable());
  Manager().LoadAd("other-unit");
  EXPECT_FALSE(Manager().IsAdAvailable());
  EXPECT_THAT(primary().Asked().destroyed, ElementsAre(Format::AppOpen));
  EXPECT_EQ(primary().Asked().loads.back().unit_id, "other-unit");
  primary().RaiseLoadedEmpty(Format::AppOpen);  // neither an advert nor an error
  // A load that ends empty counts as failed just like one with an error; the log line below simply
  // ends after the colon.
  EXPECT_EQ(Step(), 999);
  EXPECT_THAT(Logged(), Contains("app open ad failed to load an ad with error : "));
  EXPECT_FALSE(Manager().IsAdAvailable());
}

TEST_F(AppOpen, AForegroundReturnWithoutAnAdvertHidesTheBannerUntilALaterDismissal) {
  AdNetInfo::Get().BannerCmd = "Load";
  Frames();
  primary().RaiseLoaded(Format::Banner);
  Logged();
  ASSERT_TRUE(primary().RaiseAppState(AppState::Foreground));
  EXPECT_EQ(AdNetInfo::Get().AdOpen_Err.Get(), "Foreground");
  EXPECT_EQ(AdNetInfo::Get().BannerCmd.Get(), "Hide");
  EXPECT_EQ(Step(), 99);
  EXPECT_THAT(Logged(), ElementsAre("OnAppStateChanged :0", "App State is Foreground",
                                    "App open ad is not ready yet."));
  Frames(5);
  EXPECT_FALSE(primary().Banner().visible);
  EXPECT_EQ(AdNetInfo::Get().BannerCmd.Get(), "");
  EXPECT_TRUE(Component().IsNeedCkBanner);

  // Much later an app-open advert is shown and dismissed: the banner comes back.
  primary().RaiseLoaded(Format::AppOpen);
  Manager().ShowAdIfAvailable();
  primary().RaiseClosed(Format::AppOpen);
  Frames(2);
  EXPECT_TRUE(primary().Banner().visible);
}

TEST_F(AppOpen, AForegroundReturnWithAFreshAdvertShowsItThenTheBanner) {
  primary().RaiseLoaded(Format::AppOpen);
  primary().RaiseAppState(AppState::Foreground);
  EXPECT_EQ(Step(), 1);
  Frames();
  EXPECT_EQ(AdNetInfo::Get().BannerCmd.Get(), "");  // "Hide" taken
  primary().RaiseOpened(Format::AppOpen);
  EXPECT_EQ(Step(), 2);
  Frames(3);
  EXPECT_EQ(AdNetInfo::Get().BannerCmd.Get(), "");
  primary().RaiseClosed(Format::AppOpen);
  EXPECT_EQ(Step(), 3);
  EXPECT_EQ(AppOpenLoadsWaiting(), 1);
  Frames();
  EXPECT_EQ(AdNetInfo::Get().BannerCmd.Get(), "Show");
  EXPECT_FALSE(Component().IsNeedCkBanner);
  Frames();
  EXPECT_EQ(AdNetInfo::Get().BannerCmd.Get(), "");
  EXPECT_TRUE(primary().Banner().exists);  // no banner yet: "Show" created one
}

TEST_F(AppOpen, ABackgroundEventOnlyNamesTheState) {
  AdNetInfo::Get().BannerCmd = "";
  primary().RaiseAppState(AppState::Background);
  EXPECT_EQ(AdNetInfo::Get().AdOpen_Err.Get(), "Background");
  EXPECT_EQ(AdNetInfo::Get().BannerCmd.Get(), "");
  EXPECT_EQ(Step(), 0);
  EXPECT_FALSE(Component().IsNeedCkBanner);
  EXPECT_THAT(Logged(), ElementsAre("OnAppStateChanged :0", "App State is Background"));
}

TEST_F(AppOpen, TheComponentStopsListeningWhenDestroyed) {
  scene_.Destroy(scene_.Find("AdNetOpenAdController"));
  Frames();
  EXPECT_FALSE(primary().RaiseAppState(AppState::Foreground));
  EXPECT_EQ(AdNetInfo::Get().AdOpen_Err.Get(), "");
}

}  // namespace
}  // namespace pa
