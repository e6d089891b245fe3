#pragma once

namespace pa {

class AudioMixer;

// A win the player sees is felt too, as a short vibration where the device offers one;
// with the sound off (the player's setting at nothing, or the machine's mute) it is not.
void FeelWin(const AudioMixer& mixer);

}  // namespace pa
