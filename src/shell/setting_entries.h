#pragma once

#include <span>
#include <string>

#include "shell/bilingual_text.h"
#include "shell/player_settings.h"

namespace pa {

// One line of the settings page: its name, the button that steps it to its next choice
// (its caption says the choice now, and the dump shows it under field) and what it shows.
struct SettingEntry {
  const char* handler;
  const char* field;
  BilingualText name;
  std::string (*value)(const PlayerSettings& settings);
  void (*step)(PlayerSettings& settings);
};

// The page's lines, top to bottom.
std::span<const SettingEntry> SettingEntries();

}  // namespace pa
