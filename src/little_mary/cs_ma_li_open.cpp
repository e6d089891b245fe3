/*
 * Drives the lamp ring as a state machine: each frame runs the step that belongs to OpenFlow_PB.
 * The ring idles with two chasing lights until Start_RunLight, speeds up, then circles until the
 * round's R_Start_Ok reads 1. BeginLanding then works out how many steps lead to the drawn lamp,
 * and either one slow lamp or a train walks there and blinks. Start_a is the head throughout,
 * Light24_sw holds the brightness left in each lamp, and Run1 and Run2 count the fast and slow
 * steps still to go. A new run goes on from wherever the head stopped.
 */
#include "little_mary/cs_ma_li_open.h"

#include <cstdio>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "platform/audio_source.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "shell/flow_steps.h"
#include "shell/play_flow.h"

namespace pa {
namespace {

// Delays between steps, in seconds.
constexpr float kAttractDelay = 0.06f;
constexpr float kBlinkDelay = 0.1f;
// Falls from 0.151 s at run1 150 to 0.011 s at run1 10, so the light gathers speed.
float StartUpDelay(int run1) { return static_cast<float>(run1) * 0.001f + 0.001f; }
// A lap starts at 0.0034 s a step. The steps move one lamp per frame at most, so below the frame
// time the frame rate sets the speed.
float FullSpeedDelay(int run1) { return static_cast<float>(run1) * 0.0001f + 0.001f; }
float TrainDelay(int run1) { return static_cast<float>(run1) * 0.0001f + 0.03f; }
// Grows as the steps run out: 0.3 s with six left, 1.05 s before the last.
float SlowDelay(int run2) { return 1.2f - 0.15f * static_cast<float>(run2); }

constexpr int kStartUpSteps = 150;  // counted down by 10 per step: 15 steps
// Has to divide kStartUpSteps, because StepStartUp moves on when Run1 is exactly 0.
constexpr int kStartUpStride = 10;
constexpr int kLapSteps = 24;
constexpr int kLandingLaps = 3;
constexpr int kSlowStepsMin = 3;  // 3 to 6 slow steps
constexpr int kSlowStepsSpread = 4;
constexpr int kAttractGap = 12;

constexpr float kRunLevel = 1.0f;  // a lamp lit in the slow phases and the train
// At kLapFadeSpeed this level is used up in 0.05 s, against 0.2 s for kRunLevel at
// kAttractFadeSpeed.
constexpr float kLapLevel = 0.3f;  // a lamp lit at full speed, for a short comet tail
constexpr int kAttractFadeSpeed = 5;
constexpr int kLapFadeSpeed = 6;
constexpr float kRateCycleLength = 10;
constexpr float kRateCycleSpeed = 100;

int NextLamp(int lamp) { return lamp + 1 >= Cs_MaLiOpen::kLampCount ? 0 : lamp + 1; }
// Wraps once below zero, so places may be at most kLampCount: four places behind lamp 2 is -2,
// which becomes lamp 22.
int LampBehind(int lamp, int places) {
  const int behind = lamp - places;
  return behind < 0 ? behind + Cs_MaLiOpen::kLampCount : behind;
}
bool InRing(int lamp) { return lamp >= 0 && lamp < Cs_MaLiOpen::kLampCount; }

// A nonzero last entry of R_LightNum5 is what marks the drawn result as a train.
bool IsTrainResult() {
  return MaLiData01::Get().round.R_LightNum5[MaLiData01::kTrainLength - 1] != 0;
}

}  // namespace

void Cs_MaLiOpen::OnCreated() {
  // Effects and music have a source each, so the tick of a step does not cut off the tune.
  Sound_Eft = Object().AddComponent<AudioSource>();
  Sound_Eft->SetLinearRolloff(true);
  Sound_Music = Object().AddComponent<AudioSource>();
  Sound_Music->SetLinearRolloff(true);
}

void Cs_MaLiOpen::OnFirstEnabled() { LoadRandomMusic(true); }

void Cs_MaLiOpen::OnFrame() {
  static constexpr FlowStep<Cs_MaLiOpen, MaLiRingFlow> kSteps[] = {
      {MaLiRingFlow::kInit, &Cs_MaLiOpen::StepInit},
      {MaLiRingFlow::kAttract, &Cs_MaLiOpen::StepAttract},
      {MaLiRingFlow::kStartUp, &Cs_MaLiOpen::StepStartUp},
      {MaLiRingFlow::kLaps, &Cs_MaLiOpen::StepLaps},
      {MaLiRingFlow::kApproach, &Cs_MaLiOpen::StepApproach},
      {MaLiRingFlow::kSlowFinish, &Cs_MaLiOpen::StepSlowFinish},
      {MaLiRingFlow::kTrainApproach, &Cs_MaLiOpen::StepTrainApproach},
      {MaLiRingFlow::kTrainFinish, &Cs_MaLiOpen::StepTrainFinish},
      {MaLiRingFlow::kRunLightOk, &Cs_MaLiOpen::StepResultBlink},
  };
  RunFlowStep(*this, OpenFlow_PB, kSteps);
}

void Cs_MaLiOpen::Start_RunLight(int Light_inx) {
  Light_mode = Light_inx;
  // Whatever sets R_Start_Ok for this run must come after this call, or it is wiped here and
  // StepLaps keeps circling.
  MaLiData01::Get().round.R_Start_Ok = 0;
  Run1 = kStartUpSteps;
  NowTimer.Restart();
  // Open_GoEnd leaves the head showing with its level at zero. A level above zero lets
  // CheckLight_Timer fade that lamp and hide it once the light has moved on.
  Light24_sw[Start_a] = kRunLevel;
  IsTrainLightMode = false;
  SetFlow_PB(MaLiRingFlow::kStartUp);
}

void Cs_MaLiOpen::ShowStopped(int Light_inx) {
  Light_mode = Light_inx;
  CloseAll(true);
  // The drawn result is read from the round, which must be filled before this call.
  Start_a = MaLiData01::Get().round.R_LightNum;
  IsTrainLightMode = IsTrainResult();
  const int lit = IsTrainLightMode ? MaLiData01::kTrainLength : 1;
  // Lamps are lit from the head backwards: a train of five with its head on lamp 2 covers 2, 1, 0,
  // 23 and 22.
  for (int k = 0; k < lit; ++k) {
    Light24_sw[LampBehind(Start_a, k)] = kRunLevel;
    ShowLamp(LampBehind(Start_a, k), LampSprite(Light_mode));
  }
  ShowRunRateLight_OK();
  NowTimer.Restart();
  SetFlow_PB(MaLiRingFlow::kRunLightOk);
}

bool Cs_MaLiOpen::Open_GoEnd() {
  if (OpenFlow_PB == MaLiRingFlow::kEnd) return false;
  Stop_Music();
  CloseAll(true);
  // CloseAll has just hidden the head too, so it is switched on again here. Start_a itself is kept
  // as the next run's starting point.
  if (Image* head = Roll_Light[Start_a]) {
    head->SetEnabled(true);
    ReImage_Alpha(head, 1);
  }
  OpenFlow_PB = MaLiRingFlow::kEnd;
  return true;
}

void Cs_MaLiOpen::SetFlow_PB(MaLiRingFlow GoTo) { ChangePlayFlowLogged(OpenFlow_PB, GoTo); }

// Plays a random tune once, where OnFirstEnabled starts one that loops.
void Cs_MaLiOpen::Play_GameMusic() {
  Sound_Music->SetClip({});
  LoadRandomMusic(false);
}

void Cs_MaLiOpen::Stop_Music() { Sound_Music->Stop(); }

void Cs_MaLiOpen::PlaySound_Eft(int mode) {
  if (mode == 1) Tick();
  if (mode == 2) StopSound();
}

void Cs_MaLiOpen::ReImage_Alpha(Image* _im, float a) {
  if (_im != nullptr) _im->SetAlpha(a);
}

// Puts the two idle lights on lamps 0 and 12, opposite each other; equal steps in StepAttract keep
// them so.
void Cs_MaLiOpen::Open_ini() {
  Start_a = 0;
  Start_b = kAttractGap;
  Light24_sw[Start_a] = kRunLevel;
  Light24_sw[Start_b] = kRunLevel;
}

void Cs_MaLiOpen::Init_Light() {
  for (int lamp = 0; lamp < kLampCount; ++lamp) HideLamp(lamp);
  if (Roll_Light[0] != nullptr) Roll_Light[0]->SetEnabled(true);
  ShowRateLamps(0, kRateLampCount - 1);
}

void Cs_MaLiOpen::CloseAll(bool /*sw*/) {
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    Light24_sw[lamp] = 0;
    HideLamp(lamp);
  }
}

