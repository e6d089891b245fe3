/*
 * Describes the settings page as a table: each row pairs a function that words the current choice
 * with one that steps it. Both work on the PlayerSettings passed in, so saving and applying a
 * change are left to the caller.
 */
#include "shell/setting_entries.h"

#include <array>

#include "shell/settings_texts.h"

namespace pa {
namespace {

namespace text = settings_text;

std::string LanguageValue(const PlayerSettings& settings) {
  switch (settings.language) {
    case LanguageChoice::Chinese:
      return text::kChinese.Get();
    case LanguageChoice::English:
      return text::kEnglish.Get();
    case LanguageChoice::System:
      break;
  }
  // System shares this return with any value the switch does not name.
  return text::kSystemLanguage.Get();
}

std::string OnOffValue(bool on) { return (on ? text::kSoundOn : text::kSoundOff).Get(); }

std::string SoundValue(const PlayerSettings& settings) { return OnOffValue(settings.sound_on); }

std::string VolumeValue(const PlayerSettings& settings) {
  return std::to_string(settings.volume) + " %";
}

std::string SpeedValue(const PlayerSettings& settings) {
  // Tested from the highest down; the other way round, 4 would already pass as fast.
  if (settings.speed >= 4) return text::kTurboSpeed.Get();
  if (settings.speed >= 2) return text::kFastSpeed.Get();
  return text::kNormalSpeed.Get();
}

// Row order is page order. Trainer and auto-hold borrow the sound's on and off words through
// OnOffValue.
const std::array<SettingEntry, 6> kEntries = {{
    {"BTN_Language", "Txt_Language", text::kLanguage, LanguageValue,
     [](PlayerSettings& s) { s.language = NextLanguage(s.language); }},
    {"BTN_Sound", "Txt_Sound", text::kSound, SoundValue,
     [](PlayerSettings& s) { s.sound_on = !s.sound_on; }},
    {"BTN_Volume", "Txt_Volume", text::kVolume, VolumeValue,
     [](PlayerSettings& s) { s.volume = NextVolume(s.volume); }},
    {"BTN_Speed", "Txt_Speed", text::kSpeed, SpeedValue,
     [](PlayerSettings& s) { s.speed = NextSpeed(s.speed); }},
    {"BTN_Trainer", "Txt_Trainer", text::kTrainer,
     [](const PlayerSettings& s) { return OnOffValue(s.trainer); },
     [](PlayerSettings& s) { s.trainer = !s.trainer; }},
    {"BTN_AutoHold", "Txt_AutoHold", text::kAutoHold,
     [](const PlayerSettings& s) { return OnOffValue(s.auto_hold); },
     [](PlayerSettings& s) { s.auto_hold = !s.auto_hold; }},
}};

}  // namespace

// The span views the static table, so callers need not copy it.
std::span<const SettingEntry> SettingEntries() { return kEntries; }

}  // namespace pa
