#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace pa {

// One finished round as the history page recalls it: what it staked, what the player took
// away from it (after any gamble or double-up), and the machine's own record of it.
struct RoundEntry {
  std::int32_t stake = 0;
  std::int32_t win = 0;
  nlohmann::json detail = nlohmann::json::object();

  bool operator==(const RoundEntry&) const = default;
};

nlohmann::json ToJson(const RoundEntry& entry);
// Nothing when the value is no round entry (fields missing, of another type, negative).
std::optional<RoundEntry> RoundEntryFromJson(const nlohmann::json& value);

// Where a machine keeps its last rounds and how it reads one back: the lines of a round's
// detail in the text language, or nothing when the detail is none of its rounds.
struct RoundHistory {
  const char* key;
  std::optional<std::vector<std::string>> (*lines)(const nlohmann::json& detail);
};

// A machine's RoundHistory::lines from its record's reader and the record's lines.
template <class Record, std::optional<Record> (*Read)(const nlohmann::json&),
          std::vector<std::string> (*Lines)(const Record&)>
std::optional<std::vector<std::string>> RecordLines(const nlohmann::json& detail) {
  const std::optional<Record> record = Read(detail);
  if (!record) return std::nullopt;
  return Lines(*record);
}

// How many rounds a machine keeps, and how long its stored list may be.
inline constexpr std::size_t kKeptRounds = 10;
inline constexpr std::size_t kMaxStoredHistoryBytes = 64 * 1024;

// The machine's kept rounds, oldest first. What fails its checks is left out, quietly:
// CheckStoredRounds reported it when the game started.
std::vector<RoundEntry> LoadRounds(const RoundHistory& history);
// Adds the round as the newest, dropping the oldest beyond kKeptRounds, and saves.
void KeepRound(const RoundHistory& history, const RoundEntry& entry);

// At start-up: a stored list that is too long, no list of rounds, or holds a round the
// machine cannot read is set aside (logged; the settings file as found is kept aside) and
// the readable rounds, the newest kKeptRounds of them, stay.
void CheckStoredRounds(const RoundHistory& history);

// The type of the machine's key in the settings store, added to types.
void AddSettingTypes(const RoundHistory& history, SettingTypes& types);

}  // namespace pa