void Cs_MaLiOpen::CheckLight_Timer(int speed) {
  const float drop = GameClock().DeltaTime() * static_cast<float>(speed);
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    float& level = Light24_sw[lamp];
    if (level <= 0) continue;
    level -= drop;
    if (level <= 0) {
      // Clamped to exactly 0 because the start-up, lap and approach steps compare the head's level
      // with 0 to learn that it has gone out.
      level = 0;
      HideLamp(lamp);
      continue;
    }
    if (level > 0.3f && level < 0.5f) ReImage_Alpha(Roll_Light[lamp], 0.8f);
    if (level < 0.3f) ReImage_Alpha(Roll_Light[lamp], 0.6f);
  }
}

// Switches off the lamp LightNum places behind the head. With the head on 7 and a length of 5,
// lamp 2 goes out and 3 to 7 stay lit. It clears one lamp a call, so it must run after each step
// of the head.
void Cs_MaLiOpen::CheckTrainLight_Timer(int LightNum) {
  const int tail = LampBehind(Start_a, LightNum);
  if (!InRing(tail) || Light24_sw[tail] <= 0) return;
  Light24_sw[tail] = 0;
  HideLamp(tail);
}

void Cs_MaLiOpen::ShowRunRateLight() {
  if (Start_Cnt < kRateCycleLength) {
    Start_Cnt += GameClock().DeltaTime() * kRateCycleSpeed;
    return;
  }
  Start_Cnt = 0;
  // The first multiplier group cycles through lamps 0 to 2 and the second through 3 to 5;
  // Start_d's initial 2 turns into 3 at the first change.
  Start_c = Start_c + 1 >= 3 ? 0 : Start_c + 1;
  Start_d = Start_d + 1 >= kRateLampCount ? 3 : Start_d + 1;
  ShowRateLamps(Start_c, Start_d);
}

