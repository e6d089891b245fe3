/*
 * Tests AdNetController from both of its sides. On one side the cases write command words such as
 * "Show" into the AdNetInfo mailboxes, run frames and read the answers there. On the other they
 * play the network by hand: the Raise calls deliver its events, and Asked and WaitingLoads tell
 * what the controller requested. Some answers are written as the event is raised and others in the
 * next frame, so where Frames stands in a case matters. Logged hands out the lines since its last
 * call, and a bare call drops the lines of the preparation.
 */
#include "ads/ad_net_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/app_open_ad_manager.h"
#include "platform/record_set.h"
#include "primary_fixture.h"

namespace pa {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Format = PrimaryAdFormat;

// Keeps the order of the requests and any repeats, since the cases compare the whole list in
// order.
std::vector<std::string> UnitIds(const SimulatedPrimaryNetwork::Requests& asked) {
  std::vector<std::string> ids;
  for (const auto& load : asked.loads) ids.push_back(load.unit_id);
  return ids;
}

using PrimaryController = PrimaryAds;

TEST_F(PrimaryController, InitialisesAndLoadsEveryFullScreenKindOnTheGameThreadAfterward) {
  Frames();
  // The shared instance is the very component in the scene, not a second one.
  EXPECT_EQ(AdNetController::Shared().instance,
            scene_.Find("AdNetController")->GetComponent<AdNetController>());
  auto asked = primary().Asked();
  // The first frames start the network but load nothing; loading waits for its completion.
  EXPECT_EQ(asked.initialize_calls, 1);
  EXPECT_TRUE(asked.ios_pause_on_background);
  EXPECT_THAT(asked.loads, IsEmpty());

  // The completion only queues the loads for the game thread's next frame.
  ASSERT_TRUE(primary().RaiseInitialized());
  EXPECT_THAT(primary().Asked().loads, IsEmpty());
  Frames();
  asked = primary().Asked();
  // The order is the order of asking, and none has been answered yet, so all four still wait.
  EXPECT_THAT(primary().WaitingLoads(),
              ElementsAre(Format::AppOpen, Format::Interstitial, Format::Rewarded,
                          Format::RewardedInterstitial));
  EXPECT_THAT(UnitIds(asked), ElementsAre("open-a", "inter-a", "reward-a", "rewinter-a"));
  EXPECT_EQ(asked.loads[0].orientation, ScreenOrientation::Portrait);
  EXPECT_THAT(asked.loads[0].keywords, IsEmpty());  // the app-open request has none
  // Load 0 is the app-open one, so the loop over the requests with keywords starts at 1.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_THAT(asked.loads[i].keywords, ElementsAre("arcade"));
  EXPECT_THAT(asked.banners, IsEmpty());
}

// Test mode asks for the network's own test unit of each kind; the app-open unit never
// switches. Configured ids are trimmed, except the app-open one.
TEST_F(PrimaryController, UnitIdsAreTrimmedOrTheNetworksTestIdsInTestMode) {
  struct Case {
    bool test_mode;
    std::vector<std::string> expected;
  };
  const std::string t = "sim-primary/test/";
  // The ids are listed in the order of loading, the banner last. The first one keeps its blanks in
  // both modes, while the tab and the line break around the others are expected to go.
  const Case cases[] = {
      {false, {" open-a ", "inter-a", "reward-a", "rewinter-a", "banner-a"}},
      {true,
       {" open-a ", t + "interstitial", t + "rewarded", t + "rewarded-interstitial", t + "banner"}},
  };
  for (const Case& c : cases) {
    const ScopedRecords records;  // a game of its own
    SimulatedPrimaryNetwork network(AdSimulation::Manual);
    PrimaryAdConfig ids = TestPrimaryIds();
    ids.test_mode = c.test_mode;
    ids.app_open_android = " open-a ";
    ids.interstitial_android = "\tinter-a ";
    ids.banner_android = " banner-a\n";
    Scene scene;
    scene.CreateObject("AdNetController")->AddComponent<AdNetController>(network, ids);
    scene.RunFrame();
    network.RaiseInitialized();
    network.Update(0);
    // The banner is not part of the loads at the start; without this command its id would be
    // absent from the list.
    AdNetInfo::Get().BannerCmd = "Load";
    scene.RunFrame();
    EXPECT_THAT(UnitIds(network.Asked()), ::testing::ElementsAreArray(c.expected)) << c.test_mode;
    // Stops the case here if there is no banner, as the next line reads the first one.
    ASSERT_EQ(network.Asked().banners.size(), 1u);
    EXPECT_EQ(network.Asked().banners[0].unit_id, c.expected.back());
  }
}

// Follows one word through a whole advert: empty, "Yes" once loaded, "Show" from the screen, empty
// while it is taken, "Opened", "Closed", and "Yes" again for the next advert.
TEST_F(PrimaryController, InterstitialCycleThroughItsMailboxes) {
  Initialise();
  ASSERT_TRUE(primary().RaiseLoaded(Format::Interstitial));
  // The event alone does not write the word; the frame after it does.
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "");
  Frames();
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Yes");
  // More frames with the same advert must not announce it again, which the exact list of lines
  // below checks.
  Frames(3);
  EXPECT_THAT(Logged(), ElementsAre("Interstitial ad loaded.",
                                    "HandleInterstitialLoaded event received."));  // once

