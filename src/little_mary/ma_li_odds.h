#pragma once

#include <array>
#include <cstdint>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"

namespace pa {

// The chances the machine states for one result draw when no countdown forces anything.
struct MaLiStatedOdds {
  static constexpr double kBigBarPercent = 6.0 / 2;
  static constexpr double kSmallBarPercent = 6.0 / 2;
  static constexpr double kTrainPercent = 38.0 / 2;
  static constexpr double kOrdinaryPercent = 150.0 / 2;

  // Within an ordinary result: 24 % a raw lamp from 1 to 22, 49 % a small lamp of symbols 1
  // to 6, 1 % big 7, 2 % big 6, 3 % big 5 and 21 % a big lamp of symbols 1 to 4 (symbol 1 has
  // four of them, symbols 2 to 4 two each).
  static constexpr double kRaw = 24.0 / 22;
  static constexpr double kSmall = 49.0 / 6 + kRaw;
  static constexpr double kBig1 = 21.0 / 4 / 4 + kRaw;
  static constexpr double kBig234 = 21.0 / 4 / 2 + kRaw;
  static constexpr std::array<double, MaLiData01::kLampCount> kOrdinaryLampPercent = {
      0,        kBig1,   kSmall,  kBig234, 3 + kRaw, kSmall,  kRaw,    kBig1,
      kSmall,   kBig234, kBig234, kRaw,    1 + kRaw, kBig1,   kSmall,  kBig234,
      2 + kRaw, kSmall,  kRaw,    kBig1,   kSmall,   kBig234, kBig234, 0};
};

// What a series of result draws came to.
struct ResultDrawCounts {
  std::int64_t draws = 0;
  std::int64_t big_bars = 0;
  std::int64_t small_bars = 0;
  std::int64_t trains = 0;
  std::int64_t ordinary = 0;
  std::array<std::int64_t, MaLiData01::kLampCount> lamps_all{};  // stop lamp; a train's head
  std::array<std::int64_t, MaLiData01::kLampCount> lamps_ordinary{};
  // Draws from one big bar to the next, the later one included (the first run from the
  // start of the series); the countdown keeps this at or below its reload maximum.
  std::int64_t longest_between_big_bars = 0;
  // The same for small bars, counting only the draws that were no big bar, as their
  // countdown does.
  std::int64_t longest_between_small_bars = 0;
  // Ordinary results from one train to the next.
  std::int64_t longest_ordinary_between_trains = 0;
};

// Draws `draws` results (no stake) through MaLiData01 as it stands, with the installed
// random source and settings store, and counts them. A negative MyCoins refuses every
// draw, and the count stops there.
ResultDrawCounts TallyResultDraws(std::int64_t draws);

}  // namespace pa
