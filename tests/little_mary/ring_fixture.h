#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "little_mary/cs_ma_li_open.h"
#include "little_mary/light_ring_template.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_flow_print.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace pa {

// A scene with the lamp resources and the light ring built as the game screen places it,
// a manual clock stepped at fps_, a seeded random source and MaLiData01 at its start values.
class LightRingScene : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game
  LightRingScene() {
    RegisterLightRingResources(scene_.GetResources());
    ring_ = BuildLightRing(scene_, nullptr, {240, 427});
  }

  void Frame() {
    clock_.Advance(1.0 / fps_);
    scene_.RunFrame();
  }
  void RunFor(double seconds) {
    const double end = clock_.Elapsed() + seconds;
    while (clock_.Elapsed() < end) Frame();
  }
  // Frames until the ring's flow reads state; false when max_seconds pass first.
  bool RunUntilFlow(MaLiRingFlow state, double max_seconds) {
    const double end = clock_.Elapsed() + max_seconds;
    while (ring_->OpenFlow_PB != state) {
      if (clock_.Elapsed() >= end) return false;
      Frame();
    }
    return true;
  }

  // The ring shown at rest on lamp start, as the controller leaves it before a paid run.
  void RestOn(int start) {
    ring_->Start_a = start;
    ring_->Open_GoEnd();
  }
  // The rules' result, drawn in the frame the run starts.
  static void SetResult(int lamp) {
    MaLiData01::Get().round.R_LightNum = lamp;
    MaLiData01::Get().round.R_LightNum5.fill(0);
    MaLiData01::Get().round.R_Start_Ok = 1;
  }
  static void SetTrain(int head) {
    MaLiData01::Get().round.R_LightNum = head;
    for (int k = 0; k < MaLiData01::kTrainLength; ++k) {
      MaLiData01::Get().round.R_LightNum5[k] =
          head - k < 0 ? head - k + MaLiData01::kLampCount : head - k;
    }
    MaLiData01::Get().round.R_Start_Ok = 1;
  }

  template <class Lamps>
  static std::vector<int> Shown(const Lamps& lamps) {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(lamps.size()); ++i) {
      if (lamps[i]->Enabled()) shown.push_back(i);
    }
    return shown;
  }
  std::vector<int> LitLamps() const { return Shown(ring_->Roll_Light); }
  std::vector<int> LitRateLamps() const { return Shown(ring_->Bet_Light); }

  double fps_ = 60;
  ManualClock clock_;
  Pcg32Random random_{20240611};
  SettingsStore store_;
  ScopedServices services_{{&clock_, &random_, &store_}};
  Scene scene_;
  Cs_MaLiOpen* ring_ = nullptr;
};

}  // namespace pa
