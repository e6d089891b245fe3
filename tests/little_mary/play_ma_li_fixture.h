#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/simulated_ad_networks.h"
#include "app/game_config.h"
#include "app/game_content.h"
#include "little_mary/cs_ma_li_open.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "platform/button.h"
#include "platform/clock.h"
#include "platform/label.h"
#include "platform/pointer_input.h"
#include "platform/random.h"
#include "platform/recording_app_services.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace pa {

// Hands out the queued values to the draws a test steers (checking each against its range)
// and the low end of the range to every other draw, so the light ring and the gamble's
// flicker draw without being scripted.
class QueuedRandom final : public RandomSource {
 public:
  void Push(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
  std::size_t Remaining() const { return values_.size(); }
  int Range(int lo, int hi) override {
    if (values_.empty()) return lo;
    const int value = values_.front();
    values_.pop_front();
    if (value < lo || value >= hi) {
      throw std::logic_error("queued draw " + std::to_string(value) + " outside [" +
                             std::to_string(lo) + ", " + std::to_string(hi) + ")");
    }
    return value;
  }

 private:
  std::deque<int> values_;
};

// The Little Mary screen in a scene of its own, with the advert objects of the start-up
// scene, a manual clock at 60 frames a second, steered draws and an in-memory store.
class PlayMaLiScreen : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int kFarAway = 1000;  // countdowns that force nothing during a test

  PlayMaLiScreen() {
    ResetProcessRecords();
    RegisterGameResources(scene_.GetResources());
    CreateStartupObjects(scene_, networks_, config_);
  }
  ~PlayMaLiScreen() override { ResetProcessRecords(); }

  // Instantiates the screen and runs it into "PA_Play". The bar and train countdowns are
  // moved out of the way, so only the steered draws decide a result.
  Cs_PlayMaLi_UI& Open() {
    GameObject* root = scene_.Instantiate(Cs_PlayMaLi_UI::kTemplatePath);
    ui_ = root->GetComponent<Cs_PlayMaLi_UI>();
    Frames(2);
    MaLiData01::Bar500_Cnt = kFarAway;
    MaLiData01::Bar100_Cnt = kFarAway;
    MaLiData01::TrainLight_Cnt = kFarAway;
    return *ui_;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_.Advance(kFrame);
      scene_.RunFrame();
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  // Runs frames until the play flow reads flow; false when it does not within seconds.
  bool RunUntil(const std::string& flow, double seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (Cs_PlayMaLi_UI::Play_Pa == flow) return true;
      Frames(1);
    }
    return Cs_PlayMaLi_UI::Play_Pa == flow;
  }

  // Runs frames until the play flow reads one of flows; false when it does not within seconds.
  bool RunUntilAny(std::initializer_list<const char*> flows, double seconds = 30) {
    for (int i = 0; i <= static_cast<int>(seconds * 60); ++i) {
      for (const char* flow : flows) {
        if (Cs_PlayMaLi_UI::Play_Pa == flow) return true;
      }
      Frames(1);
    }
    return false;
  }

  // The button bound to handler that a player could press now, or null.
  Button* Pressable(const std::string& handler) const {
    for (GameObject* object : scene_.DrawOrder()) {
      Button* button = object->GetComponent<Button>();
      if (button == nullptr || button->Handler() != handler) continue;
      if (!object->ActiveInHierarchy() || !button->Interactable()) continue;
      if (HitTest(scene_, object->WorldPosition()) == object) return button;
    }
    return nullptr;
  }
  ::testing::AssertionResult Press(const std::string& handler) {
    Button* button = Pressable(handler);
    if (button == nullptr) return ::testing::AssertionFailure() << handler << " cannot be pressed";
    pointer_.Down(button->Object().WorldPosition());
    pointer_.Up(button->Object().WorldPosition());
    return ::testing::AssertionSuccess();
  }
  bool Shown(const GameObject* object) const {
    return object != nullptr && object->ActiveInHierarchy();
  }

  // Stakes set as a player leaves them on the board.
  void Stake(std::initializer_list<std::pair<int, int>> slots) {
    for (const auto& [slot, stake] : slots) {
      ui_->MyBetCoin[static_cast<std::size_t>(slot)] = stake;
    }
    ui_->Save_MyBet();
    ui_->Get_TotalMyBet();
  }

  // The draws of one result. An ordinary result on lamp 1 to 22 (lamps 4, 12 and 16 also
  // need their send-light draws: count, then the start index).
  void QueueLamp(int lamp, std::initializer_list<int> send_lights = {}, int rate_a = 0,
                 int rate_b = 0) {
    random_.Push({100, 20, lamp});
    random_.Push(send_lights);
    random_.Push({rate_a, rate_b});
  }
  // The big bar with its five send lights from the offset table's entry start.
  void QueueBigBar(int start, int rate_a = 0, int rate_b = 0) {
    random_.Push({0, 40, 0, start, rate_a, rate_b});
  }
  // A train headed at the small lamp of symbol (1 to 6).
  void QueueTrain(int symbol, int rate_a = 0, int rate_b = 0) {
    random_.Push({20, symbol, 0, 15, rate_a, rate_b});
  }

  // The secondary network's units loaded as the network reports them.
  void LoadSecondary(bool interstitial, bool rewarded) {
    networks_.secondary.RaiseInitialized();
    if (interstitial) networks_.secondary.RaiseLoaded(config_.secondary.interstitial_android);
    if (rewarded) networks_.secondary.RaiseLoaded(config_.secondary.rewarded_android);
  }
  std::vector<std::string> SecondaryShows() const { return networks_.secondary.Asked().shows; }

  std::string Text(const Label* label) const { return label != nullptr ? label->Text() : "<none>"; }

  ManualClock clock_;
  QueuedRandom random_;
  SettingsStore store_;
  RecordingAppServices app_{"en"};
  ScopedServices services_{{&clock_, &random_, &store_, &app_}};
  GameConfig config_ = DefaultGameConfig();
  SimulatedAdNetworks networks_{AdSimulation::Manual};
  Scene scene_;
  PointerInput pointer_{scene_};
  Cs_PlayMaLi_UI* ui_ = nullptr;
};

}  // namespace pa