  AdNetInfo::Get().IsAdInterstitial = "Show";
  // Must be cleared by the new "Show", or the screen would take the earlier close for this
  // advert's.
  AdNetInfo::Get().IsAdInterstitial_Close = "Closed";  // left over from an earlier advert
  Frames();
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "");
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial_Close.Get(), "");
  EXPECT_THAT(primary().Asked().shows, ElementsAre(Format::Interstitial));
  Frames();
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "");  // on screen: no "Yes" meanwhile

  ASSERT_TRUE(primary().RaiseOpened(Format::Interstitial));
  // "Opened" and "Closed" are written during the event itself, so no frame is run before reading
  // them.
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Opened");
  ASSERT_TRUE(primary().RaiseClosed(Format::Interstitial));
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Closed");
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial_Close.Get(), "Closed");
  EXPECT_THAT(primary().WaitingLoads(), Contains(Format::Interstitial));  // the next one
  // No advert is loaded yet, so "Closed" has to stay through these frames.
  Frames(2);
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Closed");
  ASSERT_TRUE(primary().RaiseLoaded(Format::Interstitial));
  Frames();
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Yes");
  // The next "Yes" replaces "Closed" in the first word but not in this one, which keeps it until
  // the next "Show".
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial_Close.Get(), "Closed");
}

TEST_F(PrimaryController, AnInterstitialShowThatCannotHappenLogsAndLeavesTheFieldIdle) {
  Initialise();
  AdNetInfo::Get().IsAdInterstitial = "Show";  // nothing ever loaded
  Frames();
  // The command is used up although nothing was shown, so it is not tried again in later frames.
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "");
  EXPECT_THAT(Log::Captured(),
              Contains(::testing::Field(&Log::Line::text, "Interstitial ad is not ready yet.")));
  // The last line captured has to be the error, so nothing may be logged after it.
  EXPECT_EQ(Log::Captured().back().level, LogLevel::Error);

  // Loaded and offered, then no longer showable by the time the screen asks.
  primary().RaiseLoaded(Format::Interstitial);
  Frames();
  ASSERT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "Yes");
  // The controller has already offered this advert and finds out only when it tries to show it.
  ASSERT_TRUE(primary().Expire(Format::Interstitial));
  AdNetInfo::Get().IsAdInterstitial = "Show";
  Log::ClearCaptured();
  // The second frame makes sure that "Yes" does not come back for the expired advert and that the
  // error is logged once.
  Frames(2);
  EXPECT_THAT(Logged(), ElementsAre("Interstitial ad is not ready yet."));
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "");
  EXPECT_THAT(primary().Asked().shows, IsEmpty());
}

