#include "lobby/my_loading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/ad_net_info.h"
#include "ads/app_open_ad_manager.h"
#include "lobby/lobby_screens_fixture.h"
#include "lobby/my_game_lobby.h"
#include "platform/label.h"

namespace pa {
namespace {

// One blink per frame: a frame a little longer than the blink time.
constexpr double kTickFrame = MyLoading::kBlinkSeconds + 0.01;
// A frame too short to blink.
constexpr double kShortFrame = 0.01;

class Loading : public LobbyScreens {
 protected:
  using LobbyScreens::LobbyScreens;

  MyLoading* Open() {
    return scene_.Instantiate(MyLoading::kTemplatePath)->GetComponent<MyLoading>();
  }

  // Blinks until the screen has counted ticks blinks, or has gone.
  void TickTo(std::int32_t ticks) {
    while (Current<MyLoading>() != nullptr && Current<MyLoading>()->T_cnt < ticks) {
      Frame(kTickFrame);
    }
  }

  ::testing::AssertionResult LeftForTheLobby() const {
    if (Current<MyGameLobby>() == nullptr) return ::testing::AssertionFailure() << "no lobby";
    if (!(AdNetInfo::Get().BannerCmd == "Load")) {
      return ::testing::AssertionFailure() << "BannerCmd is " << AdNetInfo::Get().BannerCmd.Get();
    }
    return ::testing::AssertionSuccess();
  }