void Cs_MaLiOpen::ShowRunRateLight_OK() {
  // R_Rate_b counts within the second group, so 1 there means lamp 4.
  ShowRateLamps(MaLiData01::Get().round.R_Rate_a, MaLiData01::Get().round.R_Rate_b + 3);
}

void Cs_MaLiOpen::StepInit() {
  Open_ini();
  Init_Light();
  NowTimer.Restart();
  SetFlow_PB(MaLiRingFlow::kAttract);
}

void Cs_MaLiOpen::StepAttract() {
  if (NowTimer.Passed(kAttractDelay)) {
    for (int* lamp : {&Start_a, &Start_b}) {
      *lamp = NextLamp(*lamp);
      // A new lamp every 0.06 s with a life of 0.2 s gives each of the two lights a short fading
      // tail.
      Light24_sw[*lamp] = kRunLevel;
      ShowLamp(*lamp, LampSprite(0));
    }
    NowTimer.Restart();
  }
  CheckLight_Timer(kAttractFadeSpeed);
}

void Cs_MaLiOpen::StepStartUp() {
  if (NowTimer.Passed(StartUpDelay(Run1)) && Run1 > 0) {
    Advance(kRunLevel);
    NowTimer.Restart();
    Run1 -= kStartUpStride;
    Tick();
  }
  CheckLight_Timer(kAttractFadeSpeed);
  // Waits for the head to fade out after the last step, so the laps begin on a dark ring.
  if (Run1 == 0 && Light24_sw[Start_a] == 0) {
    NowTimer.Restart();
    SetFlow_PB(MaLiRingFlow::kLaps);
    Run1 = kLapSteps;
  }
  ShowRunRateLight();
}

