#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "little_mary/ma_li_flow.h"
#include "platform/audio_clip_library.h"
#include "platform/component.h"
#include "platform/sprite_library.h"
#include "shell/delay_timer.h"

namespace pa {

class AudioSource;
class Image;

// The light ring of the Little Mary screen: runs the light round the 24 lamps, lands it on
// the result the rules drew (or brings a train of five lamps there), cycles the six
// multiplier lamps, and plays the ring's effects and the background music. The controller
// starts a run with Start_RunLight and waits for OpenFlow_PB to read
// MaLiRingFlow::kRunLightOk.
class Cs_MaLiOpen final : public Component {
 public:
  static constexpr int kLampCount = 24;
  static constexpr int kRateLampCount = 6;

  // Clips loaded by path.
  static constexpr std::string_view kMusicPrefix = "Audio/MUSIC_";
  static constexpr int kMusicFirst = 3;  // tunes 03 to 06
  static constexpr int kMusicEnd = 7;
  static constexpr std::string_view kTrainClip = "Audio/Train";
  static constexpr std::string_view kStopClip = "Audio/Put08";
  // "Audio/MUSIC_" and the tune's number in two digits.
  static std::string MusicClipPath(int number);

  std::string_view TypeName() const override { return "Cs_MaLiOpen"; }

  // Fields, filled by the template where noted.
  MaLiRingFlow OpenFlow_PB = MaLiRingFlow::kNone;
  std::vector<Sprite> Light_Tx;                    // template: [0] paid run, [1] once-more run
  std::array<Image*, kLampCount> Roll_Light{};     // template: ring lamps by lamp number
  std::array<Image*, kRateLampCount> Bet_Light{};  // template: [0..2] Rate1, [3..5] Rate2
  AudioSource* Sound_Eft = nullptr;
  AudioSource* Sound_Music = nullptr;
  AudioClip RunLight;  // template: the tick of each step
  std::array<float, kLampCount> Light24_sw{};
  int Run1 = 0;
  int Run2 = 0;
  int Light_mode = 0;
  bool IsTrainLightMode = false;
  int Start_a = 0;
  int Start_b = 12;
  int Start_c = 0;
  int Start_d = 2;
  float Start_Cnt = 0;
  DelayTimer NowTimer;

  void OnCreated() override;
  void OnFirstEnabled() override;
  void OnFrame() override;

  // Starts a run from the lamp the head stands on; 0 for a paid run, 1 for a once-more run.
  void Start_RunLight(int Light_inx);
  // The ring as a run leaves it, at once: the head on the drawn result (or the train's five
  // lamps) blinking and the multiplier lamps of the result lit.
  void ShowStopped(int Light_inx);
  // Stops the music and every lamp but the head; false (and nothing changed) when idle.
  bool Open_GoEnd();
  // Logs "old-->new" and changes the flow.
  void SetFlow_PB(MaLiRingFlow GoTo);
  void Play_GameMusic();
  void Stop_Music();
  // 1: the tick; 2: the stop sound; anything else plays nothing.
  void PlaySound_Eft(int mode);
  static void ReImage_Alpha(Image* _im, float a);

  void Open_ini();
  void Init_Light();
  void CloseAll(bool sw);
  void CheckLight_Timer(int speed);
  void CheckTrainLight_Timer(int LightNum);
  void ShowRunRateLight();
  void ShowRunRateLight_OK();

 private:
  void StepInit();
  void StepAttract();
  void StepStartUp();
  void StepLaps();
  void StepApproach();
  void StepSlowFinish();
  void StepTrainApproach();
  void StepTrainFinish();
  void StepResultBlink();
  void BeginLanding();

  void Advance(float level);
  void MarkHead();
  void Tick();
  void StopSound();
  void ShowLamp(int lamp, const Sprite& sprite);
  void HideLamp(int lamp);
  void ShowRateLamps(int first, int second);
  const Sprite& LampSprite(int mode) const;
  void LoadRandomMusic(bool loop);
};

}  // namespace pa
