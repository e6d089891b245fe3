#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pa {

// Where one machine keeps its statistics in the settings store.
struct StatisticsKeys {
  const char* rounds;
  const char* staked;
  const char* won;
  const char* biggest_win;
  const char* kinds;
  std::size_t kind_count;  // result kinds counted
};

extern const StatisticsKeys kLittleMaryStatistics;  // big bar, small bar, train, ordinary
extern const StatisticsKeys kPokerStatistics;       // the ten hand types, 0 Lose .. 9

// What a machine has played: rounds, credits staked and won by its rules (before any
// double-up), the biggest such win, and how often each result kind came. Every figure
// stops at the 32-bit top instead of wrapping.
struct MachineStatistics {
  std::int32_t rounds = 0;
  std::int32_t staked = 0;
  std::int32_t won = 0;
  std::int32_t biggest_win = 0;
  std::vector<std::int32_t> kinds;
};

// The figures as stored. A missing key is 0; a negative figure, or a bad piece of the kind
// counts, is logged by name and read as 0.
MachineStatistics LoadStatistics(const StatisticsKeys& keys);

// Recording, where a machine settles a round; each saves. Nothing here touches credits.
void RecordStake(const StatisticsKeys& keys, std::int64_t stake);  // one more round
void RecordWin(const StatisticsKeys& keys, std::int64_t win);
void RecordKind(const StatisticsKeys& keys, std::size_t kind);

// Both machines' figures back to 0.
void ResetStatistics();

// A machine names its result kinds, in the player's language, when its resources are
// registered, so the page that shows them need not include it.
using KindNamesOf = std::function<std::vector<std::string>()>;
void SetKindNames(const StatisticsKeys& keys, KindNamesOf names);
// The names of the kinds; "#1", "#2", ... where the machine named none.
std::vector<std::string> KindNames(const StatisticsKeys& keys);

}  // namespace pa
