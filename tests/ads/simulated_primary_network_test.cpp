/*
 * Drives the simulated primary network directly, with no game code on top. A test asks for a load,
 * then either raises the answer by hand (Manual) or moves the clock with Update() and lets the
 * mode decide (Auto, None). Received records what comes back: Keep() supplies the load callback
 * that stores the advert, and Listen() then subscribes to that advert, so Listen() is only valid
 * after a load has succeeded. Load results and show events go into one list, so the tests check
 * their order as well as their content.
 */
#include "ads/simulated_primary_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace pa {
namespace {

using ::testing::ElementsAre;
using Format = PrimaryAdFormat;

// The unit id test below compares the number of distinct ids with 5, the length of this list, so
// both change together when a format is added.
constexpr Format kFormats[] = {Format::Banner, Format::Interstitial, Format::Rewarded,
                               Format::RewardedInterstitial, Format::AppOpen};

TEST(PrimaryFormatWords, NameEachFormatAndItsOwnTestUnit) {
  SimulatedPrimaryNetwork network(AdSimulation::Manual);
  std::set<std::string> test_ids;
  for (Format format : kFormats) {
    Format parsed = Format::Banner;
    ASSERT_TRUE(ParsePrimaryAdFormat(FormatName(format), parsed));
    EXPECT_EQ(parsed, format);
    test_ids.insert(network.TestUnitId(format));
  }
  // A set drops duplicates, so two formats sharing a test unit would leave fewer than 5 entries.
  // An empty id would still count as one entry, which is why it is checked separately.
  EXPECT_EQ(test_ids.size(), 5u);
  EXPECT_FALSE(test_ids.contains(""));
  // Starts at a value other than Banner so that a rejected word which still wrote to the output
  // would show.
  Format untouched = Format::Rewarded;
  EXPECT_FALSE(ParsePrimaryAdFormat("video", untouched));
  EXPECT_EQ(untouched, Format::Rewarded);
}

// Collects what the network hands back.
struct Received {
  std::shared_ptr<FullScreenAd> ad;
  std::vector<std::string> events;

  // The callback captures this, so the Received must stay where it is and live until the load is
  // answered.
  PrimaryAdNetwork::LoadCallback Keep() {
    return [this](std::shared_ptr<FullScreenAd> loaded, std::optional<PrimaryAdError> error) {
      ad = std::move(loaded);
      // The advert is stored first because this line tests the member, not the moved-from
      // parameter. "empty" marks an answer with neither an error nor an advert.
      events.push_back(error ? "error " + error->message : ad ? "loaded" : "empty");
    };
  }
  void Listen() {
    FullScreenAdEvents e;
    e.opened = [this] { events.push_back("opened"); };
    e.closed = [this] { events.push_back("closed"); };
    e.failed_to_show = [this](const PrimaryAdError& error) {
      events.push_back("failed " + error.message);
    };
    ad->Subscribe(e);
  }
};

TEST(ManualPrimaryNetwork, NothingHappensUntilRaisedAndAnAdvertShowsOnceAndAloneOnScreen) {
  SimulatedPrimaryNetwork network(AdSimulation::Manual);
  EXPECT_FALSE(network.RaiseInitialized());  // nothing asked for it
  EXPECT_FALSE(network.RaiseLoaded(Format::Interstitial));
  EXPECT_FALSE(network.RaiseClosed(Format::Interstitial));
  EXPECT_FALSE(network.RaiseOpened(Format::Banner));
  // No call before this one registers a listener for the app state, so there is nobody to tell.
  EXPECT_FALSE(network.RaiseAppState(AppState::Foreground));

  Received first, second;
  network.LoadInterstitial("i", {}, first.Keep());
  network.LoadRewarded("r", {}, second.Keep());
  // A long stretch of time shows that in Manual mode the clock alone never answers a load.
  network.Update(100);
  EXPECT_THAT(first.events, ::testing::IsEmpty());
  ASSERT_TRUE(network.RaiseLoaded(Format::Interstitial));
  ASSERT_TRUE(network.RaiseLoaded(Format::Rewarded));
  first.Listen();
  second.Listen();
  EXPECT_TRUE(first.ad->CanShowAd());
  EXPECT_FALSE(network.RaiseReward(Format::Interstitial, {}));  // not a rewarded format

  first.ad->Show({});
  EXPECT_FALSE(first.ad->CanShowAd());
  EXPECT_EQ(network.Showing(), Format::Interstitial);
  second.ad->Show({});  // another advert is on screen
  first.ad->Show({});   // and this one was shown already
  EXPECT_TRUE(network.RaiseOpened(Format::Interstitial));
  EXPECT_FALSE(network.RaiseOpened(Format::Rewarded));
  EXPECT_TRUE(network.RaiseClosed(Format::Interstitial));
  EXPECT_FALSE(network.Showing());
  // The refusal stands before "opened" because the second Show() ran before RaiseOpened(): taking
  // the screen and reporting the opening are separate steps.
  EXPECT_THAT(first.events, ElementsAre("loaded", "failed the advert has already been shown",
                                        "opened", "closed"));
  EXPECT_THAT(second.events, ElementsAre("loaded", "failed another advert is on screen"));
  // A failed show spends the advert's turn on screen, not the advert.
  EXPECT_TRUE(second.ad->CanShowAd());
  // Destroying spends an advert even though it never reached the screen.
  second.ad->Destroy();
  EXPECT_FALSE(second.ad->CanShowAd());
}

TEST(ManualPrimaryNetwork, AnAdvertKeptBeyondItsNetworkDoesNothing) {
  // Declared outside the block so that the advert outlives the network that made it.
  Received kept;
  {
    SimulatedPrimaryNetwork network(AdSimulation::Manual);
    network.LoadAppOpen("o", ScreenOrientation::Portrait, {}, kept.Keep());
    network.RaiseLoaded(Format::AppOpen);
  }
  ASSERT_NE(kept.ad, nullptr);
  EXPECT_FALSE(kept.ad->CanShowAd());
  kept.ad->Show({});
  kept.ad->Destroy();
  // The response text stays readable without the network and ends in the unit id given to
  // LoadAppOpen().
  EXPECT_EQ(kept.ad->ResponseInfo(), "simulated response 1 for o");
}

TEST(PrimaryNetworkModes, AutoAndNoneDecideLoadsByThemselvesAndManualLeavesThemWaiting) {
  struct Case {
    AdSimulation mode;
    const char* unit;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {AdSimulation::Manual, "i", {}},
      {AdSimulation::Auto, "i", {"loaded"}},
      {AdSimulation::Auto, "", {"error the unit id is empty"}},
      {AdSimulation::None, "i", {"error no advert fills this unit"}},
  };
  for (const Case& c : cases) {
    SimulatedPrimaryNetwork network(c.mode);
    bool initialised = false;
    network.Initialize([&] { initialised = true; });
    network.Update(SimulatedPrimaryNetwork::kInitDelay);
    EXPECT_EQ(initialised, c.mode != AdSimulation::Manual);
    Received received;
    network.LoadInterstitial(c.unit, {}, received.Keep());
    // Times are running totals: the load was asked for at kInitDelay, so it falls due one
    // kLoadDelay later.
    network.Update(SimulatedPrimaryNetwork::kInitDelay + SimulatedPrimaryNetwork::kLoadDelay);
    EXPECT_EQ(received.events, c.expected) << c.unit;
  }
}

}  // namespace
}  // namespace pa