void Cs_MaLiOpen::StepLaps() {
  if (NowTimer.Passed(FullSpeedDelay(Run1)) && Run1 > 0) {
    Advance(kLapLevel);
    NowTimer.Restart();
    --Run1;
    Tick();
  }
  CheckLight_Timer(kLapFadeSpeed);
  // The result is looked at only between laps, once all 24 steps are walked and the head has gone
  // dark. A whole lap brings the head back to the same lamp. With R_Start_Ok at 0 another lap
  // follows, and with a value other than 0 or 1 the ring stays dark and asks again next frame.
  if (Run1 != 0 || Light24_sw[Start_a] != 0) return;
  if (MaLiData01::Get().round.R_Start_Ok == 0) {
    Run1 = kLapSteps;
  } else if (MaLiData01::Get().round.R_Start_Ok == 1) {
    BeginLanding();
  }
}

// Enough steps to reach the result lamp after at least two more laps, the last few slow.
void Cs_MaLiOpen::BeginLanding() {
  Run2 = GameRandom().Range(0, kSlowStepsSpread) + kSlowStepsMin;
  // The slow steps are taken off here because they are walked afterwards. From lamp 20 to result 5
  // with Run2 at 4 this gives 72 + 5 - 20 - 4 = 53; 53 + 4 = 57 steps from lamp 20 make 77, which
  // is lamp 5 after three wraps.
  Run1 = kLandingLaps * kLapSteps + MaLiData01::Get().round.R_LightNum - Start_a - Run2;
  NowTimer.Restart();
  if (!IsTrainResult()) {
    SetFlow_PB(MaLiRingFlow::kApproach);
    return;
  }
  SetFlow_PB(MaLiRingFlow::kTrainApproach);
  Sound_Music->SetClip({});
  Sound_Music->SetClip(GetScene().GetResources().clips.Load(kTrainClip));
  Sound_Music->SetLoop(false);
  Sound_Music->Play();
  IsTrainLightMode = true;
}

void Cs_MaLiOpen::StepApproach() {
  if (NowTimer.Passed(FullSpeedDelay(Run1)) && Run1 > 0) {
    Advance(kLapLevel);
    NowTimer.Restart();
    --Run1;
    Tick();
  }
  CheckLight_Timer(kLapFadeSpeed);
  if (Run1 == 0 && Light24_sw[Start_a] == 0) {
    // The head had faded out and been hidden; it is lit again so the slow walk starts from a
    // visible lamp.
    Light24_sw[Start_a] = kRunLevel;
    MarkHead();
    NowTimer.Restart();
    SetFlow_PB(MaLiRingFlow::kSlowFinish);
  }
  ShowRunRateLight();
}

// One lamp walks on slowly to the result lamp; nothing fades.
void Cs_MaLiOpen::StepSlowFinish() {
  ShowRunRateLight();
  // The wait depends on the steps left before this one: four slow steps take 0.6, 0.75, 0.9 and
  // 1.05 s.
  if (!NowTimer.Passed(SlowDelay(Run2)) || Run2 <= 0) return;
  Light24_sw[Start_a] = 0;
  HideLamp(Start_a);
  // Level 0 does not hide the lamp, since this step never calls CheckLight_Timer; the old head is
  // put out by hand above.
  Advance(0);
  NowTimer.Restart();
  --Run2;
  if (Run2 != 0) {
    Tick();
    return;
  }
  StopSound();
  MarkHead();
  NowTimer.Restart();
  // This is the state the controller waits for, so the head already stands on the result lamp when
  // it is set.
  OpenFlow_PB = MaLiRingFlow::kRunLightOk;
  ShowRunRateLight_OK();
}

void Cs_MaLiOpen::StepTrainApproach() {
  if (NowTimer.Passed(TrainDelay(Run1)) && Run1 > 0) {
    Advance(kRunLevel);
    NowTimer.Restart();
    --Run1;
    Tick();
    // Unlike StepApproach this changes state on the last step itself, because the train does not
    // fade and there is nothing to wait for.
    if (Run1 == 0) {
      Light24_sw[Start_a] = kRunLevel;
      MarkHead();
      NowTimer.Restart();
      SetFlow_PB(MaLiRingFlow::kTrainFinish);
    }
  }
  CheckTrainLight_Timer(MaLiData01::kTrainLength);
  ShowRunRateLight();
}

