#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "little_mary/cs_ma_li_open.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow_print.h"
#include "platform/label.h"
#include "platform/random.h"
#include "support/screen_harness.h"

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

// The draws a test steers, made before the harness that hands them to the game.
struct SteeredDraws {
  QueuedRandom random_;
};

// The Little Mary screen on the app core (the advert objects of the start-up scene, a manual
// clock at 60 frames a second, an in-memory store) with steered draws.
class PlayMaLiScreen : protected SteeredDraws, public test::ScreenHarness {
 protected:
  static constexpr int kFarAway = 1000;  // countdowns that force nothing during a test

  PlayMaLiScreen() : ScreenHarness({.random = &random_}) {}

  // Instantiates the screen and runs it into PA_Play. The bar and train countdowns are
  // moved out of the way, so only the steered draws decide a result.
  Cs_PlayMaLi_UI& Open() {
    GameObject* root = scene_.Instantiate(Cs_PlayMaLi_UI::kTemplatePath);
    ui_ = root->GetComponent<Cs_PlayMaLi_UI>();
    Frames(2);
    MaLiData01::Get().round.Bar500_Cnt = kFarAway;
    MaLiData01::Get().round.Bar100_Cnt = kFarAway;
    MaLiData01::Get().round.TrainLight_Cnt = kFarAway;
    return *ui_;
  }

  using ScreenHarness::RunUntil;
  // Runs frames until the play flow reads flow; false when it does not within seconds.
  bool RunUntil(MaLiFlow flow, double seconds = 30) {
    return RunUntil([&] { return Cs_PlayMaLi_UI::Shared().Play_Pa == flow; }, seconds);
  }
  // Runs frames until the play flow reads one of flows; false when it does not within seconds.
  bool RunUntilAny(std::initializer_list<MaLiFlow> flows, double seconds = 30) {
    return RunUntil(
        [&] {
          for (MaLiFlow flow : flows) {
            if (Cs_PlayMaLi_UI::Shared().Play_Pa == flow) return true;
          }
          return false;
        },
        seconds);
  }

  // Stakes set as a player leaves them on the board.
  void Stake(std::initializer_list<std::pair<int, int>> slots) {
    for (const auto& [slot, stake] : slots) {
      MaLiData01::Get().round.MyBetCoin[static_cast<std::size_t>(slot)] = stake;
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
  // Stakes 2 on the first symbol and runs a round to a win of 10 waiting for its choice.
  void WinTen() {
    Stake({{0, 2}});
    QueueLamp(1);  // big 1 pays 2 x 5
    ASSERT_TRUE(Press("MyBTN_Start"));
    ASSERT_TRUE(RunUntil(MaLiFlow::kCompare));
    Frames(1);
  }

  // The secondary network's units loaded as the network reports them.
  void LoadSecondary(bool interstitial, bool rewarded) {
    networks_.secondary.RaiseInitialized();
    if (interstitial) networks_.secondary.RaiseLoaded(config_.secondary.interstitial_android);
    if (rewarded) networks_.secondary.RaiseLoaded(config_.secondary.rewarded_android);
  }
  std::vector<std::string> SecondaryShows() const { return networks_.secondary.Asked().shows; }

  std::string Text(const Label* label) const { return label != nullptr ? label->Text() : "<none>"; }

  Cs_PlayMaLi_UI* ui_ = nullptr;
};

}  // namespace pa
