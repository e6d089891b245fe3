/*
 * Animates a lamp from the shared ShowMode flag: 0 puts the idle picture back each frame, and 1
 * lets Tick run once the 0.2 s delay has passed. Picture and tint counters keep their values while
 * the mode is off, so the cycle resumes where it stopped.
 */
#include "little_mary/cs_top_light.h"

#include "platform/color.h"
#include "platform/image.h"
#include "shell/shared_flags.h"

namespace pa {
namespace {

constexpr float kTickDelay = 0.2f;

// The tint changes on these ticks of the cycle; the last one starts the cycle again.
struct TintChange {
  int tick;
  Color tint;
};
constexpr TintChange kTintChanges[] = {
    {20, {1, 0, 0, 1}},
    {40, {0, 1, 0, 1}},
    {60, {0, 0, 1, 1}},
};
constexpr int kCycleTicks = 60;

}  // namespace

void Cs_TopLight::OnFirstEnabled() {
  if (Img_Light != nullptr) Img_Light->SetSprite(Spr_Light[0]);
  NowTimer.Restart();
}

void Cs_TopLight::OnFrame() {
  if (SharedFlags::Get().ShowMode == 0 && Img_Light != nullptr) Img_Light->SetSprite(Spr_Light[0]);
  if (SharedFlags::Get().ShowMode == 1 && NowTimer.Passed(kTickDelay)) Tick();
}

void Cs_TopLight::Tick() {
  showinx = showinx + 1 > 2 ? 1 : showinx + 1;
  // Counting starts at 1, so the first red comes after 19 ticks; later cycles restart from 0 and
  // take 20.
  ++corlorinx;
  for (const TintChange& change : kTintChanges) {
    if (corlorinx != change.tick) continue;
    if (Img_Light != nullptr) Img_Light->SetColor(change.tint);
    if (corlorinx == kCycleTicks) corlorinx = 0;
  }
  if (Img_Light != nullptr) Img_Light->SetSprite(Spr_Light[showinx]);
  NowTimer.Restart();
}

}  // namespace pa