// Gives each kind another way to fail: with a reason, with an empty result, and for the banner
// after a load by command.
TEST_F(PrimaryController, LoadFailuresAreLoggedAndOnlyBannerAndRewardedInterstitialReportThem) {
  Initialise();
  primary().RaiseLoadFailed(Format::Interstitial, "no fill");
  // A load that ends without an advert and without a reason, so its line below has no text after
  // "failed to load".
  primary().RaiseLoadedEmpty(Format::Rewarded);
  primary().RaiseLoadFailed(Format::RewardedInterstitial, "timeout");
  AdNetInfo::Get().BannerCmd = "Load";
  Frames();
  primary().RaiseLoadFailed(Format::Banner, "offline");
  Frames();
  // Four failures but three lines: the rewarded interstitial writes "Failed" to its mailbox and
  // logs nothing. The blank at the end of the banner's line is part of the expected text.
  EXPECT_THAT(Logged(), ElementsAre("Interstitial ad failed to load with error: no fill",
                                    "Rewarded ad failed to load.",
                                    "HandleFailedToReceiveAd event received "));
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "");
  EXPECT_EQ(AdNetInfo::Get().IsVideoLoaded.Get(), "");
  EXPECT_EQ(AdNetInfo::Get().Rew_IsHandleAdLoaded.Get(), "Failed");
  EXPECT_EQ(AdNetInfo::Get().IsHandleAdLoaded.Get(), "Failed");
  // The app-open load was never answered here, so it still waits. The failed ones have left the
  // list and must not have been asked for again.
  EXPECT_THAT(primary().WaitingLoads(), ElementsAre(Format::AppOpen));  // no retries
}

TEST_F(PrimaryController, AnInterstitialThatFailsToGoFullScreenWritesNothingAndReloads) {
  Initialise();
  primary().RaiseLoaded(Format::Interstitial);
  Frames();
  AdNetInfo::Get().IsAdInterstitial = "Show";
  Frames();
  Logged();
  ASSERT_TRUE(primary().RaiseShowFailed(Format::Interstitial, "black screen"));
  EXPECT_THAT(Logged(), ElementsAre("Interstitial ad failed to open full screen content with "
                                    "error : black screen"));
  // Empty since "Show" was taken. A failed show writes neither "Opened" nor "Closed", so a screen
  // cannot learn of it from these two words.
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "");
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial_Close.Get(), "");
  // The failed advert is used up, so the next one is requested just as after a close.
  EXPECT_THAT(primary().WaitingLoads(), Contains(Format::Interstitial));
}

// The reward has a word of its own, IsVideoShowed, apart from IsVideoLoaded, which carries the
// offer and the command.
TEST_F(PrimaryController, RewardedVideoCycleThroughItsMailboxes) {
  Initialise();
  primary().RaiseLoaded(Format::Rewarded);
  Frames();
  EXPECT_EQ(AdNetInfo::Get().IsVideoLoaded.Get(), "Yes");
  AdNetInfo::Get().IsVideoLoaded = "Show";
  AdNetInfo::Get().IsVideoShowed = "Show_Ok";  // an unpaid reward from before is dropped
  Frames();
  EXPECT_EQ(AdNetInfo::Get().IsVideoLoaded.Get(), "");
  // If the old "Show_Ok" stayed, this advert would seem rewarded before it was watched.
  EXPECT_EQ(AdNetInfo::Get().IsVideoShowed.Get(), "");
  EXPECT_THAT(primary().Asked().shows, ElementsAre(Format::Rewarded));
  Logged();

  primary().RaiseOpened(Format::Rewarded);
  primary().RaiseImpression(Format::Rewarded);
  // The amount is logged as it comes, without conversion: 1500 and "USD" give "paid 1500 USD".
  primary().RaisePaid(Format::Rewarded, {1500, "USD"});
  primary().RaiseClicked(Format::Rewarded);
  primary().RaiseReward(Format::Rewarded, {"coins", 300});
  // Set by the reward event, before the advert is closed.
  EXPECT_EQ(AdNetInfo::Get().IsVideoShowed.Get(), "Show_Ok");
  primary().RaiseClosed(Format::Rewarded);
  EXPECT_THAT(Logged(), ElementsAre("Rewarded ad full screen content opened.",
                                    "Rewarded ad recorded an impression.",
                                    "Rewarded ad paid 1500 USD.", "Rewarded ad was clicked.",
                                    "Rewarded ad rewarded the user. Type: coins, amount: 300.",
                                    "Rewarded ad full screen content closed."));
  // The close must not wipe the reward, which the screen may not have read yet.
  EXPECT_EQ(AdNetInfo::Get().IsVideoShowed.Get(), "Show_Ok");
  EXPECT_THAT(primary().WaitingLoads(), Contains(Format::Rewarded));
  primary().RaiseLoaded(Format::Rewarded);
  Frames();
  EXPECT_EQ(AdNetInfo::Get().IsVideoLoaded.Get(), "Yes");
}

