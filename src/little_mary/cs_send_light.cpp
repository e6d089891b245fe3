/*
 * Runs one light round the ring lamp by lamp and then blinks it on its target. SetGo finds the
 * lamps, places the light and sets Run_Pa; from then on OnFrame picks StepGoing or StepArrived by
 * that state. Both steps pace themselves with NowTimer and restart it after acting. OnCreated has
 * to come before SetGo, which uses Sound_Eft without a null check.
 */
#include "little_mary/cs_send_light.h"

#include "little_mary/ma_li_flow.h"
#include "platform/audio_source.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "shell/flow_steps.h"

namespace pa {
namespace {

constexpr float kStepDelay = 0.02f;
constexpr float kSendLightBlinkDelay = 0.06f;

// Lamp numbers wrap round the ring; for the targets callers pass (below 48) this is the
// plain "minus 24".
int RingLamp(int n) {
  // In C++ the remainder keeps the sign of n: 30 gives 6, while -1 gives -1 and needs the added 24
  // to become 23.
  const int lamp = n % Cs_SendLight::kLampCount;
  return lamp < 0 ? lamp + Cs_SendLight::kLampCount : lamp;
}

std::string LampName(int n) { return "Light_00 (" + std::to_string(n) + ")"; }

}  // namespace

void Cs_SendLight::OnCreated() {
  Sound_Eft = Object().AddComponent<AudioSource>();
  Sound_Eft->SetLinearRolloff(true);
}

void Cs_SendLight::OnFrame() {
  static constexpr FlowStep<Cs_SendLight, MaLiSendLightFlow> kSteps[] = {
      {MaLiSendLightFlow::kGoing, &Cs_SendLight::StepGoing},
      {MaLiSendLightFlow::kArrived, &Cs_SendLight::StepArrived},
  };
  RunFlowStep(*this, Run_Pa, kSteps);
}

void Cs_SendLight::SetGo(int s, int e) {
  for (int n = 0; n < kLampCount; ++n) {
    const GameObject* lamp = GetScene().Find(LampName(n));
    Roll_Light[n] = lamp != nullptr ? lamp->GetComponent<Image>() : nullptr;
  }
  S_inx = RingLamp(s);
  E_inx = RingLamp(e);
  MoveLightTo(S_inx);
  // MoveLightTo copies local positions, which line up only while the light and the lamps have the
  // same parent.
  if (const Image* start = Roll_Light[S_inx]) Object().SetParent(start->Object().Parent());
  Run_Pa = MaLiSendLightFlow::kGoing;
  NowTimer.Restart();
  Object().SetActive(true);
  Sound_Eft->SetClip(RunLight);
  Sound_Eft->SetLoop(false);
  Sound_Eft->Play();
}

void Cs_SendLight::ReImage_Alpha(Image* _im, float a) {
  if (_im != nullptr) _im->SetAlpha(a);
}

// One lamp per step; the arrival test follows the step, so a light sent to its own start
// lamp runs a full lap.
void Cs_SendLight::StepGoing() {
  if (!NowTimer.Passed(kStepDelay)) return;
  // From 22 to 1 the light visits 23, 0 and 1. A frame moves it one lamp at most, so slow frames
  // lengthen the run instead of skipping lamps.
  S_inx = S_inx + 1 >= kLampCount ? 0 : S_inx + 1;
  MoveLightTo(S_inx);
  NowTimer.Restart();
  if (S_inx != E_inx) return;
  Run_Pa = MaLiSendLightFlow::kArrived;
  Sound_Eft->SetClip(RunLight_Ok);
  Sound_Eft->SetLoop(false);
  Sound_Eft->Play();
}

void Cs_SendLight::StepArrived() {
  if (!NowTimer.Passed(kSendLightBlinkDelay)) return;
  // An alpha of exactly 1 turns to 0 and any other value to 1, so a partly transparent light
  // becomes opaque first.
  if (Go_Light != nullptr) ReImage_Alpha(Go_Light, Go_Light->Alpha() == 1 ? 0 : 1);
  NowTimer.Restart();
}

void Cs_SendLight::MoveLightTo(int lamp) {
  const Image* target = Roll_Light[lamp];
  if (Go_Light == nullptr || target == nullptr) return;
  Go_Light->Object().SetLocalPosition(target->Object().LocalPosition());
}

}  // namespace pa
