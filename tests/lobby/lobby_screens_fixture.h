#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_config.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"
#include "support/screen_harness.h"

namespace pa {

// The whole app's scene on the app core without a front end: every folder's templates, the
// start-up objects over manual simulated networks, a manual clock, an in-memory store,
// recording application services for the given system language and test links.
class LobbyScreens : public test::ScreenHarness {
 protected:
  explicit LobbyScreens(std::string language = "en")
      : ScreenHarness({.language = std::move(language), .seed = 1, .config = TestConfig()}) {}

  template <class Screen>
  Screen* Current() const {
    const GameObject* screen = scene_.CurrentScreen();
    return screen ? screen->GetComponent<Screen>() : nullptr;
  }

  // The secondary network initialised, with the given units loaded.
  void LoadSecondary(bool interstitial, bool rewarded) {
    Frames(2);  // the Ads object adds its controller, which then initialises the network
    ASSERT_TRUE(networks_.secondary.RaiseInitialized());
    const SecondaryAdConfig& ids = config_.secondary;
    if (interstitial) {
      ASSERT_TRUE(networks_.secondary.RaiseLoaded(ids.interstitial_android));
    }
    if (rewarded) {
      ASSERT_TRUE(networks_.secondary.RaiseLoaded(ids.rewarded_android));
    }
  }

  // The primary network initialised; its first loads are asked for on the frame after.
  void InitialisePrimary() {
    Frame();
    ASSERT_TRUE(networks_.primary.RaiseInitialized());
    Frames(2);
  }

  std::int32_t StoredCredit() const { return store_.GetInt(keys::kCredit, -1); }

 private:
  static GameConfig TestConfig() {
    GameConfig config = DefaultGameConfig();
    config.links = {"https://policy.test/", "https://store.test/dev", "https://store.test/game"};
    return config;
  }
};

}  // namespace pa
