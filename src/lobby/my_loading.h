#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace pa {

class Label;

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

  // The steps of Pa.
  static constexpr std::string_view kWaitAppOpen = "ad_01";
  static constexpr std::string_view kAppOpenShown = "ad_02";
  static constexpr std::string_view kInterstitialShown = "ad_03";
  static constexpr std::string_view kDone = "ad_04";

  std::string_view TypeName() const override { return "MyLoading"; }

  void OnCreated() override;
  void OnFrame() override;

  // Replaces the loading screen with the lobby.
  void LoadGame();

  std::string Pa{kWaitAppOpen};
  Label* Txt_Loading = nullptr;
  std::int32_t T_cnt = 0;
  float Now_Timers = 0;
  bool Isshow = false;

 private:
  void Blink();
  void StepWaitAppOpen();
  void StepAppOpenShown();
  void StepInterstitialShown();
  void Leave();
};

}  // namespace pa
