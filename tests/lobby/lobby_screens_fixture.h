#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/simulated_ad_networks.h"
#include "app/game_config.h"
#include "app/game_content.h"
#include "platform/button.h"
#include "platform/clock.h"
#include "platform/pointer_input.h"
#include "platform/random.h"
#include "platform/recording_app_services.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {

// The whole app's scene without a front end: every folder's templates, the start-up objects
// over manual simulated networks, a manual clock, an in-memory store and recording
// application services for the given system language.
class ShellScreens : public ::testing::Test {
 protected:
  explicit ShellScreens(std::string language = "en") : app_(std::move(language)) {
    config_.links = {"https://policy.test/", "https://store.test/dev", "https://store.test/game"};
    ResetProcessRecords();
    RegisterGameResources(scene_.GetResources());
    CreateStartupObjects(scene_, networks_, config_);
  }
  ~ShellScreens() override { ResetProcessRecords(); }

  void Frame(double seconds = 1.0 / 60) {
    clock_.Advance(seconds);
    scene_.RunFrame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  template <class Screen>
  Screen* Current() const {
    const GameObject* screen = scene_.CurrentScreen();
    return screen ? screen->GetComponent<Screen>() : nullptr;
  }

  // Clicks the button bound to handler as a player would; fails when none can be pressed.
  ::testing::AssertionResult Press(const std::string& handler) {
    for (GameObject* object : scene_.DrawOrder()) {
      const Button* button = object->GetComponent<Button>();
      if (button == nullptr || button->Handler() != handler) continue;
      if (!object->ActiveInHierarchy() || !button->Interactable()) continue;
      if (HitTest(scene_, object->WorldPosition()) != object) continue;
      pointer_.Down(object->WorldPosition());
      pointer_.Up(object->WorldPosition());
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << handler << " cannot be pressed";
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

  ManualClock clock_;
  Pcg32Random random_{1};
  SettingsStore store_;
  RecordingAppServices app_;
  ScopedServices services_{{&clock_, &random_, &store_, &app_}};
  GameConfig config_ = DefaultGameConfig();
  SimulatedAdNetworks networks_{AdSimulation::Manual};  // before the scene, which listens
  Scene scene_;
  PointerInput pointer_{scene_};
};

}  // namespace pa
