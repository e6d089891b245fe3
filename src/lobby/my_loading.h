#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "shell/delay_timer.h"
#include "shell/flow_steps.h"

namespace pa {

class Label;

// The loading screen's steps.
enum class LoadingFlow : std::uint8_t { kWaitAppOpen, kAppOpenShown, kInterstitialShown, kDone };

template <>
struct FlowNames<LoadingFlow> {
  static constexpr FlowName<LoadingFlow> kRows[] = {
      {LoadingFlow::kWaitAppOpen, "ad_01"},
      {LoadingFlow::kAppOpenShown, "ad_02"},
      {LoadingFlow::kInterstitialShown, "ad_03"},
      {LoadingFlow::kDone, "ad_04"},
  };
};
static_assert(FlowNamesInOrder<LoadingFlow>());

// The first screen of every run. When created it fixes the screen mode, chooses the text
// language and loads the balance; then, while its label blinks, it gives one advert a
// chance before the lobby: an app-open advert that turns up within 16 blinks, else a
// secondary interstitial, else none. Every way out posts the banner load command.
class MyLoading final : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/MyLoading";
  static constexpr float kBlinkSeconds = 0.3f;
  // Blinks within which an app-open advert may still turn up.
  static constexpr std::int32_t kAppOpenTicks = 16;
  // The waits for a shown advert end once the blink count passes this.
  static constexpr std::int32_t kAdvertTicks = 100;

  std::string_view TypeName() const override { return "MyLoading"; }

  void OnCreated() override;
  void OnFrame() override;

  // Replaces the loading screen with the lobby.
  void LoadGame();

  LoadingFlow Pa = LoadingFlow::kWaitAppOpen;
  Label* Txt_Loading = nullptr;
  std::int32_t T_cnt = 0;
  DelayTimer Now_Timers;  // the blink's
  bool Isshow = false;

 private:
  void Blink();
  void StepWaitAppOpen();
  void StepAppOpenShown();
  void StepInterstitialShown();
  void Leave();
};

}  // namespace pa