TEST_F(PrimaryController, ARewardedShowThatCannotHappenDoesNothingAndAFailedOneReloads) {
  Initialise();
  AdNetInfo::Get().IsVideoLoaded = "Show";
  Frames();
  // With nothing loaded the command is cleared all the same, and no show reaches the network.
  EXPECT_EQ(AdNetInfo::Get().IsVideoLoaded.Get(), "");
  EXPECT_THAT(primary().Asked().shows, IsEmpty());

  primary().RaiseLoaded(Format::Rewarded);
  Frames();
  AdNetInfo::Get().IsVideoLoaded = "Show";
  Frames();
  Logged();
  primary().RaiseShowFailed(Format::Rewarded, "gone");
  EXPECT_THAT(Logged(),
              ElementsAre("Rewarded ad failed to open full screen content with error : gone"));
  // No reward was raised, so a failed show must not leave "Show_Ok".
  EXPECT_EQ(AdNetInfo::Get().IsVideoShowed.Get(), "");
  EXPECT_THAT(primary().WaitingLoads(), Contains(Format::Rewarded));
}

TEST_F(PrimaryController, RewardedInterstitialIsShownOnlyOnItsCommandAndReloadsAfterEachEnd) {
  Initialise();
  primary().RaiseLoaded(Format::RewardedInterstitial);
  // Written during the event, with no frame between, unlike the interstitial's "Yes".
  EXPECT_EQ(AdNetInfo::Get().Rew_IsHandleAdLoaded.Get(), "Yes");
  // A loaded advert must wait for its command however many frames pass.
  Frames(3);
  EXPECT_THAT(primary().Asked().shows, IsEmpty());

  AdNetInfo::Get().Rew_IsAdInterstitial = "Show";
  // Both result words are filled with leftovers, so the loop below can tell that taking the
  // command empties them.
  AdNetInfo::Get().Rew_IsAdInterstitial_Close = "Close";
  AdNetInfo::Get().Rew_IsAdInterstitial_Showed = "Show_Ok";
  Frames();
  EXPECT_THAT(primary().Asked().shows, ElementsAre(Format::RewardedInterstitial));
  for (const MailboxWord* word :
       {&AdNetInfo::Get().Rew_IsAdInterstitial, &AdNetInfo::Get().Rew_IsAdInterstitial_Close,
        &AdNetInfo::Get().Rew_IsAdInterstitial_Showed}) {
    EXPECT_EQ(word->Get(), "");
  }
  Logged();
  primary().RaiseOpened(Format::RewardedInterstitial);
  primary().RaisePaid(Format::RewardedInterstitial, {20, "EUR"});
  primary().RaiseReward(Format::RewardedInterstitial, {"coins", 1});
  EXPECT_EQ(AdNetInfo::Get().Rew_IsAdInterstitial_Showed.Get(), "Show_Ok");
  primary().RaiseClosed(Format::RewardedInterstitial);
  EXPECT_EQ(AdNetInfo::Get().Rew_IsAdInterstitial_Close.Get(), "Close");
  // The paid line carries no amount here, unlike the rewarded video's. "Reward the user" comes
  // before the close, in the order of the events.
  EXPECT_THAT(Logged(),
              ElementsAre("Rewarded interstitial ad full screen content opened.",
                          "Rewarded interstitial ad has received a paid event.", "Reward the user",
                          "Rewarded interstitial ad full screen content closed."));
  // One new load after the reward and one after the dismissal.
  const auto waiting = primary().WaitingLoads();
  EXPECT_EQ(std::count(waiting.begin(), waiting.end(), Format::RewardedInterstitial), 2);

  // Shown again without a fresh advert: it fails to go full screen at once.
  AdNetInfo::Get().Rew_IsAdInterstitial = "Show";
  Frames();
  EXPECT_THAT(Logged(),
              ElementsAre("Rewarded interstitial ad failed to open full screen content."));
  // The failure asks for one more load, and the two from before are still unanswered, which makes
  // three.
  const auto again = primary().WaitingLoads();
  EXPECT_EQ(std::count(again.begin(), again.end(), Format::RewardedInterstitial), 3);
  // The command loop clears the failure's "Close" as it takes the command.
  EXPECT_EQ(AdNetInfo::Get().Rew_IsAdInterstitial_Close.Get(), "");
}

