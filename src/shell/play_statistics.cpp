/*
 * Keeps each machine's play figures in the game's settings store with no copy in memory: a
 * recording call reads the stored value, adds to it, writes it back and saves. StatisticsKeys
 * carries the key names, so the same functions serve either machine. Four figures are single
 * integers, while the result kinds share one comma-joined string that is rewritten whole.
 */
#include "shell/play_statistics.h"

#include <charconv>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/credits.h"
#include "shell/settings_keys.h"

namespace pa {

// The last number sets how many counts are read from the kinds string and which indexes RecordKind
// takes, here 0 to 3.
const StatisticsKeys kLittleMaryStatistics = {keys::kStatsMaLiRounds, keys::kStatsMaLiStaked,
                                              keys::kStatsMaLiWon,    keys::kStatsMaLiBiggestWin,
                                              keys::kStatsMaLiKinds,  4};
const StatisticsKeys kPokerStatistics = {keys::kStats5PKRounds,    keys::kStats5PKStaked,
                                         keys::kStats5PKWon,       keys::kStats5PKBiggestWin,
                                         keys::kStats5PKHandTypes, 10};

namespace {

std::int32_t ReadFigure(const char* key) {
  const std::int32_t value = GameStore().GetInt(key);
  if (value >= 0) return value;
  Log::Error(std::string(key) + ": " + std::to_string(value) + " is negative; read as 0");
  return 0;
}

// "n,n,...": count pieces of non-negative decimal numbers; a bad or missing piece reads as 0.
std::vector<std::int32_t> ReadCounts(const char* key, std::size_t count) {
  std::vector<std::int32_t> counts(count, 0);
  const std::string text = GameStore().GetString(key);
  if (text.empty()) return counts;
  std::string_view rest = text;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what rejects
    // "12x"; a number too big for 32 bits shows up in ec.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || value < 0) {
      Log::Error(std::string(key) + ": piece " + std::to_string(i + 1) + " '" + std::string(piece) +
                 "' is no count; read as 0");
    } else {
      counts[i] = value;
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return counts;
}

void WriteCounts(const char* key, const std::vector<std::int32_t>& counts) {
  std::string text;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(counts[i]);
  }
  GameStore().SetString(key, text);
}

void Add(const char* key, std::int64_t amount) {
  GameStore().SetInt(key, AddCredits(ReadFigure(key), amount));
}

}  // namespace

MachineStatistics LoadStatistics(const StatisticsKeys& keys) {
  return {ReadFigure(keys.rounds), ReadFigure(keys.staked), ReadFigure(keys.won),
          ReadFigure(keys.biggest_win), ReadCounts(keys.kinds, keys.kind_count)};
}

// The round counts even when the stake is zero or below; a negative stake adds 0, so the staked
// total cannot fall.
void RecordStake(const StatisticsKeys& keys, std::int64_t stake) {
  Add(keys.rounds, 1);
  Add(keys.staked, std::max<std::int64_t>(stake, 0));
  GameStore().Save();
}

void RecordWin(const StatisticsKeys& keys, std::int64_t win) {
  if (win <= 0) return;
  Add(keys.won, win);
  // Compared at 64 bits, before SaturateCredits narrows the win for storing.
  if (win > ReadFigure(keys.biggest_win))
    GameStore().SetInt(keys.biggest_win, SaturateCredits(win));
  GameStore().Save();
}

void RecordKind(const StatisticsKeys& keys, std::size_t kind) {
  std::vector<std::int32_t> counts = ReadCounts(keys.kinds, keys.kind_count);
  // An index outside the list leaves the store untouched and unsaved.
  if (kind >= counts.size()) return;
  counts[kind] = AddCredits(counts[kind], 1);
  WriteCounts(keys.kinds, counts);
  GameStore().Save();
}

void AddSettingTypes(const StatisticsKeys& keys, SettingTypes& types) {
  for (const char* key : {keys.rounds, keys.staked, keys.won, keys.biggest_win}) {
    types.emplace(key, SettingType::Int);
  }
  types.emplace(keys.kinds, SettingType::String);
}

// Writes explicit zeros, "0,0,0,0" for four kinds, and saves once after the last machine.
void ResetStatistics(std::span<const StatisticsKeys* const> machines) {
  SettingsStore& store = GameStore();
  for (const StatisticsKeys* keys : machines) {
    for (const char* key : {keys->rounds, keys->staked, keys->won, keys->biggest_win}) {
      store.SetInt(key, 0);
    }
    WriteCounts(keys->kinds, std::vector<std::int32_t>(keys->kind_count, 0));
  }
  store.Save();
}

}  // namespace pa
