/*
 * Turns a win into a 60 millisecond vibration, unless the mixer is paused or its volume is zero or
 * less.
 */
#include "shell/win_feedback.h"

#include "platform/app_services.h"
#include "platform/audio_mixer.h"
#include "platform/services.h"

namespace pa {
namespace {

constexpr int kWinVibrationMilliseconds = 60;

}  // namespace

void FeelWin(const AudioMixer& mixer) {
  if (mixer.Paused() || mixer.Volume() <= 0) return;
  GameApp().Vibrate(kWinVibrationMilliseconds);
}

}  // namespace pa