// One banner command a frame; the field is idle after each.
TEST_F(PrimaryController, BannerCommandsInSuccessiveFrames) {
  Initialise();
  AdNetInfo::Get().BannerCmd = "Load";
  Frames();
  EXPECT_EQ(AdNetInfo::Get().BannerCmd.Get(), "");
  ASSERT_EQ(primary().Asked().banners.size(), 1u);
  const auto request = primary().Asked().banners[0];
  // Full width is a special value of the size, and the bottom is the position asked for.
  EXPECT_EQ(request.size.width, BannerSize::kFullWidth);
  EXPECT_EQ(request.position, BannerPosition::Bottom);
  // The banner was asked for last, so its load is the last in the list.
  EXPECT_THAT(primary().Asked().loads.back().keywords, ElementsAre("arcade"));
  primary().RaiseLoaded(Format::Banner);
  EXPECT_EQ(AdNetInfo::Get().IsHandleAdLoaded.Get(), "Yes");
  // A loaded banner is visible at once; "Show" is needed only after a "Hide".
  EXPECT_TRUE(primary().Banner().visible);

  AdNetInfo::Get().BannerCmd = "Hide";
  Frames();
  EXPECT_EQ(AdNetInfo::Get().BannerCmd.Get(), "");
  EXPECT_FALSE(primary().Banner().visible);
  AdNetInfo::Get().BannerCmd = "Show";
  Frames();
  EXPECT_TRUE(primary().Banner().visible);
  primary().RaiseOpened(Format::Banner);
  primary().RaiseClosed(Format::Banner);
  // "HideBanner()" is in the exact list but no line stands for "Show", which works without
  // logging.
  EXPECT_THAT(Logged(),
              ElementsAre("HandleAdLoaded event received.", "HideBanner()",
                          "HandleAdOpened event received", "HandleAdClosed event received"));

  // A second load replaces the banner.
  AdNetInfo::Get().BannerCmd = "Load";
  Frames();
  // The list keeps past requests, so a replacement makes it two.
  EXPECT_EQ(primary().Asked().banners.size(), 2u);
  // The state is that of the new banner, which the network has not answered yet.
  EXPECT_FALSE(primary().Banner().loaded);
}

TEST_F(PrimaryController, ShowBeforeAnyLoadCreatesTheBannerAndHideDoesNothing) {
  Initialise();
  // A "Hide" without a banner must neither create one nor log as if it had hidden something.
  AdNetInfo::Get().BannerCmd = "Hide";
  Frames();
  EXPECT_FALSE(primary().Banner().exists);
  EXPECT_THAT(Logged(), Not(Contains("HideBanner()")));
  AdNetInfo::Get().BannerCmd = "Show";
  Frames();
  EXPECT_TRUE(primary().Banner().exists);
  // "Show" does the work of "Load" here: it creates the banner and leaves its load waiting.
  EXPECT_THAT(primary().WaitingLoads(), Contains(Format::Banner));
}

TEST_F(PrimaryController, DestroyedItHearsNoMoreEvents) {
  Initialise();
  primary().RaiseLoaded(Format::Interstitial);
  Frames();
  // The show is taken before the controller goes, so the network still has an advert on screen
  // whose events could reach it.
  AdNetInfo::Get().IsAdInterstitial = "Show";
  Frames();
  scene_.Destroy(scene_.Find("AdNetController"));
  Frames();
  // The shared pointer must be cleared with the component, or others would reach a destroyed
  // object through it.
  EXPECT_EQ(AdNetController::Shared().instance, nullptr);
  primary().RaiseClosed(Format::Interstitial);
  // Both words were emptied by "Show". A close that was still heard would have written "Closed"
  // into each of them.
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial.Get(), "");
  EXPECT_EQ(AdNetInfo::Get().IsAdInterstitial_Close.Get(), "");
}

}  // namespace
}  // namespace pa
