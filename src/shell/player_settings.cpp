/*
 * Moves the player's choices between the settings store and a PlayerSettings value, and steps each
 * choice to its next one. Load starts from the struct's defaults and overwrites a field only with
 * a value that passes its check. The Next functions only compute a value, so a change lasts only
 * once the caller assigns it and calls Save.
 */
#include "shell/player_settings.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

struct LanguageEntry {
  LanguageChoice choice;
  const char* code;
};
// The order is the one NextLanguage steps through. System has to stay first, because LanguageIndex
// falls back to index 0 for a choice it does not find.
constexpr std::array<LanguageEntry, 3> kLanguages = {{
    {LanguageChoice::System, "system"},
    {LanguageChoice::Chinese, "zh-TW"},
    {LanguageChoice::English, "en"},
}};
constexpr std::array<int, 3> kSpeeds = {1, 2, 4};
constexpr int kVolumeStep = 25;
constexpr int kFullVolume = 100;

LanguageChoice LanguageOfCode(const std::string& code) {
  for (const LanguageEntry& entry : kLanguages) {
    if (code == entry.code) return entry.choice;
  }
  return LanguageChoice::System;
}

std::size_t LanguageIndex(LanguageChoice language) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (kLanguages[i].choice == language) return i;
  }
  return 0;
}

bool KnownSpeed(int speed) {
  return std::find(kSpeeds.begin(), kSpeeds.end(), speed) != kSpeeds.end();
}

}  // namespace

PlayerSettings PlayerSettings::Load() {
  const SettingsStore& store = GameStore();
  PlayerSettings settings;
  settings.language = LanguageOfCode(store.GetString(keys::kSettingsLanguage));
  settings.sound_on = store.GetInt(keys::kSettingsSoundOn, 1) != 0;
  const int volume = store.GetInt(keys::kSettingsVolume, kFullVolume);
  // Any percentage in range is kept, not just multiples of 25; NextVolume brings an odd one back
  // onto the steps.
  if (volume >= 0 && volume <= kFullVolume) settings.volume = volume;
  const int speed = store.GetInt(keys::kSettingsSpeed, 1);
  if (KnownSpeed(speed)) settings.speed = speed;
  settings.trainer = store.GetInt(keys::kSettingsTrainer, 0) != 0;
  settings.auto_hold = store.GetInt(keys::kSettingsAutoHold, 0) != 0;
  return settings;
}

void PlayerSettings::Save() const {
  SettingsStore& store = GameStore();
  store.SetString(keys::kSettingsLanguage, LanguageCode(language));
  store.SetInt(keys::kSettingsSoundOn, sound_on ? 1 : 0);
  store.SetInt(keys::kSettingsVolume, volume);
  store.SetInt(keys::kSettingsSpeed, speed);
  store.SetInt(keys::kSettingsTrainer, trainer ? 1 : 0);
  store.SetInt(keys::kSettingsAutoHold, auto_hold ? 1 : 0);
  store.Save();
}

float PlayerSettings::MixVolume() const {
  // The cast comes before the division, since whole-number division would turn 75 / 100 into 0.
  return sound_on ? static_cast<float>(volume) / kFullVolume : 0.0f;
}

LanguageChoice NextLanguage(LanguageChoice language) {
  return kLanguages[(LanguageIndex(language) + 1) % kLanguages.size()].choice;
}

int NextVolume(int volume) {
  if (volume >= kFullVolume) return 0;
  // Rounds down to a step, then adds one: 30 / 25 * 25 + 25 is 50, and 99 gives 100. A negative
  // volume counts as 0 and gives 25.
  return std::max(volume, 0) / kVolumeStep * kVolumeStep + kVolumeStep;
}

int NextSpeed(int speed) {
  const auto it = std::find(kSpeeds.begin(), kSpeeds.end(), speed);
  // An unknown speed and the last one both lead back to 1; this test also keeps the line below
  // from reading past the end.
  if (it == kSpeeds.end() || it + 1 == kSpeeds.end()) return kSpeeds.front();
  return *(it + 1);
}

const char* LanguageCode(LanguageChoice language) {
  return kLanguages[LanguageIndex(language)].code;
}

}  // namespace pa
