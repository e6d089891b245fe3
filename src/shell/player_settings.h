#pragma once

namespace pa {

// The text language the player chose; System follows the device's language (or --lang).
enum class LanguageChoice { System, Chinese, English };

// What the player chose on the settings page, kept in the settings store under keys of
// our own.
struct PlayerSettings {
  LanguageChoice language = LanguageChoice::System;
  bool sound_on = true;
  int volume = 100;  // percent
  int speed = 1;     // game steps a drawn frame: 1 normal, 2 fast, 4 turbo
  // The poker coach: a DRAW with a hold worth less than the best asks first (trainer), and
  // the best hold is set after each deal (auto-hold).
  bool trainer = false;
  bool auto_hold = false;

  // The stored choices; a missing or unknown value reads as its default.
  static PlayerSettings Load();
  // Writes every choice and saves the store.
  void Save() const;
  // What the mixer plays at, 0..1: nothing with the sound off.
  float MixVolume() const;
};

// Each setting's next choice in the page's order, the last going back to the first.
LanguageChoice NextLanguage(LanguageChoice language);
int NextVolume(int volume);  // 0, 25, 50, 75, 100 %
int NextSpeed(int speed);    // normal, fast, turbo

// The stored form of a language choice ("system", "zh-TW", "en").
const char* LanguageCode(LanguageChoice language);

}  // namespace pa
