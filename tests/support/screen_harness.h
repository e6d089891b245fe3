#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "app/game_config.h"
#include "app/game_core.h"
#include "app/player_press.h"
#include "platform/button.h"
#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/recording_app_services.h"

namespace pa::test {

// The whole game on the app core without a front end, for tests that drive screens frame by
// frame: a manual clock at 60 frames a second, recording application services for the
// system language, an in-memory store, manual simulated advert networks (no screen is open
// at first), and buttons pressed as the script driver presses them.
class ScreenHarness : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // The language left empty reports "en"; no config file is read (the built-in defaults).
  explicit ScreenHarness(GameOptions options)
      : app_(options.language.empty() ? "en" : options.language), core_(options, clock_, app_) {}

  void Frame(double seconds = kFrame) {
    clock_.Advance(seconds);
    core_.RunFrame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  // Runs frames until done() holds; false when it does not within seconds.
  bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  // The button bound to handler that a player could press now, or null.
  Button* Pressable(const std::string& handler) {
    Button* button = nullptr;
    return FindPressableButton(scene_, handler, button) ? nullptr : button;
  }
  // Clicks the button bound to handler as a player would; fails, saying why, when no
  // player could.
  ::testing::AssertionResult Press(const std::string& handler) {
    if (auto problem = PressAsPlayer(scene_, pointer_, handler)) {
      return ::testing::AssertionFailure() << *problem;
    }
    return ::testing::AssertionSuccess();
  }
  static bool Shown(const GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
  }

  ManualClock clock_;
  RecordingAppServices app_;
  GameCore core_;
  Scene& scene_ = core_.GetScene();
  SettingsStore& store_ = core_.Store();
  SimulatedAdNetworks& networks_ = core_.AdNetworks();
  PointerInput& pointer_ = core_.Pointer();
  const GameConfig& config_ = core_.Config();
};

}  // namespace pa::test