void Cs_MaLiOpen::StepTrainFinish() {
  ShowRunRateLight();
  if (NowTimer.Passed(SlowDelay(Run2)) && Run2 > 0) {
    // The full level matters for the train: CheckTrainLight_Timer skips a lamp whose level is 0
    // and would leave the tail lit.
    Advance(kRunLevel);
    NowTimer.Restart();
    --Run2;
    if (Run2 == 0) {
      StopSound();
      MarkHead();
      NowTimer.Restart();
      SetFlow_PB(MaLiRingFlow::kRunLightOk);
      ShowRunRateLight_OK();
    } else {
      Tick();
    }
  }
  CheckTrainLight_Timer(MaLiData01::kTrainLength);
}

// The head blinks, or the whole train blinks together.
void Cs_MaLiOpen::StepResultBlink() {
  if (!NowTimer.Passed(kBlinkDelay)) return;
  NowTimer.Restart();
  if (!IsTrainLightMode) {
    Image* head = Roll_Light[Start_a];
    if (head == nullptr) return;
    // Alpha is set to exactly 0 or 1 here, so it serves as the blink's memory; one full blink
    // takes about 0.2 s.
    if (head->Alpha() == 1) {
      ReImage_Alpha(head, 0);
    } else {
      ReImage_Alpha(head, 1);
      head->SetSprite(LampSprite(Light_mode));
    }
    return;
  }
  for (int k = 0; k < MaLiData01::kTrainLength; ++k) {
    Image* lamp = Roll_Light[LampBehind(Start_a, k)];
    // Each lamp flips by its own alpha. They blink together because ShowLamp gave each one alpha 1
    // and the train steps do not dim them.
    if (lamp != nullptr) ReImage_Alpha(lamp, lamp->Alpha() == 1 ? 0 : 1);
  }
}

void Cs_MaLiOpen::Advance(float level) {
  Start_a = NextLamp(Start_a);
  Light24_sw[Start_a] = level;
  MarkHead();
}

void Cs_MaLiOpen::MarkHead() { ShowLamp(Start_a, LampSprite(Light_mode)); }

void Cs_MaLiOpen::Tick() {
  Sound_Eft->SetClip(RunLight);
  Sound_Eft->SetLoop(false);
  Sound_Eft->Play();
}

void Cs_MaLiOpen::StopSound() {
  Sound_Eft->SetClip(GetScene().GetResources().clips.Load(kStopClip));
  Sound_Eft->Play();
}

void Cs_MaLiOpen::ShowLamp(int lamp, const Sprite& sprite) {
  Image* image = Roll_Light[lamp];
  if (image == nullptr) return;
  image->SetEnabled(true);
  // The lamp may still carry the dimmed alpha of an earlier pass.
  ReImage_Alpha(image, 1);
  image->SetSprite(sprite);
}

void Cs_MaLiOpen::HideLamp(int lamp) {
  if (Roll_Light[lamp] != nullptr) Roll_Light[lamp]->SetEnabled(false);
}

// Puts out all multiplier lamps before lighting the two asked for; an index out of range lights
// nothing.
void Cs_MaLiOpen::ShowRateLamps(int first, int second) {
  for (Image* lamp : Bet_Light) {
    if (lamp != nullptr) lamp->SetEnabled(false);
  }
  for (int index : {first, second}) {
    if (index >= 0 && index < kRateLampCount && Bet_Light[index] != nullptr) {
      Bet_Light[index]->SetEnabled(true);
    }
  }
}

const Sprite& Cs_MaLiOpen::LampSprite(int mode) const {
  // The result is a reference, so an unknown mode needs an empty sprite that outlives the call.
  static const Sprite kNone;
  return mode >= 0 && static_cast<std::size_t>(mode) < Light_Tx.size() ? Light_Tx[mode] : kNone;
}

std::string Cs_MaLiOpen::MusicClipPath(int number) {
  // Room for two digits and the ending zero: 3 gives "03" and so "Audio/MUSIC_03".
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return std::string(kMusicPrefix) + digits;
}

void Cs_MaLiOpen::LoadRandomMusic(bool loop) {
  const int number = GameRandom().Range(kMusicFirst, kMusicEnd);
  Sound_Music->SetClip(GetScene().GetResources().clips.Load(MusicClipPath(number)));
  Sound_Music->SetLoop(loop);
  Sound_Music->Play();
}

}  // namespace pa