  // An app-open advert loaded for the primary controller's first request.
  void LoadAppOpen() { ASSERT_TRUE(networks_.primary.RaiseLoaded(PrimaryAdFormat::AppOpen)); }
};

TEST_F(Loading, StartsInFullScreenWithTheDisplayKeptOnAndTheLabelHidden) {
  MyLoading* loading = Open();
  EXPECT_EQ(app_.Asked().width, 480);
  EXPECT_EQ(app_.Asked().height, 854);
  EXPECT_TRUE(app_.Asked().full_screen);
  EXPECT_TRUE(app_.Asked().never_sleep);
  EXPECT_EQ(loading->Pa, LoadingFlow::kWaitAppOpen);
  EXPECT_EQ(loading->T_cnt, 0);
  EXPECT_FALSE(loading->Txt_Loading->Object().ActiveSelf());
  EXPECT_EQ(loading->Txt_Loading->Text(), "Loading...");
  EXPECT_EQ(GsData::Get().LanguageMode, 1);
}

// Missing: the start balance is stored; below 100: 1000 is stored; 100 or more: kept as it is.
TEST_F(Loading, LoadsTheStoredBalanceAndReplacesOneBelowAHundred) {
  struct Case {
    std::optional<int> stored;
    std::int32_t coins;
  };
  const Case cases[] = {{std::nullopt, 1000}, {99, 1000}, {0, 1000},
                        {-40, 1000},          {100, 100}, {5000, 5000}};
  for (const Case& c : cases) {
    store_.Clear();
    if (c.stored) store_.SetInt(keys::kCredit, *c.stored);
    Open();
    scene_.Destroy(scene_.CurrentScreen());
    EXPECT_EQ(GsData::Get().MyCoins, c.coins) << c.stored.value_or(-1);
    EXPECT_EQ(StoredCredit(), c.coins) << c.stored.value_or(-1);
    Frame();
  }
}

TEST_F(Loading, BlinksWhenStrictlyMoreThanThreeTenthsHavePassed) {
  MyLoading* loading = Open();
  Frame(MyLoading::kBlinkSeconds);  // exactly 0.3 s: not yet
  EXPECT_EQ(loading->T_cnt, 0);
  EXPECT_FALSE(loading->Txt_Loading->Object().ActiveSelf());
  Frame(kShortFrame);
  EXPECT_EQ(loading->T_cnt, 1);
  EXPECT_TRUE(loading->Isshow);
  EXPECT_TRUE(loading->Txt_Loading->Object().ActiveSelf());
  Frame(kTickFrame);
  EXPECT_EQ(loading->T_cnt, 2);
  EXPECT_FALSE(loading->Txt_Loading->Object().ActiveSelf());
}

// No advert at all: the lobby opens on the frame the count reaches 16, with the banner asked
// for; a second interstitial gate (the interstitial unit's own) does not count.
TEST_F(Loading, WithoutAnAdvertTheLobbyOpensAtTheSixteenthBlink) {
  LoadSecondary(/*interstitial=*/true, /*rewarded=*/false);
  Open();
  TickTo(15);
  Frame(kShortFrame);
  ASSERT_NE(Current<MyLoading>(), nullptr);
  EXPECT_TRUE(AdNetInfo::Get().BannerCmd == "");
  Frame(kTickFrame);
  EXPECT_TRUE(LeftForTheLobby());
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "nothing");  // no interstitial was shown
  EXPECT_EQ(scene_.CurrentScreen()->Name(), "MyGameLobby");
}

// An app-open advert that turns up after blink 15 is shown; after blink 16 the lobby is
// already there and nothing is shown.
TEST_F(Loading, AnAppOpenAdvertLoadedAfterTheFifteenthBlinkIsShown) {
  InitialisePrimary();
  Open();
  TickTo(15);
  LoadAppOpen();
  Frame(kShortFrame);
  ASSERT_NE(Current<MyLoading>(), nullptr);
  EXPECT_EQ(Current<MyLoading>()->Pa, LoadingFlow::kAppOpenShown);
  EXPECT_EQ(AppOpenAdManager::Instance().IsShowIngAd(), 1);
}

TEST_F(Loading, AnAppOpenAdvertLoadedAfterTheSixteenthBlinkIsNotShown) {
  InitialisePrimary();
  Open();
  TickTo(16);
  EXPECT_TRUE(LeftForTheLobby());
  LoadAppOpen();
  Frames(2);
  EXPECT_EQ(AppOpenAdManager::Instance().IsShowIngAd(), 0);
}

// Once shown, the app-open advert is waited for while it reports 1 or 2; a dismissal (3) or
// a failure to go full screen (4) leaves on the next frame.
struct AppOpenEnding {
  const char* name;
  bool (*raise)(SimulatedPrimaryNetwork&);
  int step;
};

class LoadingAppOpenEnding : public Loading, public ::testing::WithParamInterface<AppOpenEnding> {};

TEST_P(LoadingAppOpenEnding, LeavesOnTheNextFrame) {
  InitialisePrimary();
  LoadAppOpen();
  MyLoading* loading = Open();
  Frame(kShortFrame);
  ASSERT_EQ(loading->Pa, LoadingFlow::kAppOpenShown);
  ASSERT_TRUE(networks_.primary.RaiseOpened(PrimaryAdFormat::AppOpen));
  TickTo(50);
  ASSERT_EQ(Current<MyLoading>(), loading);
  ASSERT_TRUE(GetParam().raise(networks_.primary));
  EXPECT_EQ(AppOpenAdManager::Instance().IsShowIngAd(), GetParam().step);
  Frame(kShortFrame);
  EXPECT_TRUE(LeftForTheLobby());
}

INSTANTIATE_TEST_SUITE_P(Endings, LoadingAppOpenEnding,
                         ::testing::Values(AppOpenEnding{"Dismissed",
                                                         [](SimulatedPrimaryNetwork& n) {
                                                           return n.RaiseClosed(
                                                               PrimaryAdFormat::AppOpen);
                                                         },
                                                         3},
                                           AppOpenEnding{"FailedToOpen",
                                                         [](SimulatedPrimaryNetwork& n) {
                                                           return n.RaiseShowFailed(
                                                               PrimaryAdFormat::AppOpen,
                                                               "no surface");
                                                         },
                                                         4}),
                         [](const auto& info) { return std::string(info.param.name); });

// An advert left open for 40 seconds: the lobby opens at blink 101, not 100.
TEST_F(Loading, AnAppOpenAdvertThatStaysOpenIsLeftAtTheHundredAndFirstBlink) {
  InitialisePrimary();
  LoadAppOpen();
  Open();
  Frame(kShortFrame);
  ASSERT_TRUE(networks_.primary.RaiseOpened(PrimaryAdFormat::AppOpen));
  TickTo(100);
  ASSERT_NE(Current<MyLoading>(), nullptr);
  EXPECT_EQ(Current<MyLoading>()->Pa, LoadingFlow::kAppOpenShown);
  Frame(kTickFrame);
  EXPECT_TRUE(LeftForTheLobby());
  EXPECT_EQ(AppOpenAdManager::Instance().IsShowIngAd(), 2);
}

// The rewarded unit's readiness opens the gate; the interstitial unit is shown. Watched or
// skipped, the outcome is consumed and the lobby opens.
class LoadingInterstitialEnding : public Loading,
                                  public ::testing::WithParamInterface<SecondaryShowCompletion> {};

TEST_P(LoadingInterstitialEnding, IsConsumedAndTheLobbyOpens) {
  LoadSecondary(/*interstitial=*/true, /*rewarded=*/true);
  Open();
  TickTo(16);
  ASSERT_NE(Current<MyLoading>(), nullptr);
  EXPECT_EQ(Current<MyLoading>()->Pa, LoadingFlow::kInterstitialShown);
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "Video_ShowAds");
  AdNetInfo::Get().IsAdInterstitial_Close = "Closed";
  ASSERT_TRUE(
      networks_.secondary.RaiseShowComplete(config_.secondary.interstitial_android, GetParam()));
  Frame(kShortFrame);
  EXPECT_TRUE(LeftForTheLobby());
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "");
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial_Close.Get(), "");
}

INSTANTIATE_TEST_SUITE_P(WatchedOrSkipped, LoadingInterstitialEnding,
                         ::testing::Values(SecondaryShowCompletion::Completed,
                                           SecondaryShowCompletion::Skipped));

// Only the rewarded unit loaded: the interstitial fails to show and reports nothing, so the
// wait ends at blink 101 and the show's word is cleared all the same.
TEST_F(Loading, ASecondaryInterstitialWithoutAnOutcomeIsLeftAtTheHundredAndFirstBlink) {
  LoadSecondary(/*interstitial=*/false, /*rewarded=*/true);
  Open();
  TickTo(100);
  ASSERT_NE(Current<MyLoading>(), nullptr);
  EXPECT_EQ(Current<MyLoading>()->Pa, LoadingFlow::kInterstitialShown);
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "Video_ShowAds");
  Frame(kTickFrame);
  EXPECT_TRUE(LeftForTheLobby());
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "");
}

class LoadingInChinese : public Loading {
 protected:
  LoadingInChinese() : Loading("zh-TW") {}
};

TEST_F(LoadingInChinese, ChoosesChineseTextsForTraditionalChinese) {
  MyLoading* loading = Open();
  EXPECT_EQ(GsData::Get().LanguageMode, 0);
  EXPECT_EQ(loading->Txt_Loading->Text(), "載入中...");
}

}  // namespace
}  // namespace pa
