#pragma once

#include <array>
#include <string_view>

#include "little_mary/ma_li_flow.h"
#include "platform/audio_clip_library.h"
#include "platform/component.h"
#include "shell/delay_timer.h"

namespace pa {

class AudioSource;
class Image;

// One send light: runs forward round the ring from the result lamp to a further lamp and
// blinks there until it is destroyed. The controller makes a fresh one per send light from
// kTemplatePath, calls SetGo and waits for Run_Pa to read
// MaLiSendLightFlow::kArrived.
class Cs_SendLight final : public Component {
 public:
  static constexpr int kLampCount = 24;
  static constexpr std::string_view kTemplatePath = "Prefabs/SendLight";

  std::string_view TypeName() const override { return "Cs_SendLight"; }

  MaLiSendLightFlow Run_Pa = MaLiSendLightFlow::kNone;
  std::array<Image*, kLampCount> Roll_Light{};  // the screen's ring lamps, found in SetGo
  Image* Go_Light = nullptr;                    // template: the moving light
  int S_inx = 0;
  int E_inx = 0;
  AudioSource* Sound_Eft = nullptr;
  AudioClip RunLight;     // template: played when the light starts
  AudioClip RunLight_Ok;  // template: played when it arrives
  DelayTimer NowTimer;

  void OnCreated() override;
  void OnFrame() override;

  // Runs from lamp s to lamp e (e of 24 to 47 stands for e - 24). The lamps are the objects
  // "Light_00 (n)" of the scene.
  void SetGo(int s, int e);
  static void ReImage_Alpha(Image* _im, float a);

 private:
  void StepGoing();
  void StepArrived();
  void MoveLightTo(int lamp);
};

}  // namespace pa
