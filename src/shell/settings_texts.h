/*
 * Holds the captions of the settings page as compile-time pairs, the Chinese text first and the
 * English second. Keep that order in new entries, as both are plain strings and a swapped pair
 * still compiles.
 */
#pragma once

#include "shell/bilingual_text.h"

// What the settings page shows.
namespace pa::settings_text {

inline constexpr BilingualText kSettingsButton{"設定", "SETTINGS"};
// The Chinese is the same as the button's; the English differs in case, so the two stay separate.
inline constexpr BilingualText kTitle{"設定", "Settings"};
inline constexpr BilingualText kClose{"關閉", "CLOSE"};

inline constexpr BilingualText kLanguage{"語言", "Language"};
inline constexpr BilingualText kSystemLanguage{"跟隨系統", "System"};
// Each language is named in itself, so a reader finds theirs whatever is shown.
inline constexpr BilingualText kChinese{"繁體中文", "繁體中文"};
inline constexpr BilingualText kEnglish{"English", "English"};

inline constexpr BilingualText kSound{"聲音", "Sound"};
inline constexpr BilingualText kSoundOn{"開", "On"};
inline constexpr BilingualText kSoundOff{"關", "Off"};
inline constexpr BilingualText kVolume{"音量", "Volume"};

inline constexpr BilingualText kSpeed{"速度", "Speed"};
inline constexpr BilingualText kNormalSpeed{"一般", "Normal"};
// The factor is written into both texts, so a change of it has to be made twice.
inline constexpr BilingualText kFastSpeed{"快速 ×2", "Fast ×2"};
inline constexpr BilingualText kTurboSpeed{"極速 ×4", "Turbo ×4"};

inline constexpr BilingualText kTrainer{"撲克教練", "Poker trainer"};
inline constexpr BilingualText kAutoHold{"自動保留", "Auto-hold"};

}  // namespace pa::settings_text
